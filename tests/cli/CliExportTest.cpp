// valdrin-cli export: the same page writer as the designer's export, run as
// a program on a project holding every field type.
#include "CliRunner.h"
#include "generate/SampleForms.h"

#include "KeyFileProtector.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

// Runs the command line program in dir and returns its exit code, output and error text.
const auto Cli = valdrin::test::RunCli;

// An application folder: the shipped data with a two-language lang.ini.
std::string MakeAppFolder(const TempDir& dir) {
    // The shipped data folder is copied so each test can change or delete files in its own app
    // folder.
    const std::string app = dir.File("app");
    std::filesystem::copy(VALDRIN_SOURCE_DIR "/data", app, std::filesystem::copy_options::recursive);
    // Replaces the shipped lang.ini with two languages, so the tests can tell which one the page
    // used by the month name.
    dir.Write("app/lang.ini",
              "[Deutsch]\ncalJan=Januar\ntxtCalender3=Bitte füllen Sie das Feld\ntxtCalender4=aus.\n"
              "[Englisch]\ncalJan=January\ntxtCalender3=Please fill in the field\ntxtCalender4=.\n");
    return app;
}

std::string SaveProject(const TempDir& dir, const TFormDocument& doc, const std::string& name = "form.vdf") {
    const TTableLangTexts lang({});
    TSilentSink sink;
    // A key file inside the test directory, so saving works without the user's configuration.
    TKeyFileProtector secrets(dir.File("secret.key"));
    const std::string path = dir.File(name);
    EXPECT_TRUE(doc.SaveProject(path, TProjectEnvironment{lang, sink, secrets}));
    return path;
}

// True only if every LF has a CR just before it and the text ends in CRLF; "a\r\nb\n" fails at its
// last LF.
bool AllLinesEndWithCrLf(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    return !bytes.empty() && bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n";
}

}  // namespace

TEST(CliExport, BothPagesOfAProjectWithEveryFieldType) {
    TempDir dir;
    const std::string app = MakeAppFolder(dir);
    TFormDocument doc = test::EveryFieldTypeDocument();
    // Guards the premise: the sample document must contain every registered field type.
    ASSERT_EQ(std::set<std::string>{}, test::MissingFieldTypes(doc));
    doc.FormSettings.memoEinleitung = "Grüße";
    const std::string project = SaveProject(dir, doc);

    const struct {
        const char* format;
        const char* file;
        const char* marker;
    } pages[] = {
        {"html", "out/form.htm", "function chkFormular()"},
        {"php", "out/form.php", "$bFormOK = true;"},
    };
    std::filesystem::create_directories(dir.File("out"));
    for (const auto& p : pages) {
        // Paths are put in single quotes because the arguments pass through a shell.
        const auto run = Cli(dir, std::string("export --format ") + p.format + " --lang Englisch --appdir '" + app +
                                      "' --out '" + dir.File(p.file) + "' '" + project + "'");
        ASSERT_EQ(0, run.code) << run.err;
        EXPECT_EQ("", run.err);
        const std::string bytes = ReadFile(dir.File(p.file));
        EXPECT_NE(std::string::npos, bytes.find(p.marker)) << p.format;
        EXPECT_NE(std::string::npos, bytes.find("\"January\"")) << p.format;  // the chosen language
        // The non-UTF-8 bytes show the default single-byte encoding was used.
        EXPECT_NE(std::string::npos, bytes.find("Gr\xFC\xDF" "e")) << p.format;  // Windows-1252, no mark
        // rfind from 0 gives npos when the mark is absent, so the page must not start with it.
        EXPECT_NE(0, bytes.rfind("\xEF\xBB\xBF", 0));
        EXPECT_TRUE(AllLinesEndWithCrLf(bytes)) << p.format;
        // TZwField and TCheckBoxList are left out of the check for a name="..." attribute; every
        // other field must appear by its own name.
        for (const auto& field : doc.ListField)
            if (field->TypeName() != "TZwField" && field->TypeName() != "TCheckBoxList")
                EXPECT_NE(std::string::npos, bytes.find("name=\"" + field->Name + "\"")) << p.format << " " << field->Name;
    }
    // Exporting also places the calendar image next to the output file.
    EXPECT_EQ(ReadFile(app + "/cal/cal.png"), ReadFile(dir.File("out/cal.png")));

    // A cal.png that is there stays; standard output gets the page.
    dir.Write("out/cal.png", "mine");
    // Runs again over the changed cal.png to show that an existing image is not replaced.
    ASSERT_EQ(0, Cli(dir, "export --format html --appdir '" + app + "' --out '" + dir.File("out/form.htm") + "' '" +
                              project + "'")
                     .code);
    EXPECT_EQ("mine", ReadFile(dir.File("out/cal.png")));
    // With no --out the page goes to standard output, and with no --lang the stored default
    // language is used.
    const auto toStdout = Cli(dir, "export --format php --appdir '" + app + "' '" + project + "'");
    EXPECT_EQ(0, toStdout.code);
    EXPECT_NE(std::string::npos, toStdout.out.find("$bFormOK = true;"));
    EXPECT_NE(std::string::npos, toStdout.out.find("\"Januar\""));  // the stored language, German by default
}

