/*
 * Finds templates by exact path and builds them through Stage::BuildWhole, so one built inside
 * another is laid out and refreshed only when the outer one is complete.
 */
#include "engine/scene/templates.h"

#include "engine/data/log.h"
#include "engine/scene/stage.h"

namespace mirelune {

const Template* Templates::Find(const std::string& path) const {
  const auto found = byPath.find(path);
  return found == byPath.end() ? nullptr : &found->second;
}

std::vector<std::string> Templates::NamesUnder(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& [path, build] : byPath) {
    // A plain prefix match, so the closing slash matters: "Dialogs" would turn "Dialogs/Pause"
    // into "/Pause".
    if (path.starts_with(folder)) names.push_back(path.substr(folder.size()));
  }
  return names;
}

Node& Instantiate(const Template& build, Node& parent) {
  return Stage::Current().BuildWhole([&]() -> Node& { return build(parent); });
}

Node* InstantiateAt(const std::string& path, Node& parent) {
  if (const Template* build = Templates::Current().Find(path)) return &Instantiate(*build, parent);
  Log("There is no template \"{}\"", path);
  return nullptr;
}

}  // namespace mirelune
