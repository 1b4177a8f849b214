#include "bake/documents/inventory.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/documents/document.h"

namespace mirelune::bake {

Inventory::Inventory(Path bakedFolder, const Path& templates) : baked(std::move(bakedFolder)) {
  for (const Path& source : FilesUnder(templates, ".cpp")) {
    // What lies between two literals is kept as well, and never looks like a name.
    std::istringstream text(ReadFile(source));
    for (std::string piece; std::getline(text, piece, '"');) literals.insert(piece);
  }
}

bool Inventory::HasPicture(const std::string& path) const {
  return exists(baked / (path + ".png")) || exists(baked / (path + ".jpg"));
}

bool Inventory::HasDocument(const std::string& path) const {
  return exists(baked / (path + ".json"));
}

bool Inventory::HasTemplate(const std::string& path) const {
  return HasDocument(path) || literals.contains(path) || literals.contains(Path(path).filename());
}

int Inventory::MarksOf(const std::string& level) const {
  const std::string path = "Levels/Level_" + level;
  if (!HasDocument(path)) return 0;
  return std::ssize(ReadDocument(baked / (path + ".json")).at("diffItems"));
}

}  // namespace mirelune::bake
