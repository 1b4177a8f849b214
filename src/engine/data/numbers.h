// Conversions between numbers and text that have a defined answer for every input.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirelune {

// Cuts towards zero. Out of range gives the nearest end of the range; not a number gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);

// The whole text must be the number: an optional sign and decimal digits, within range.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);

// Likewise for a finite number with a decimal point or an exponent, whatever the locale.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

}  // namespace mirelune
