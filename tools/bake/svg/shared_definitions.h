// The furniture, materials and lights of content/shared, which any source may name.
#pragma once

#include <list>
#include <optional>

#include "bake/problem.h"
#include "bake/svg/svg_file.h"

namespace mirelune::bake {

class SharedDefinitions {
 public:
  // A broken file is added to the problems and left out.
  SharedDefinitions(const Path& folder, Problems& problems);

  // Throws a Problem when two files define the id.
  std::optional<Located> Find(const std::string& id) const;

 private:
  std::list<SvgFile> files;
  std::multimap<std::string, Located> definitions;
};

}  // namespace mirelune::bake
