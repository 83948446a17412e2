/*
 * Tests saving and loading a project through TFormDocument. The TProjectEnvironment supplies
 * language texts, a recording message sink, a key-file protector for the FTP password and a
 * callback giving the default form-mailer address. FullDocument gives every SettingKeys entry a
 * non-default value and adds two fields, so a round trip proves each key is written and read.
 * Other tests cover the written layout and key order, values for missing keys, lenient readings,
 * and loads that fail without changing anything while reporting one message. Saves must replace
 * the target without leftovers.
 */
#include "TestUtil.h"

#include "KeyFileProtector.h"
#include "document/FormDocument.h"
#include "document/SettingKeys.h"
#include "fields/EinzField.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;
using valdrin::test::TRecordingSink;

namespace {


class ProjectFile : public ::testing::Test {
protected:
    // Each test gets a fresh directory, and both the key file and the projects are created inside
    // it.
    TempDir dir;
    // Only two texts exist: the sink message for a failed load and the captcha error that a
    // missing key falls back to.
    TTableLangTexts lang{{{"txtMainFrmNoVDFile", "No project file"}, {"txtMainFrmSpamProt", "Wrong code"}}};
    TRecordingSink sink;
    // Protects the password written into projects. Its key file lives in dir.
    TKeyFileProtector secrets{dir.File("secret.key")};
    // The lambda supplies the address that fills an empty or missing cboFormMailer when loading.
    TProjectEnvironment env{lang, sink, secrets, [] { return std::string("http://mailer.example.org/fm.php"); }};

    // Builds a single-line field with name, label, size and maximum length set, so its XML carries
    // real values.
    static std::unique_ptr<TEinzField> Einz(const std::string& name) {
        auto f = std::make_unique<TEinzField>();
        f->Name = name;
        f->Beschriftung = "Label " + name;
        f->Groesse = "15";
        f->maxLaenge = "100";
        return f;
    }

    // A document whose every setting differs from its default.
    static TFormDocument FullDocument() {
        TFormDocument doc;
        int n = 0;
        // key.member returns a variant pointer into one of the two settings structs. Exactly one
        // of the four branches below matches it, so every key is changed according to its type.
        for (const auto& key : SettingKeys()) {
            const TSettingRef ref = key.member(doc.FormSettings, doc.ExtSettings);
            ++n;
            // The text contains <, & and >, so saving must escape them and loading must unescape
            // them for the structs to compare equal.
            if (auto* s = std::get_if<std::string*>(&ref)) **s = std::string("value <&> of ") + key.key;
            if (auto* b = std::get_if<bool*>(&ref)) **b = !**b;
            if (auto* i = std::get_if<int*>(&ref)) **i = 2;
            if (auto* u = std::get_if<unsigned*>(&ref)) **u = 3;
        }
        // These three are overwritten after the loop. The mail format gets a value it accepts, the
        // intro text gets CR LF breaks and a blank line, and the password gets a clear text that
        // the layout test searches for.
        doc.FormSettings.cboMailFormat = "xml";
        doc.FormSettings.memoEinleitung = "line one\r\nline two\r\n\r\nend";
        doc.FormSettings.edtPasswort = "s3cret!";
        doc.ListField.push_back(Einz("first"));
        doc.ListField.push_back(Einz("second"));
        return doc;
    }

    // Wraps content in the FileInfo header and FileContent element that a readable project needs,
    // so each test supplies only settings and fields.
    std::string Minimal(const std::string& content) const {
        return "<xml><FileInfo><Prog>Valdrin</Prog><Version>1</Version></FileInfo><FileContent>" + content +
               "</FileContent></xml>";
    }
};

}  // namespace

