/*
 * Reads language texts from lang.ini, loading and parsing the whole file anew at each lookup, and
 * remembers looked-up texts per key.
 */
#include "Language.h"

#include "FileUtil.h"
#include "IniFile.h"

namespace valdrin {

TLanguageFile::TLanguageFile(std::string applicationFolder, TMessageSink& sink)
    : applicationFolder_(std::move(applicationFolder)), sink_(sink) {}

std::string TLanguageFile::FileName() const { return JoinPath(applicationFolder_, "lang.ini"); }

std::string TLanguageFile::GetLangText(const std::string& language, const std::string& key) const {
    const auto ini = TIniFile::Load(FileName());
    if (!ini) {
        sink_.ShowError("Language-file doesnt exist!");
        return {};
    }
    const auto names = ini->SectionNames();
    std::string section;
    if (ini->FindSection(language)) {
        section = language;
    } else if (names.size() > 1) {
        section = names[1];
    } else {
        return {};
    }
    return ini->Value(section, key).value_or(std::string());
}

std::string TCachedLangTexts::Text(const std::string& key) const {
    const auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // Empty results are cached too, so a missing key is asked of the source only once.
    return cache_.emplace(key, source_.Text(key)).first->second;
}

}  // namespace valdrin
