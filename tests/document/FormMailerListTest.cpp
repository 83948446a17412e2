/*
 * Tests the form-mailer list that is stored as an XML file. LoadFormmailers returns the items
 * exactly as stored, but if kDefault is absent it also writes kDefault back into the file. Write
 * replaces the file and keeps an unreadable previous file as a .bak copy. Read returns what the
 * file holds and adds nothing. CheckUrl, IsWebAddress and FirstFormMailer are also checked;
 * FirstFormMailer prefers the user's list over the application's. Each case works in its own
 * TempDir, so files never carry over between cases.
 */
#include "CliRunner.h"

#include "document/FormMailerList.h"

#include <gtest/gtest.h>


using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

// The default address passed to LoadFormmailers. The cases compare it by exact text, so only this
// spelling counts as present.
const std::string kDefault = "https://forms.example.net/formmail.php";

// Builds a list file with one formmail element per address, in the given order. Addresses are
// inserted without escaping. An empty vector yields a formmailers element with no children.
std::string ListFile(const std::vector<std::string>& addresses) {
    std::string xml = "<?xml version=\"1.0\"?>\n<xml>\n  <formmailers>\n";
    for (const auto& a : addresses) xml += "    <formmail>" + a + "</formmail>\n";
    return xml + "  </formmailers>\n</xml>\n";
}

using TList = std::vector<std::string>;

}  // namespace

// Loading returns exactly the stored items, while the file afterwards also holds kDefault at its
// end when it was missing. For example, {a} loads as {a} but leaves {a, kDefault} on disk.
TEST(FormMailerList, LoadingKeepsTheDefaultAddressInTheFile) {
    struct TCase {
        const char* what;
        TList stored;
        TList fileAfter;  // the items of the run are always `stored`
    };
    // The comparison is case-sensitive and duplicates are never merged, so both the upper-case
    // variant and the repeated address survive unchanged.
    const TCase cases[] = {
        {"default present", {"http://a.example/fm.php", kDefault}, {"http://a.example/fm.php", kDefault}},
        {"default missing is appended at the end",
         {"http://a.example/fm.php"},
         {"http://a.example/fm.php", kDefault}},
        {"an empty list gains the default", {}, {kDefault}},
        {"a default in other letter case does not count",
         {"HTTPS://forms.example.net/formmail.php"},
         {"HTTPS://forms.example.net/formmail.php", kDefault}},
        {"duplicates stay", {"http://a/", "http://a/", kDefault}, {"http://a/", "http://a/", kDefault}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // dir.Write returns the path of the file it wrote, and the list is bound to that path.
        TFormMailerList list(dir.Write("formmailers.xml", ListFile(c.stored)));
        const auto loaded = list.LoadFormmailers(kDefault);
        EXPECT_TRUE(loaded.error.empty()) << loaded.error;
        EXPECT_EQ(c.stored, loaded.addresses);
        // Read shows the file after loading. This proves the default was written back to disk and
        // not just added to the returned items.
        EXPECT_EQ(c.fileAfter, list.Read().addresses);
        // A second load reads the rewritten file, so its items now include the default. Because
        // the default is then present, nothing more is appended.
        EXPECT_EQ(c.fileAfter, list.LoadFormmailers(kDefault).addresses);
    }
}

// Write stores rows as given. The default dropped by the second Write returns only when
// LoadFormmailers runs, and then only in the file, at its end.
TEST(FormMailerList, DeletedDefaultComesBackAtTheEndAfterSaving) {
    TempDir dir;
    TFormMailerList list(dir.File("formmailers.xml"));
    ASSERT_EQ("", list.Write({kDefault, "http://b.example/fm.php"}));
    // One address holds & and < characters and another a non-ASCII letter. The round trip
    // therefore shows that Write escapes XML text and keeps UTF-8 intact.
    ASSERT_EQ("", list.Write({"http://b.example/fm.php", "http://c.example/?a=1&b=<2>", "http://ü.example/"}));
    EXPECT_EQ((TList{"http://b.example/fm.php", "http://c.example/?a=1&b=<2>", "http://ü.example/"}),
              list.LoadFormmailers(kDefault).addresses);
    EXPECT_EQ((TList{"http://b.example/fm.php", "http://c.example/?a=1&b=<2>", "http://ü.example/", kDefault}),
              list.Read().addresses);
    const std::string text = ReadFile(list.FileName());
    // The file must start with the UTF-8 XML declaration, since find has to return 0. Formmail
    // elements must be indented by four spaces under a two-space formmailers element.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
    EXPECT_NE(std::string::npos, text.find("\n  <formmailers>\n    <formmail>")) << text;
}

// With no file, loading reports missing with an empty error and does not create the file, unlike
// the write-back that happens for a readable file.
TEST(FormMailerList, MissingFileGivesNoItemsAndStaysMissing) {
    TempDir dir;
    TFormMailerList list(dir.File("formmailers.xml"));
    const auto loaded = list.LoadFormmailers(kDefault);
    EXPECT_TRUE(loaded.missing);
    EXPECT_TRUE(loaded.error.empty());
    EXPECT_TRUE(loaded.addresses.empty());
    EXPECT_FALSE(std::filesystem::exists(list.FileName()));
}

// Three damaged files: an unclosed document, a root without formmailers, and a wrong root element
// name. Each must be reported with the file name in the error, give no items and leave the file's
// bytes untouched.
TEST(FormMailerList, UnreadableFileIsReportedAndKept) {
    const std::vector<std::string> damaged = {
        "<xml><formmailers><formmail>http://a/</formmail>",
        "<xml><other/></xml>",
        "<list><formmailers><formmail>http://a/</formmail></formmailers></list>",
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        TempDir dir;
        TFormMailerList list(dir.Write("formmailers.xml", content));
        const auto loaded = list.LoadFormmailers(kDefault);
        EXPECT_FALSE(loaded.missing);
        EXPECT_NE(std::string::npos, loaded.error.find(list.FileName())) << loaded.error;
        EXPECT_TRUE(loaded.addresses.empty());
        EXPECT_EQ(content, ReadFile(list.FileName()));

        // Saving the window's rows keeps the unreadable file beside the new one.
        ASSERT_EQ("", list.Write({"http://new.example/"}));
        // The .bak copy holds the damaged bytes exactly. The main file holds only the new row and
        // no default, since Write adds none.
        EXPECT_EQ(content, ReadFile(list.FileName() + ".bak"));
        EXPECT_EQ(TList{"http://new.example/"}, list.Read().addresses);
    }
}

// CheckUrl appends ?action=checkurl without inspecting the address. An address that already has a
// query therefore gets a second question mark, and an empty address gives just the query.
TEST(FormMailerList, CheckUrlAppendsTheQueryBlindly) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://a.example/formmail.php", "http://a.example/formmail.php?action=checkurl"},
        {"http://a.example/fm.php?x=1", "http://a.example/fm.php?x=1?action=checkurl"},
        {"", "?action=checkurl"},
    };
    for (const auto& [address, url] : cases) EXPECT_EQ(url, CheckUrl(address));
}

