#pragma once

#include <string>
#include <vector>

namespace valdrin {

// Every key the program asks lang.ini for: caption numbers and message
// names. A test proves that each section of the shipped lang.ini holds all
// of them with a non-empty text.
const std::vector<std::string>& RequiredLangKeys();

}  // namespace valdrin
