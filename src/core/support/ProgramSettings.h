#pragma once

#include "Language.h"

#include <string>
#include <vector>

namespace valdrin {

// ProgramSettings.ini in the application-data folder: the user's language and
// the length of the recent-files list. Every call reads or writes the file
// anew; nothing is cached.
class TProgramSettings {
public:
    static constexpr const char* kDefaultLanguage = "Deutsch";
    static constexpr int kDefaultNumLastUsed = 5;

    // Creates the folder and the file with their defaults when the file is missing.
    TProgramSettings(std::string appDataFolder, std::string applicationFolder);

    const std::string& IniFileName() const { return iniFileName_; }
    // Section names of lang.ini in file order, read at creation.
    const std::vector<std::string>& LanguageList() const { return languageList_; }

    std::string GetLanguage() const;
    void SetLanguage(const std::string& value);
    int GetNumLastUsed() const;
    void SetNumLastUsed(int value);
    std::string GetHelpFormmailHTMFile() const;

private:
    void Write(const std::string& section, const std::string& key, const std::string& value);

    std::string iniFileName_;
    std::vector<std::string> languageList_;
};

// lang(key) in the language the program settings hold at the moment of the lookup.
class TCurrentLanguage final : public TLangTexts {
public:
    TCurrentLanguage(const TLanguageFile& file, const TProgramSettings& settings)
        : file_(file), settings_(settings) {}
    std::string Text(const std::string& key) const override {
        return file_.GetLangText(settings_.GetLanguage(), key);
    }

private:
    const TLanguageFile& file_;
    const TProgramSettings& settings_;
};

}  // namespace valdrin
