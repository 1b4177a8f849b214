/*
 * Reads picture templates from JSON documents in the content and keeps them for the run. Load
 * looks in the per-run map first and calls Read only for a path that is not there yet. Callers
 * that ask for the same path share one object.
 */
#include "catalog/levels/picture_template.h"

#include <map>

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/draw/content.h"

namespace mirelune {
namespace {

struct LoadedTemplates {
  std::map<std::string, std::shared_ptr<PictureTemplate>> byPath;
};

Vec2 PairOf(const Json& item, const char* x, const char* y) {
  return {item[x].AsFloat(), item[y].AsFloat()};
}

std::shared_ptr<PictureTemplate> Read(const std::string& path) {
  const std::optional<std::string> text = Content::Current().ReadDocument(path);
  if (!text) return nullptr;
  std::string error;
  const std::optional<Json> document = Json::Parse(*text, &error);
  if (!document || !document->IsObject()) {
    Log("The picture template {} cannot be read: {}", path, error);
    return nullptr;
  }
  auto read = std::make_shared<PictureTemplate>();
  read->path = path;
  for (const Json& item : (*document)["diffItems"].Items()) {
    // The values follow the struct's field order, and active, which the document does not set,
    // keeps its default of true.
    read->diffItems.push_back({PairOf(item, "x", "y"), PairOf(item, "width", "height"),
                               item["sprite"].AsString(), item["anotherSprite"].AsString()});
  }
  return read;
}

}  // namespace

std::shared_ptr<PictureTemplate> PictureTemplate::Load(const std::string& path) {
  auto& loaded = PerRun<LoadedTemplates>().byPath;
  const auto found = loaded.find(path);
  // A failed read is stored as null and is found here too, so it is not tried again in this run.
  if (found != loaded.end()) return found->second;
  return loaded[path] = Read(path);
}

}  // namespace mirelune