// Only http and https, in any letter case, count, and only with something after the scheme
// separator. Other schemes, plain paths, a scheme appearing later in the string, and the empty
// string are all rejected.
TEST(FormMailerList, OnlyWebAddressesAreTested) {
    const std::pair<std::string, bool> cases[] = {
        {"http://a.example/formmail.php", true},
        {"HTTPS://a.example/fm.php?x=1", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://a.example/fm.php", false},
        {"a.example/http://b", false},
        {"", false},
    };
    for (const auto& [address, web] : cases) EXPECT_EQ(web, IsWebAddress(address)) << address;
}

// The user's list wins as soon as its file exists, even when it is empty or unreadable. In those
// cases the result is an empty string, with no fallback to the application's list.
TEST(FormMailerList, FirstFormMailerPrefersTheUsersList) {
    TempDir app;
    TempDir user;
    app.Write("formmailers.xml", ListFile({"http://shipped.example/fm.php", kDefault}));
    EXPECT_EQ("http://shipped.example/fm.php", FirstFormMailer(user.Path(), app.Path()));
    user.Write("formmailers.xml", ListFile({"http://mine.example/fm.php"}));
    EXPECT_EQ("http://mine.example/fm.php", FirstFormMailer(user.Path(), app.Path()));
    user.Write("formmailers.xml", ListFile({}));
    EXPECT_EQ("", FirstFormMailer(user.Path(), app.Path()));
    user.Write("formmailers.xml", "<xml>");
    EXPECT_EQ("", FirstFormMailer(user.Path(), app.Path()));
}

// Reads the list kept in the source tree and skips when it is absent. When present, it must parse
// without error and hold at least one address.
TEST(FormMailerList, ShippedListReads) {
    const std::string shipped = std::string(VALDRIN_SOURCE_DIR) + "/data/formmailers.xml";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped formmailers.xml yet";
    const auto read = TFormMailerList(shipped).Read();
    EXPECT_TRUE(read.error.empty()) << read.error;
    EXPECT_FALSE(read.addresses.empty());
}

// valdrin-cli gives a project stored without a form-mailer address the first
// address of the user's list.
TEST(FormMailerList, CliFillsAnEmptyFormMailerFromTheUsersList) {
    // The user's list is stored under Valdrin in the home directory handed to RunCli. The project
    // has an empty cboFormMailer element, which resave must fill with the first address of that
    // list.
    TempDir home;
    home.Write("Valdrin/formmailers.xml", ListFile({"http://mine.example/fm.php", kDefault}));
    const std::string project = home.Write(
        "p.vdf",
        "<xml><FileInfo><Prog>Valdrin</Prog><Version>1</Version></FileInfo><FileContent>"
        "<cboFormMailer></cboFormMailer><ItemList/></FileContent></xml>");
    const auto run = valdrin::test::RunCli(home, "resave --out '" + home.File("out.vdf") + "' '" + project + "'");
    ASSERT_EQ(0, run.code) << run.err;
    EXPECT_NE(std::string::npos,
              ReadFile(home.File("out.vdf")).find("<cboFormMailer>http://mine.example/fm.php</cboFormMailer>"));
}
