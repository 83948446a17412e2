/*
 * Escapes texts for double-quoted script and PHP string literals.
 */
#include "FieldText.h"

namespace valdrin {

std::string JsStringEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            // Each character is handled once, so inserted backslashes are never escaped again.
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    // "</script" inside a literal would close the page's script element.
    std::string safe;
    safe.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Only "<" followed by "/" changes: "</b>" becomes "<\/b>". ++i skips the slash already
        // written.
        if (out[i] == '<' && i + 1 < out.size() && out[i + 1] == '/') {
            safe += "<\\/";
            ++i;
        } else {
            safe += out[i];
        }
    }
    return safe;
}

std::string PhpStringEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A backslash is put before each of the three characters.
        if (c == '\\' || c == '"' || c == '$') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace valdrin
