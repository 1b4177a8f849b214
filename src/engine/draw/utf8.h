// Between UTF-8 and code points. Each invalid byte becomes a replacement mark.
#pragma once

#include <string>
#include <string_view>

namespace mirelune {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace mirelune
