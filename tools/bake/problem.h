// What is wrong with a source, and where its author should look.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace mirelune::bake {

// Reads "levels/101.svg:12: unknown prop 'tepot'". Thrown when the work cannot go on, and
// collected when it can.
class Problem : public std::runtime_error {
 public:
  Problem(const std::string& where, const std::string& what)
      : std::runtime_error(where + ": " + what) {}
};

using Problems = std::vector<Problem>;

}  // namespace mirelune::bake
