#pragma once

#include <string>

namespace valdrin {

// A label as plain text for lists: every part from a "<" to the first ">"
// after it is removed (a "<" without a ">" after it stays, with the rest of
// the text), then every "&nbsp;" becomes a blank.
std::string StripHTML(std::string text);

}  // namespace valdrin
