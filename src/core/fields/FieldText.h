#pragma once

#include <string>

namespace valdrin {

inline constexpr const char* CRLF = "\r\n";
inline constexpr const char* TAB = "\t";

// Makes a text safe inside a double-quoted script string literal: a quote,
// backslash or line break in a label or message would otherwise end the
// literal and break the page's whole check function.
std::string JsStringEscape(const std::string& text);

// Makes a text safe inside a double-quoted PHP string literal: quotes,
// backslashes and "$" (variable interpolation) are escaped.
std::string PhpStringEscape(const std::string& text);

}  // namespace valdrin
