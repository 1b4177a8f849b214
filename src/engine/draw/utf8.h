// Between UTF-8 and code points. Each invalid byte becomes a replacement mark.
#pragma once

#include <string>
#include <string_view>

namespace mirelune {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);
// Blanks of every script, and the marks that take no room (zero-width spaces and joiners).
bool IsInvisible(char32_t letter);
// The text without the invisible letters at its two ends: a name made only of them is empty.
std::string TrimInvisible(std::string_view text);

}  // namespace mirelune
