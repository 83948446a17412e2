#pragma once

#include <string>
#include <vector>

namespace valdrin {

// Splits the option list of a radio group or drop-down into its options.
// Options are separated by "#", CR or LF; blanks (tab, space, CR, LF) before
// an option are skipped, trailing ones kept; empty options are dropped. A
// single or double quote starts a stretch up to the next quote of the same
// kind in which separators do not count; the quotes stay in the option.
std::vector<std::string> SplitOptionList(const std::string& text);

}  // namespace valdrin
