// The desktop's analytics service: each event one JSON line in a file of the data folder, which
// keeps its newest half when it outgrows its cap.
#pragma once

#include <cstddef>
#include <string>

#include "engine/data/json.h"

namespace mirelune {

class AnalyticsLog {
 public:
  static constexpr std::size_t DefaultCapBytes = 1 << 20;

  explicit AnalyticsLog(std::string path, std::size_t capBytes = DefaultCapBytes)
      : path(std::move(path)), capBytes(capBytes) {}

  const std::string& Path() const { return path; }
  void Append(const Json& event);

 private:
  void Trim();

  std::string path;
  std::size_t capBytes;
};

}  // namespace mirelune
