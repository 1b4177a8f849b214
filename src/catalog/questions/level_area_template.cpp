/*
 * Reads a question template's choice rectangles from a JSON document and keeps the result for the
 * run. Load answers from the per-run map when the path is there, and otherwise stores what Read
 * returns. A null result is stored as well, so a failed path is not read again.
 */
#include "catalog/questions/level_area_template.h"

#include <map>

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/draw/content.h"

namespace mirelune {
namespace {

struct LoadedAreas {
  std::map<std::string, std::shared_ptr<LevelAreaTemplate>> byPath;
};

std::shared_ptr<LevelAreaTemplate> Read(const std::string& path) {
  const std::optional<std::string> text = Content::Current().ReadDocument(path);
  if (!text) return nullptr;
  std::string error;
  const std::optional<Json> document = Json::Parse(*text, &error);
  if (!document || !document->IsObject()) {
    Log("The question template {} cannot be read: {}", path, error);
    return nullptr;
  }
  auto read = std::make_shared<LevelAreaTemplate>();
  read->path = path;
  // An empty array gives a list with no choices, while anything other than an array leaves choices
  // unset. NewModeGameSession carries that difference over into its answers.
  if (const Json& choices = (*document)["choices"]; choices.IsArray()) {
    read->choices.emplace();
    for (const Json& choice : choices.Items()) {
      read->choices->push_back({{choice["x"].AsFloat(), choice["y"].AsFloat()},
                                {choice["width"].AsFloat(), choice["height"].AsFloat()}});
    }
  }
  return read;
}

}  // namespace

std::shared_ptr<LevelAreaTemplate> LevelAreaTemplate::Load(const std::string& path) {
  auto& loaded = PerRun<LoadedAreas>().byPath;
  const auto found = loaded.find(path);
  if (found != loaded.end()) return found->second;
  return loaded[path] = Read(path);
}

}  // namespace mirelune
