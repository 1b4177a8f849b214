// MD5 and Base64, which name cache files. Neither keeps anything secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirelune {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// The standard alphabet, with padding. Decoding gives none for any other text.
std::string Base64Encode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace mirelune