TEST(CliExport, EncodingOfTheWrittenPage) {
    TempDir dir;
    const std::string app = MakeAppFolder(dir);
    const struct {
        const char* encoding;
        const char* title;
        const char* expected;
        bool bom;
        const char* warning;
    } cases[] = {
        {"utf-8", "Grüße \xE2\x82\xAC", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC", true, ""},
        {"UTF-8", "Grüße \xE2\x82\xAC", "Gr\xFC\xDF" "e \x80", false, ""},
        {"iso-8859-1", "\xCE\xA9mega", "&#937;mega", false, "\xCE\xA9"},
    };
    for (const auto& c : cases) {
        TFormDocument doc;
        doc.ExtSettings.encoding = c.encoding;
        doc.FormSettings.edtTitel = c.title;
        const std::string project = SaveProject(dir, doc);
        const auto run = Cli(dir, "export --format html --appdir '" + app + "' --out '" + dir.File("p.htm") + "' '" +
                                      project + "'");
        ASSERT_EQ(0, run.code) << run.err;
        const std::string bytes = ReadFile(dir.File("p.htm"));
        EXPECT_EQ(c.bom, bytes.rfind("\xEF\xBB\xBF", 0) == 0) << c.encoding;
        EXPECT_NE(std::string::npos, bytes.find(std::string("<title>") + c.expected + "</title>")) << c.encoding;
        // An empty warning means standard error must stay empty.
        if (*c.warning) {
            EXPECT_NE(std::string::npos, run.err.find(c.warning)) << run.err;
            EXPECT_NE(std::string::npos, run.err.find("utf-8")) << run.err;
        } else {
            EXPECT_EQ("", run.err);
        }
    }
}

TEST(CliExport, FailuresLeaveNoOutputFile) {
    TempDir dir;
    const std::string app = MakeAppFolder(dir);
    const std::string project = SaveProject(dir, test::EveryFieldTypeDocument());
    // Removing the PHP template makes the first case fail while it reads the app folder.
    std::filesystem::remove(app + "/template_php.htm");
    const struct {
        std::string args;
        std::string outFile;
        // Each case gives the path that must not be created and a text the one-line error must
        // contain.
        std::string reason;
    } cases[] = {
        {"--format php --appdir '" + app + "'", dir.File("a.php"), "template_php.htm"},
        {"--format html --appdir '" + app + "'", dir.File("missing/b.htm"), "cannot write"},
        {"--format html --appdir '" + app + "'", dir.File("c.htm"), "no-such.vdf"},
    };
    for (const auto& c : cases) {
        // Only the third case points at a project file that does not exist.
        const std::string input = c.reason == "no-such.vdf" ? dir.File("no-such.vdf") : project;
        const auto run = Cli(dir, "export " + c.args + " --out '" + c.outFile + "' '" + input + "'");
        EXPECT_EQ(1, run.code) << c.args;
        EXPECT_FALSE(std::filesystem::exists(c.outFile)) << c.outFile;
        // Each failure reports exactly one line on standard error.
        EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.reason)) << run.err;
    }
}
