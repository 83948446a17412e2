#include "TestUtil.h"

#include "support/IniFile.h"
#include "support/LangKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace valdrin;
using valdrin::test::ReadFile;

namespace {

const std::string kDataDir = std::string(VALDRIN_SOURCE_DIR) + "/data/";

TIniFile LoadShipped(const std::string& name) {
    const auto ini = TIniFile::Load(kDataDir + name);
    if (!ini) ADD_FAILURE() << "cannot read " << name;
    return ini.value_or(TIniFile{});
}

// Key lines per section as they stand in the file, duplicates included: the
// program's reader keeps the first of two equal keys and hides the second.
std::vector<std::pair<std::string, std::vector<std::string>>> RawKeys(const std::string& text) {
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            sections.push_back({line.substr(1, line.find(']') - 1), {}});
        } else if (const auto eq = line.find('='); eq != std::string::npos && !sections.empty()) {
            sections.back().second.push_back(line.substr(0, eq));
        }
    }
    return sections;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const std::string& text, std::size_t& badOffset) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned c = p[i];
        std::size_t len = 0;
        unsigned min = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { len = 2; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { len = 3; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { len = 4; min = 0x10000; }
        else { badOffset = i; return false; }
        if (i + len > n) { badOffset = i; return false; }
        unsigned cp = c & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) { badOffset = i; return false; }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { badOffset = i; return false; }
        i += len;
    }
    return true;
}

struct ShippedLanguageFile {
    const char* file;
    std::vector<std::string> keys;
};

std::vector<ShippedLanguageFile> LanguageFiles() {
    return {
        {"lang.ini", RequiredLangKeys()},
        {"updlang.ini", {"1", "2", "3", "4", "5", "txtMain0", "txtMain1", "txtMain2", "txtMain3", "txtMain4",
                         "txtMain5", "txtMain6", "txtMain7", "txtError", "txtConfirm"}},
    };
}

}  // namespace

// The program falls back to the second section for an unknown language and
// defaults to "Deutsch": both files must start with these two, in this order.
TEST(LangFile, SectionsAreDeutschThenEnglisch) {
    for (const auto& f : LanguageFiles()) {
        const auto names = LoadShipped(f.file).SectionNames();
        ASSERT_GE(names.size(), 2u) << f.file;
        EXPECT_EQ("Deutsch", names[0]) << f.file;
        EXPECT_EQ("Englisch", names[1]) << f.file;
    }
}

TEST(LangFile, EverySectionHoldsEveryKeyTheProgramAsksFor) {
    for (const auto& f : LanguageFiles()) {
        const TIniFile ini = LoadShipped(f.file);
        for (const auto& section : ini.SectionNames())
            for (const auto& key : f.keys) {
                const auto value = ini.Value(section, key);
                EXPECT_TRUE(value.has_value()) << f.file << " [" << section << "] lacks " << key;
                EXPECT_FALSE(value.value_or("x").empty()) << f.file << " [" << section << "] " << key << " is empty";
            }
    }
}

// A key in one section only would show an empty caption in the other
// language; a key twice in one section would hide its second text.
TEST(LangFile, SectionsHoldTheSameKeysOnceEach) {
    for (const auto& f : LanguageFiles()) {
        const auto sections = RawKeys(ReadFile(kDataDir + f.file));
        ASSERT_FALSE(sections.empty()) << f.file;
        const std::set<std::string> first(sections[0].second.begin(), sections[0].second.end());
        for (const auto& [name, keys] : sections) {
            std::set<std::string> seen;
            for (const auto& key : keys) EXPECT_TRUE(seen.insert(key).second) << f.file << " [" << name << "] repeats " << key;
            for (const auto& key : first) EXPECT_TRUE(seen.count(key)) << f.file << " [" << name << "] lacks " << key;
            for (const auto& key : seen) EXPECT_TRUE(first.count(key)) << f.file << " [" << name << "] only has " << key;
        }
    }
}

TEST(LangFile, FilesAreUtf8) {
    for (const auto& f : LanguageFiles()) {
        std::size_t bad = 0;
        EXPECT_TRUE(IsUtf8(ReadFile(kDataDir + f.file), bad)) << f.file << " at byte " << bad;
    }
}

// The captcha image is fetched from the folder of the form-mailer script,
// found by taking "formmail.php" off its address.
TEST(LangFile, DefaultFormMailerIsAWebAddressOfTheScript) {
    const TIniFile ini = LoadShipped("lang.ini");
    const std::string script = "/formmail.php";
    for (const auto& section : ini.SectionNames()) {
        const std::string address = ini.Value(section, "constFormMailPath").value_or("");
        EXPECT_EQ(0u, address.rfind("https://", 0)) << section << ": " << address;
        ASSERT_GE(address.size(), script.size()) << section;
        EXPECT_EQ(script, address.substr(address.size() - script.size())) << section << ": " << address;
    }
}
