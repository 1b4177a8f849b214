/*
 * Plans each JSON document as one job that copies its text unchanged and reports what the checks
 * find, and picks the night levels out of the chapters.
 */
#include "bake/documents/document_recipe.h"

#include <nlohmann/json.hpp>

#include "bake/documents/document_checks.h"

namespace mirelune::bake {

Jobs PlanDocument(const Path& source, const Pantry& pantry) {
  const std::string name = pantry.NameOf(source, "documents");
  const std::string text = ReadFile(source);
  return {
      {name + ".json", Fingerprint({text}), [=] {
         // Problems from the checks do not hold the file back, but malformed JSON throws here and
         // leaves no batch to write.
         return Batch{{{name + ".json", text}}, CheckDocument(name, ReadDocument(source), source)};
       }}};
}

std::set<int> NightLevels(const Path& content) try {
  constexpr int NightMission = 3;
  std::set<int> ids;
  const Json document = ReadDocument(content / "documents/chapters.json");
  for (const Json& chapter : document.at("chapters")) {
    for (const Json& slot : chapter.at("levels")) {
      // A slot starts with its mission and its level: [3, 12] adds level 12.
      if (slot.at(0) == NightMission) ids.insert(slot.at(1).get<int>());
    }
  }
  return ids;
} catch (const std::exception&) {
  return {};
}

}  // namespace mirelune::bake
