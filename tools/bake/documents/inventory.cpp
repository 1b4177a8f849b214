#include "bake/documents/inventory.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "bake/documents/document.h"

namespace mirelune::bake {

Inventory::Inventory(Path bakedFolder, const Path& templates) : baked(std::move(bakedFolder)) {
  for (const Path& source : FilesUnder(templates, ".cpp")) {
    // What lies between two literals is kept as well, and never looks like a name.
    std::istringstream text(ReadFile(source));
    for (std::string piece; std::getline(text, piece, '"');) literals.insert(piece);
  }
  // A template may be registered under its dialog's constant, which a header beside the rules
  // declares.
  constexpr std::string_view Declaration = "TemplateName = \"";
  for (const Path& header : FilesUnder(templates.parent_path(), ".h")) {
    const std::string text = ReadFile(header);
    for (size_t at = text.find(Declaration); at != std::string::npos;
         at = text.find(Declaration, at)) {
      at += Declaration.size();
      literals.insert(text.substr(at, text.find('"', at) - at));
    }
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
