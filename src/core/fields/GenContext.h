#pragma once

#include "../support/Language.h"

#include <string>

namespace valdrin {

// What a field needs from its surroundings while it renders itself: the
// language texts of the current language and the document's error colour.
struct TGenContext {
    const TLangTexts& lang;
    std::string ErrorColor = "FF0000";  // edtErrorColor, six hex digits without "#"

    std::string Lang(const std::string& key) const { return lang.Text(key); }
};

}  // namespace valdrin
