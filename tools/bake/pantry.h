// What every recipe may draw on. It outlives the jobs.
#pragma once

#include <set>

#include "bake/svg/prop_set.h"
#include "bake/svg/shared_definitions.h"

namespace mirelune::bake {

struct Pantry {
  Path content;
  SharedDefinitions shared;
  PropSet props;
  std::set<int> nightLevels;
  bool review = false;  // levels also make pictures for their author to look at

  // "Clues/key" for content/art/Clues/key.svg in the folder "art".
  std::string NameOf(const Path& source, const char* folder) const {
    return source.lexically_relative(content / folder).replace_extension();
  }
};

}  // namespace mirelune::bake