// Both settings structs are compared whole and the second field must keep its name. The sink must
// stay empty through save and load.
TEST_F(ProjectFile, EverySettingAndFieldSurvivesTheRoundTrip) {
    const TFormDocument original = FullDocument();
    const std::string path = dir.File("p.vdf");
    ASSERT_TRUE(original.SaveProject(path, env));
    TFormDocument back;
    ASSERT_TRUE(back.LoadProject(path, env)) << (sink.messages.empty() ? "" : sink.messages[0]);
    EXPECT_EQ(original.FormSettings, back.FormSettings);
    EXPECT_EQ(original.ExtSettings, back.ExtSettings);
    ASSERT_EQ(2u, back.ListField.size());
    EXPECT_EQ("second", back.ListField[1]->Name);
    EXPECT_EQ(original.ProjectText(env).size(), back.ProjectText(env).size());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ProjectFile, WrittenLayout) {
    const std::string text = FullDocument().ProjectText(env);
    EXPECT_EQ(0u, text.rfind("<xml>\n  <FileInfo>\n    <Prog>Valdrin</Prog>\n    <Version>1</Version>", 0))
        << text.substr(0, 120);
    // Each CR LF inside the memo is written as CR CR LF. For example, one followed by CR LF
    // appears as one followed by CR CR LF.
    EXPECT_NE(std::string::npos, text.find("<memoEinleitung>line one\r\r\nline two\r\r\n\r\r\nend</memoEinleitung>"));
    EXPECT_NE(std::string::npos, text.find("    <ItemList>\n      <forms>\n        <typ>TEinzField</typ>"));
    // The FTP password is never in the clear.
    EXPECT_EQ(std::string::npos, text.find("s3cret!"));
    // Instead, the password is stored with the vdfsec1: prefix.
    EXPECT_NE(std::string::npos, text.find("<edtPasswort>vdfsec1:"));
    // Keys in table order, FileContent ending with ItemList.
    std::size_t last = 0;
    // Each key appears either as an opening tag or as an empty self-closing element. Taking the
    // smaller position covers both forms, and positions must rise strictly in table order.
    for (const auto& key : SettingKeys()) {
        const auto at = text.find(std::string("<") + key.key + ">");
        const auto empty = text.find(std::string("<") + key.key + " />");
        const auto pos = std::min(at, empty);
        ASSERT_NE(std::string::npos, pos) << key.key;
        EXPECT_LT(last, pos) << key.key;
        last = pos;
    }
    EXPECT_LT(last, text.find("<ItemList>"));
}

