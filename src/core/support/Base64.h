#pragma once

#include <optional>
#include <string>

namespace valdrin {

std::string Base64Encode(const std::string& data);
// std::nullopt when `text` is not valid Base64.
std::optional<std::string> Base64Decode(const std::string& text);

}  // namespace valdrin
