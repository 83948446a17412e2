/*
 * Each pass erases the first "<" through the next ">", so "a<b>c<d" leaves "ac<d" because its last
 * "<" has no ">"; then each "&nbsp;" becomes one blank.
 */
#include "StripHtml.h"

namespace valdrin {

std::string StripHTML(std::string text) {
    for (;;) {
        const auto open = text.find('<');
        if (open == std::string::npos) break;
        const auto close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    const std::string nbsp = "&nbsp;";
    for (auto pos = text.find(nbsp); pos != std::string::npos; pos = text.find(nbsp, pos + 1))
        text.replace(pos, nbsp.size(), " ");
    return text;
}

}  // namespace valdrin