// After saving, the key file must allow only owner read and write, which is mode 0600.
TEST_F(ProjectFile, KeyFileIsPrivate) {
    ASSERT_TRUE(FullDocument().SaveProject(dir.File("p.vdf"), env));
    struct stat st {};
    ASSERT_EQ(0, ::stat(dir.File("secret.key").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
}

// A password without the vdfsec1: prefix is taken as written.
TEST_F(ProjectFile, ClearPasswordOfOlderFilesIsRead) {
    TFormDocument doc;
    ASSERT_TRUE(doc.LoadProject(dir.Write("p.vdf", Minimal("<edtPasswort>plain pw</edtPasswort><ItemList/>")), env));
    EXPECT_EQ("plain pw", doc.FormSettings.edtPasswort);
}

// A file holding only ItemList resets most settings to their absent values. The button flags,
// cboStandardFeld and the mail format keep what the document held, which is why they are first set
// to visible values. The field list becomes empty.
TEST_F(ProjectFile, MissingKeysTakeTheirAbsentValuesAndKeptMembersStay) {
    TFormDocument doc = FullDocument();
    doc.FormSettings.cboStandardButton = false;
    doc.FormSettings.chkPrintButton = true;
    doc.FormSettings.chkResetButton = false;
    doc.FormSettings.cboStandardFeld = false;
    doc.FormSettings.cboMailFormat = "plain";
    ASSERT_TRUE(doc.LoadProject(dir.Write("p.vdf", Minimal("<ItemList/>")), env));
    const auto& s = doc.FormSettings;
    const auto& e = doc.ExtSettings;
    EXPECT_EQ("", s.edtFormTitel);
    EXPECT_EQ("FF0000", s.edtErrorColor);
    EXPECT_EQ("_self", s.cboTarget);
    EXPECT_EQ("000000", s.edtFontColorFormField);
    EXPECT_FALSE(s.cbCryptAddr);
    EXPECT_FALSE(s.chkCaptcha);
    EXPECT_EQ(0, s.cboTabAusrichtung);
    EXPECT_EQ("iso-8859-1", e.encoding);
    // The captcha error comes from the language table's txtMainFrmSpamProt text.
    EXPECT_EQ("Wrong code", e.ErrorMessages.CaptchaError);
    EXPECT_EQ("http://", e.ProjectSettings.url);
    EXPECT_EQ(TCalendarDesign(), e.CalendarDesign);
    // A missing cboFormMailer takes the address from the environment callback.
    EXPECT_EQ("http://mailer.example.org/fm.php", s.cboFormMailer);
    // Kept members.
    EXPECT_EQ("plain", s.cboMailFormat);
    EXPECT_FALSE(s.cboStandardButton);
    EXPECT_TRUE(s.chkPrintButton);
    EXPECT_FALSE(s.chkResetButton);
    EXPECT_FALSE(s.cboStandardFeld);
    EXPECT_TRUE(doc.ListField.empty());
}

// These odd values still load. An unknown alignment gives 0, an unrecognised captcha flag keeps
// the earlier true, and flags are read case-insensitively. The mail format is lowercased, an empty
// form mailer takes the default, and nope in cboStandardFeld reads as true.
TEST_F(ProjectFile, SpecialReadings) {
    TFormDocument doc;
    doc.FormSettings.chkCaptcha = true;
    ASSERT_TRUE(doc.LoadProject(dir.Write("p.vdf", Minimal("<cboTabAusrichtung>middle</cboTabAusrichtung>"
                                                           "<chkCaptcha>maybe</chkCaptcha><cbCryptAddr>tRUe</cbCryptAddr>"
                                                           "<cboMailFormat>HTML</cboMailFormat><cboFormMailer/>"
                                                           "<cboStandardFeld>nope</cboStandardFeld>"
                                                           "<ItemList/>")),
                                env));
    EXPECT_EQ(0, doc.FormSettings.cboTabAusrichtung);
    EXPECT_TRUE(doc.FormSettings.chkCaptcha);
    EXPECT_TRUE(doc.FormSettings.cbCryptAddr);
    EXPECT_EQ("html", doc.FormSettings.cboMailFormat);
    EXPECT_EQ("http://mailer.example.org/fm.php", doc.FormSettings.cboFormMailer);
    EXPECT_TRUE(doc.FormSettings.cboStandardFeld);
}

// A Version other than 1 is accepted, and the content is read as usual.
TEST_F(ProjectFile, VersionIsNotRead) {
    TFormDocument doc;
    const std::string file = "<xml><FileInfo><Prog>Valdrin</Prog><Version>2</Version></FileInfo><FileContent>"
                             "<edtTitel>T</edtTitel><ItemList/></FileContent></xml>";
    ASSERT_TRUE(doc.LoadProject(dir.Write("p.vdf", file), env));
    EXPECT_EQ("T", doc.FormSettings.edtTitel);
}

// Every damaged file must fail with an error text and send exactly the No project file message.
// Settings and the two fields must stay as they were. The unknown typ case puts two valid fields
// first, so partly read fields must not reach the document. The password is copied into the
// reference, so the comparison ignores it.
TEST_F(ProjectFile, EveryFailureLeavesTheDocumentAsItWas) {
    const std::string einz = "<forms><typ>TEinzField</typ><name>x</name><beschriftung/><vorgabewert/><groesse/>"
                             "<pflicht>0</pflicht><maxLaenge/><meldung/></forms>";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not xml", "<xml><FileInfo>"},
        {"empty file", ""},
        {"no FileInfo", "<xml><FileContent><ItemList/></FileContent></xml>"},
        {"no FileContent", "<xml><FileInfo><Prog>Valdrin</Prog></FileInfo></xml>"},
        {"no Prog", "<xml><FileInfo/><FileContent><ItemList/></FileContent></xml>"},
        {"Prog in other case", "<xml><FileInfo><Prog>valdrin</Prog></FileInfo><FileContent><ItemList/></FileContent></xml>"},
        {"no ItemList", Minimal("<edtTitel>changed</edtTitel>")},
        {"bad flag", Minimal("<edtTitel>changed</edtTitel><cbCryptAddr>yes</cbCryptAddr><ItemList/>")},
        {"empty flag", Minimal("<chkAbsender></chkAbsender><ItemList/>")},
        {"bad index", Minimal("<cboUploadFormat>x</cboUploadFormat><ItemList/>")},
        {"unknown typ", Minimal("<ItemList>" + einz + einz + "<forms><typ>TNoField</typ></forms></ItemList>")},
        {"typ in other case", Minimal("<ItemList><forms><typ>teinzfield</typ></forms></ItemList>")},
        {"missing mandatory child", Minimal("<ItemList><forms><typ>TEinzField</typ><name>x</name></forms></ItemList>")},
    };
    for (const auto& [what, content] : cases) {
        TFormDocument doc = FullDocument();
        const std::string before = doc.ProjectText(env);
        sink.messages.clear();
        const auto result = doc.LoadProject(dir.Write("bad.vdf", content), env);
        EXPECT_FALSE(result) << what;
        EXPECT_FALSE(result.error.empty()) << what;
        EXPECT_EQ(std::vector<std::string>{"No project file"}, sink.messages) << what;
        EXPECT_EQ(FullDocument().FormSettings.edtTitel, doc.FormSettings.edtTitel) << what;
        EXPECT_EQ(2u, doc.ListField.size()) << what;
        TFormDocument reference = FullDocument();
        reference.FormSettings.edtPasswort = doc.FormSettings.edtPasswort;
        EXPECT_EQ(reference.FormSettings, doc.FormSettings) << what;
        EXPECT_EQ(reference.ExtSettings, doc.ExtSettings) << what;
    }
    TFormDocument doc;
    // A file that does not exist also fails to load.
    EXPECT_FALSE(doc.LoadProject(dir.File("missing.vdf"), env));
}

// Saving into a folder that does not exist returns false, reports exactly one message and creates
// no file.
TEST_F(ProjectFile, FailedSaveReportsAndCreatesNothing) {
    const std::string target = dir.File("no/such/folder/p.vdf");
    const auto result = FullDocument().SaveProject(target, env);
    EXPECT_FALSE(result);
    EXPECT_EQ(1u, sink.messages.size());
    EXPECT_FALSE(std::filesystem::exists(target));
}

// After replacing the old content, only the project and the key file may remain in dir. Any
// temporary file used while writing must be gone.
TEST_F(ProjectFile, SaveReplacesAnExistingFileAndLeavesNoTemporaryFiles) {
    const std::string path = dir.Write("p.vdf", "old");
    ASSERT_TRUE(FullDocument().SaveProject(path, env));
    EXPECT_NE("old", ReadFile(path));
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(2, files);  // the project and the key file
}

// GetFieldNr matches names exactly and case-sensitively and returns the index of the last match.
// It returns -1 when nothing matches.
TEST_F(ProjectFile, GetFieldNrFindsTheLastMatch) {
    TFormDocument doc;
    doc.ListField.push_back(Einz("a"));
    doc.ListField.push_back(Einz("b"));
    doc.ListField.push_back(Einz("a"));
    EXPECT_EQ(2, doc.GetFieldNr("a"));
    EXPECT_EQ(1, doc.GetFieldNr("b"));
    EXPECT_EQ(-1, doc.GetFieldNr("A"));
    EXPECT_EQ(-1, doc.GetFieldNr("c"));
}

// A protected password that cannot be recovered loads as empty, while the rest of the file still
// loads.
TEST_F(ProjectFile, UnreadableProtectedPasswordIsLeftEmpty) {
    TFormDocument doc;
    ASSERT_TRUE(doc.LoadProject(
        dir.Write("p.vdf", Minimal("<edtPasswort>vdfsec1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA</edtPasswort><ItemList/>")),
        env));
    EXPECT_EQ("", doc.FormSettings.edtPasswort);
}
