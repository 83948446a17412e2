/*
 * Splits option-list text into options in one forward scan, applying the header's blank, separator
 * and quote rules.
 */
#include "OptionList.h"

namespace valdrin {

namespace {

bool IsBlank(char c) { return c == '\t' || c == ' ' || c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return c == '#' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> SplitOptionList(const std::string& text) {
    std::vector<std::string> options;
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end) {
        while (pos < end && IsBlank(text[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < end && !IsSeparator(text[pos])) {
            const char c = text[pos++];
            // A quote with no partner runs to the end of the text. For example, a#"b#c"#d gives a,
            // "b#c" and d.
            if (c == '"' || c == '\'') {
                while (pos < end && text[pos] != c) ++pos;
                if (pos < end) ++pos;
            }
        }
        // pos equals start only for an empty option, as between the two # of "a##b", so that
        // option is dropped.
        if (pos > start) options.push_back(text.substr(start, pos - start));
        if (pos < end) ++pos;
    }
    return options;
}

}  // namespace valdrin
