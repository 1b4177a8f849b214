/*
 * Converts the differences of a level between JSON text and points. Reading is strict, and one bad
 * item rejects the whole list; writing gives one fixed form, whatever mix of numbers and texts was
 * read.
 */
#include "server/differences.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace mirelune::server {
namespace {

using nlohmann::json;

constexpr std::size_t MaxTextBytes = 4096;
constexpr double MaxCoordinate = 1e6;

bool IsPair(const json& node) { return node.is_array() && node.size() == 2; }

std::optional<double> ReadCoordinate(const json& node) {
  // NAN fails the comparison at the end, so it stands for every value that was not read: a node of
  // another type, an empty text, or "1e999", which from_chars leaves unstored. The texts "nan" and
  // "inf" fail there as well.
  double value = NAN;
  if (node.is_number()) value = node.get<double>();
  if (const auto* text = node.get_ptr<const std::string*>()) {
    const char* end = text->data() + text->size();
    if (std::from_chars(text->data(), end, value).ptr != end) return std::nullopt;
  }
  return std::abs(value) <= MaxCoordinate ? std::optional(value) : std::nullopt;
}

std::optional<Point> ReadPoint(const json& node) {
  if (!IsPair(node)) return std::nullopt;
  const auto x = ReadCoordinate(node[0]);
  const auto y = ReadCoordinate(node[1]);
  return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

}  // namespace

std::optional<std::vector<Difference>> ReadDifferences(std::string_view ext) {
  if (ext.size() > MaxTextBytes) return std::nullopt;
  const json list = json::parse(ext, nullptr, false);
  if (!list.is_array() || list.empty() || list.size() > MaxDifferences) return std::nullopt;

  std::vector<Difference> differences;
  for (const json& item : list) {
    // The key is tested first because looking up an absent one in a const json is undefined. An
    // item that is no object contains nothing and is refused here too.
    if (!item.contains("pos") || !IsPair(item["pos"])) return std::nullopt;
    const auto upper = ReadPoint(item["pos"][0]);
    const auto lower = ReadPoint(item["pos"][1]);
    if (!upper || !lower) return std::nullopt;
    differences.push_back({*upper, *lower});
  }
  return differences;
}

std::string WriteDifferences(const std::vector<Difference>& differences) {
  std::vector<std::string> items;
  items.reserve(differences.size());
  for (const auto& [upper, lower] : differences) {
    // Doubled braces print as single ones. Coordinates are rounded to two decimals and quoted, so
    // 12.5 becomes "12.50".
    items.push_back(fmt::format(R"({{"pos":[["{:.2f}","{:.2f}"],["{:.2f}","{:.2f}"]]}})", upper.x,
                                upper.y, lower.x, lower.y));
  }
  return fmt::format("[{}]", fmt::join(items, ","));
}

}  // namespace mirelune::server
