/*
 * Tests the language-file lookup, the INI parser, the program settings file and TCurrentLanguage
 * against files written into temporary folders. TLanguageFile reads lang.ini from a folder and
 * reports problems to a sink. TProgramSettings keeps its own INI file in a data folder and reads
 * the language list from the app folder. TCurrentLanguage combines the two, so each lookup uses
 * whatever language the settings file holds at that moment.
 */
#include "TestUtil.h"

#include "support/IniFile.h"
#include "support/Language.h"
#include "support/ProgramSettings.h"

#include <gtest/gtest.h>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;
using valdrin::test::TRecordingSink;

namespace {


class LanguageLookup : public ::testing::Test {
protected:
    TempDir app;
    TRecordingSink sink;
    void SetUp() override {
        // The file starts with a UTF-8 byte order mark and uses CRLF line endings; neither may
        // stick to the first section name or to any value.
        app.Write("lang.ini", "\xEF\xBB\xBF[Deutsch]\r\nMsgError=Fehler\r\n155=OK\r\nempty=\r\n\r\n"
                              "[Englisch]\r\nMsgError=Error\r\n155=OK\r\n\r\n[Français]\r\nMsgError=Erreur\r\n");
    }
};

}  // namespace

TEST_F(LanguageLookup, SectionRules) {
    TLanguageFile file(app.Path(), sink);
    EXPECT_EQ("Fehler", file.GetLangText("Deutsch", "MsgError"));
    // Section names match regardless of case.
    EXPECT_EQ("Fehler", file.GetLangText("deutsch", "MsgError"));
    EXPECT_EQ("Error", file.GetLangText("English", "MsgError"));  // unknown: second section
    // A missing key and an empty value both give an empty string, and neither reports anything to
    // the sink.
    EXPECT_EQ("", file.GetLangText("Deutsch", "missing"));
    EXPECT_EQ("", file.GetLangText("Deutsch", "empty"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(LanguageLookup, MissingFileShowsTheFixedMessage) {
    TempDir empty;
    TLanguageFile file(empty.Path(), sink);
    EXPECT_EQ("", file.GetLangText("Deutsch", "MsgError"));
    // Exactly one fixed message is reported, and the lookup returns an empty string.
    EXPECT_EQ(std::vector<std::string>{"Language-file doesnt exist!"}, sink.messages);
}

TEST_F(LanguageLookup, FileIsReadAtEveryLookup) {
    TLanguageFile file(app.Path(), sink);
    EXPECT_EQ("Fehler", file.GetLangText("Deutsch", "MsgError"));
    // Rewriting the file between lookups changes the result, so nothing is cached.
    app.Write("lang.ini", "[Deutsch]\nMsgError=Neu\n[Englisch]\n");
    EXPECT_EQ("Neu", file.GetLangText("Deutsch", "MsgError"));
}

TEST(IniFile, KeepsSectionOrderAndWritesBack) {
    // "[b]" merges into the earlier "[B]" because section names ignore case, and the first
    // spelling is kept. Values are trimmed, and comment lines are skipped.
    auto ini = TIniFile::Parse("[B]\nk=1\n; comment\n[a]\nx = two words \n[b]\nk2=3\n");
    EXPECT_EQ((std::vector<std::string>{"B", "a"}), ini.SectionNames());
    EXPECT_EQ("two words", ini.Value("A", "x").value());
    EXPECT_EQ("3", ini.Value("B", "k2").value());
    // A new section is appended after the existing ones and survives the round trip through ToText
    // and Parse.
    ini.SetValue("c", "n", "5");
    const auto again = TIniFile::Parse(ini.ToText());
    EXPECT_EQ((std::vector<std::string>{"B", "a", "c"}), again.SectionNames());
    EXPECT_EQ("5", again.Value("C", "n").value());
}

TEST(ProgramSettings, CreatedWithDefaultsAndReadAnewEachTime) {
    TempDir data;
    TempDir app;
    app.Write("lang.ini", "[Deutsch]\n[Englisch]\n");
    const std::string folder = data.File("sub/Valdrin");
    // The folder does not exist yet; constructing the settings must create it along with an INI
    // file holding lang=Deutsch and ShownNumber=5.
    TProgramSettings settings(folder, app.Path());
    EXPECT_EQ((std::vector<std::string>{"Deutsch", "Englisch"}), settings.LanguageList());
    const std::string text = ReadFile(settings.IniFileName());
    EXPECT_NE(std::string::npos, text.find("[Language]\nlang=Deutsch"));
    EXPECT_NE(std::string::npos, text.find("[LastUsed]\nShownNumber=5"));
    EXPECT_EQ("Deutsch", settings.GetLanguage());
    // The help file prefix follows the language: de_ for Deutsch and en_ for Englisch.
    EXPECT_EQ("de_formmailer.htm", settings.GetHelpFormmailHTMFile());

    settings.SetLanguage("Englisch");
    settings.SetNumLastUsed(9);
    EXPECT_EQ("Englisch", settings.GetLanguage());
    EXPECT_EQ(9, settings.GetNumLastUsed());
    EXPECT_EQ("en_formmailer.htm", settings.GetHelpFormmailHTMFile());
    // An empty language reads back as the default, Deutsch.
    settings.SetLanguage("");
    EXPECT_EQ("Deutsch", settings.GetLanguage());

    // The file is overwritten with a non-numeric count and no Language section, so both getters
    // fall back to their defaults.
    std::ofstream(settings.IniFileName()) << "[LastUsed]\nShownNumber=many\n";
    EXPECT_EQ(5, settings.GetNumLastUsed());
    EXPECT_EQ("Deutsch", settings.GetLanguage());

    // Once the file is gone, setters do not recreate it and getters return the defaults.
    std::filesystem::remove(settings.IniFileName());
    settings.SetLanguage("Englisch");  // does nothing without the file
    EXPECT_FALSE(std::filesystem::exists(settings.IniFileName()));
    EXPECT_EQ("Deutsch", settings.GetLanguage());
    EXPECT_EQ(5, settings.GetNumLastUsed());
}

TEST(ProgramSettings, CurrentLanguageFollowsTheSettingsFile) {
    TempDir data;
    TempDir app;
    app.Write("lang.ini", "[Deutsch]\nMsgError=Fehler\n[Englisch]\nMsgError=Error\n");
    TRecordingSink sink;
    TProgramSettings settings(data.Path(), app.Path());
    TLanguageFile file(app.Path(), sink);
    // The language is read from the settings at each Text call, so changing the setting switches
    // the text without rebuilding this object.
    TCurrentLanguage current(file, settings);
    EXPECT_EQ("Fehler", current.Text("MsgError"));
    settings.SetLanguage("Englisch");
    EXPECT_EQ("Error", current.Text("MsgError"));
}
