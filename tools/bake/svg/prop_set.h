// The package of ready-made drawings that sources name as `#prop-NAME`.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "bake/files.h"

namespace mirelune::bake {

inline constexpr std::string_view PropPrefix = "prop-";

class PropSet {
 public:
  explicit PropSet(Path package);

  // Changes whenever the drawings do, and is known without reading their 25 MB.
  const std::string& Edition() const { return edition; }

  // The prop as a <symbol> whose inner ids are its own. The first call reads the drawings.
  std::optional<std::string> Symbol(const std::string& name) const;

 private:
  void Load() const;

  Path package;
  std::string edition;
  mutable std::mutex loading;
  mutable std::unordered_map<std::string, std::string> bodies;
};

}  // namespace mirelune::bake
