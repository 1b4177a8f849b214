/*
 * Narrows doubles by clamping them, and reads numbers from text only when the whole text is used
 * up. Two templates hold these rules and the public functions choose the type.
 */
#include "engine/data/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace mirelune {
namespace {

template <typename Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // Not-a-number fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // The largest int64 rounds up to 2^63 as a double, so equality must clamp too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  // std::from_chars takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int ToInt(double value) { return Saturate<int>(value); }
std::int64_t ToInt64(double value) { return Saturate<std::int64_t>(value); }

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = ParseWhole<double>(text);
  // std::from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace mirelune
