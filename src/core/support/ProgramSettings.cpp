/*
 * Keeps the user's language and recent-files count in ProgramSettings.ini in the per-user folder,
 * creating the file with defaults on first use. Every getter and setter reloads the file, so
 * values written by another instance take effect at once. Setters rewrite the whole file through a
 * load, change and save.
 */
#include "ProgramSettings.h"

#include "FileUtil.h"
#include "IniFile.h"

#include <charconv>

namespace valdrin {

namespace {
constexpr const char* kLanguageSection = "Language";
constexpr const char* kLanguageKey = "lang";
constexpr const char* kLastUsedSection = "LastUsed";
constexpr const char* kShownNumberKey = "ShownNumber";
}  // namespace

TProgramSettings::TProgramSettings(std::string appDataFolder, std::string applicationFolder)
    : iniFileName_(JoinPath(appDataFolder, "ProgramSettings.ini")) {
    // The folder is made before saving because the atomic write puts its temporary file there;
    // failures at this step are not reported.
    if (!FileExists(iniFileName_)) {
        EnsureDirectory(appDataFolder);
        TIniFile ini;
        ini.SetValue(kLanguageSection, kLanguageKey, kDefaultLanguage);
        ini.SetValue(kLastUsedSection, kShownNumberKey, std::to_string(kDefaultNumLastUsed));
        ini.Save(iniFileName_);
    }
    // languageList_ is not assigned when lang.ini cannot be read.
    if (const auto lang = TIniFile::Load(JoinPath(applicationFolder, "lang.ini")))
        languageList_ = lang->SectionNames();
}

std::string TProgramSettings::GetLanguage() const {
    const auto ini = TIniFile::Load(iniFileName_);
    if (!ini) return kDefaultLanguage;
    return ini->Value(kLanguageSection, kLanguageKey).value_or(kDefaultLanguage);
}

void TProgramSettings::SetLanguage(const std::string& value) {
    Write(kLanguageSection, kLanguageKey, value.empty() ? std::string(kDefaultLanguage) : value);
}

int TProgramSettings::GetNumLastUsed() const {
    const auto ini = TIniFile::Load(iniFileName_);
    if (!ini) return kDefaultNumLastUsed;
    const auto text = ini->Value(kLastUsedSection, kShownNumberKey);
    if (!text) return kDefaultNumLastUsed;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number: '12' gives 12, while '12x' or a value outside the int range
    // gives the default. A leading minus sign is accepted.
    if (ec != std::errc() || end != text->data() + text->size()) return kDefaultNumLastUsed;
    return value;
}

void TProgramSettings::SetNumLastUsed(int value) { Write(kLastUsedSection, kShownNumberKey, std::to_string(value)); }

std::string TProgramSettings::GetHelpFormmailHTMFile() const {
    return GetLanguage() == "Deutsch" ? "de_formmailer.htm" : "en_formmailer.htm";
}

void TProgramSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
    auto ini = TIniFile::Load(iniFileName_);
    if (!ini) return;  // the file was removed while running: settings stay as they are
    ini->SetValue(section, key, value);
    ini->Save(iniFileName_);
}

}  // namespace valdrin
