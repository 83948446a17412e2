#include "CliRunner.h"

#include "document/FormMailerList.h"
#include "fields/FieldRegistry.h"
#include "support/IniFile.h"
#include "support/ProgramSettings.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sys/wait.h>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

const std::string kDataDir = std::string(VALDRIN_SOURCE_DIR) + "/data/";

std::vector<std::string> Languages() {
    const auto ini = TIniFile::Load(kDataDir + "lang.ini");
    return ini ? ini->SectionNames() : std::vector<std::string>{};
}

std::string LangText(const std::string& language, const std::string& key) {
    const auto ini = TIniFile::Load(kDataDir + "lang.ini");
    return ini ? ini->Value(language, key).value_or("") : "";
}

struct TRun {
    int code;
    std::string err;
};

// Runs a shell command; standard error is captured, standard output dropped.
TRun Shell(const TempDir& dir, const std::string& command) {
    const std::string cmd = command + " 2>'" + dir.File("stderr.txt") + "' >/dev/null </dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir.File("stderr.txt"))};
}

const auto Cli = valdrin::test::RunCli;

std::vector<std::pair<std::string, std::string>> Children(const pugi::xml_node& node) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& child : node.children()) out.emplace_back(child.name(), child.text().get());
    return out;
}

// What the name filter of the field dialogs lets a user type.
bool IsTypableName(const std::string& name) {
    return std::regex_match(name, std::regex("[A-Za-z_][A-Za-z0-9_]*"));
}

}  // namespace

// A shipped template must be exactly what the field type itself writes:
// a child the type does not read would be dropped silently on insertion.
TEST(ShippedTemplates, EveryTemplateLoadsAndWritesBackUnchanged) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kDataDir + "vorlagen.xml").c_str()));
    std::set<std::string> types;
    for (const auto& element : doc.document_element().children()) {
        const std::string label = element.child("beschriftung").text().get();
        SCOPED_TRACE(label);
        EXPECT_FALSE(label.empty());
        std::unique_ptr<TFormField> field;
        ASSERT_NO_THROW(field = CreateFieldFromNode(element));
        EXPECT_TRUE(IsTypableName(field->Name)) << field->Name;
        pugi::xml_document written;
        field->SetXMLNode(written.append_child("feld"));
        EXPECT_EQ(Children(element), Children(written.document_element()));
        types.insert(field->TypeName());
    }
    for (const char* typ : {"TEinzField", "TDropDownField", "TMehrzField", "TCheckBoxField", "TRadioField"})
        EXPECT_TRUE(types.count(typ)) << "no template of type " << typ;
}

// The list shipped to new users already holds the default address, so that
// the first start does not have to append it.
TEST(ShippedFormMailers, ListHoldsTheDefaultAddressOfEveryLanguage) {
    const auto read = TFormMailerList(kDataDir + "formmailers.xml").Read();
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_FALSE(read.missing);
    for (const auto& language : Languages()) {
        const std::string address = LangText(language, "constFormMailPath");
        EXPECT_NE(read.addresses.end(), std::find(read.addresses.begin(), read.addresses.end(), address))
            << language << ": " << address;
    }
}

// Every language the settings dialog offers has its own starting project,
// help page and form-mailer help; without them the designer would fall back
// to German or show nothing.
TEST(ShippedFiles, EveryLanguageHasItsProjectAndHelp) {
    ASSERT_FALSE(Languages().empty());
    for (const auto& language : Languages()) {
        TempDir appData;
        TProgramSettings settings(appData.Path(), kDataDir);
        settings.SetLanguage(language);
        for (const std::string& file :
             {"default_" + language + ".vdf", "help/" + language + ".html", settings.GetHelpFormmailHTMFile()})
            EXPECT_TRUE(std::filesystem::is_regular_file(kDataDir + file)) << language << ": " << file;
    }
}

// Resaving reproduces the file byte for byte: every stored value is one the
// reader knows (a misspelt key would silently take its default), and the
// starting project posts to the default form-mailer of its language.
TEST(ShippedDefaultProjects, ResaveUnchangedAndUseTheDefaultFormMailer) {
    for (const auto& language : Languages()) {
        SCOPED_TRACE(language);
        TempDir home;
        const std::string shipped = kDataDir + "default_" + language + ".vdf";
        const auto run = Cli(home, "resave --out '" + home.File("x.vdf") + "' '" + shipped + "'");
        ASSERT_EQ(0, run.code) << run.err;
        EXPECT_EQ(ReadFile(shipped), ReadFile(home.File("x.vdf")));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(shipped.c_str()));
        EXPECT_EQ(LangText(language, "constFormMailPath"),
                  doc.document_element().child("FileContent").child("cboFormMailer").text().get());
    }
}

// Both starting projects export in both page kinds and in both program
// languages; the PHP page passes the PHP interpreter's syntax check.
TEST(ShippedDefaultProjects, ExportInBothFormats) {
    for (const auto& project : Languages())
        for (const auto& language : Languages())
            for (const std::string format : {"html", "php"}) {
                SCOPED_TRACE(project + " project, " + language + " texts, " + format);
                TempDir home;
                const std::string page = home.File("form." + format);
                const auto run = Cli(home, "export --format " + format + " --lang '" + language + "' --appdir '" +
                                              VALDRIN_BIN_DIR + "' --out '" + page + "' '" + kDataDir + "default_" +
                                              project + ".vdf'");
                ASSERT_EQ(0, run.code) << run.err;
                const std::string text = ReadFile(page);
                EXPECT_NE(std::string::npos, text.find("<form")) << text;
                if (format == "php") {
                    const TRun lint = Shell(home, "php -l '" + page + "'");
                    EXPECT_EQ(0, lint.code) << lint.err;
                }
            }
}

// Links inside the help pages lead somewhere: anchors exist on the page,
// local files exist beside it.
TEST(ShippedHelp, LinksResolve) {
    std::vector<std::string> pages = {"de_formmailer.htm", "en_formmailer.htm"};
    for (const auto& language : Languages()) pages.push_back("help/" + language + ".html");
    const std::regex href(R"(href="([^"]*)\")");
    const std::regex id(R"(id="([^"]*)\")");
    for (const auto& page : pages) {
        SCOPED_TRACE(page);
        const std::string text = ReadFile(kDataDir + page);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(std::string::npos, text.find("<meta charset=\"utf-8\">"));
        std::set<std::string> ids;
        for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it) ids.insert((*it)[1]);
        const auto folder = std::filesystem::path(kDataDir + page).parent_path();
        for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it) {
            const std::string target = (*it)[1];
            if (target.rfind("https://", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
            const auto hash = target.find('#');
            const std::string file = target.substr(0, hash);
            if (!file.empty()) {
                EXPECT_TRUE(std::filesystem::is_regular_file(folder / file)) << target;
            } else if (hash != std::string::npos) {
                EXPECT_TRUE(ids.count(target.substr(hash + 1))) << target;
            }
        }
    }
}
