// Everything that a document may name: the baked files and the game's templates.
#pragma once

#include <set>
#include <string>

#include "bake/files.h"

namespace mirelune::bake {

class Inventory {
 public:
  // Templates are C++, registered under string literals in the sources of `templates`, or under
  // a `TemplateName` constant that a header in the folder above declares.
  Inventory(Path baked, const Path& templates);

  bool HasPicture(const std::string& path) const;
  bool HasDocument(const std::string& path) const;
  bool HasTemplate(const std::string& path) const;

  // How many differences or items a level's template has; 0 when there is none.
  int MarksOf(const std::string& level) const;

 private:
  Path baked;
  std::set<std::string> literals;
};

}  // namespace mirelune::bake
