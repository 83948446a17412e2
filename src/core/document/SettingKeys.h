#pragma once

#include "FormSettings.h"

#include <string>
#include <variant>
#include <vector>

namespace valdrin {

enum class TSettingKind { Text, Flag, Index };

// What reading takes when a key is missing from the file.
enum class TAbsentRule {
    Value,         // the entry's absentValue
    Kept,          // the member keeps the value it had before the file was read
    LanguageText,  // the language text named by absentValue
    FirstFormMailer,  // empty, then the first entry of the form-mailer list
};

using TSettingRef = std::variant<std::string*, bool*, int*, unsigned*>;

struct TSettingKey {
    const char* key;
    TSettingKind kind;
    TAbsentRule absent;
    const char* absentValue;
    TSettingRef (*member)(TFormSettings&, TExtSettings&);
};

// The project file's setting keys, in the order in which they are written.
const std::vector<TSettingKey>& SettingKeys();
const TSettingKey* FindSettingKey(const std::string& key);

}  // namespace valdrin
