#pragma once

#include <string>

namespace valdrin {

// Replaces every occurrence of `placeholder` (case-sensitive) in one pass over
// the text; a placeholder that does not occur is no error.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value);

// Removes the first block from "<!-- NAME_BEGIN -->" through the end of the
// first "<!-- NAME_END -->". Without the BEGIN marker, or when the END marker
// is missing or stands before it, the text stays unchanged.
std::string RemoveBlock(const std::string& blockName, const std::string& text);

// A text file of the application folder with CR LF after every line (line
// ends CR LF, LF or CR; a leading UTF-8 byte-order mark skipped). Throws
// TGenerateError when the file cannot be read.
std::string LoadAppFile(const std::string& applicationFolder, const std::string& relativeName);

}  // namespace valdrin
