// The "ext" array of a level: [{"pos": [["12.50", "-3.00"], ["12.50", "-3.00"]]}, ...].
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelune::server {

constexpr std::size_t MaxDifferences = 5;

// From the picture's centre, y upwards.
struct Point {
  double x = 0;
  double y = 0;
};

struct Difference {
  Point upper;
  Point lower;
};

// None unless the text holds one to five pairs of points. A coordinate is a number or its text.
[[nodiscard]] std::optional<std::vector<Difference>> ReadDifferences(std::string_view ext);
std::string WriteDifferences(const std::vector<Difference>& differences);

}  // namespace mirelune::server
