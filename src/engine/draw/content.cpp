#include "engine/draw/content.h"

#include <utility>

#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/picture/codec.h"

namespace mirelune {
namespace {

Sprite Decode(const std::string& stem) {
  std::optional<std::string> bytes = ReadFile(stem + ".png");
  if (!bytes) bytes = ReadFile(stem + ".jpg");
  std::string error = "there is no such file";
  if (auto bitmap = bytes ? DecodePicture(*bytes, &error) : std::nullopt) {
    return Sprite(std::move(*bitmap));
  }
  Log("No picture at {}: {}", stem, error);
  return {};
}

}  // namespace

std::optional<std::string> Content::ReadDocument(const std::string& path) const {
  return ReadFile(folder / (path + ".json"));
}

Sprite Content::LoadSprite(const std::string& path) {
  const auto [place, isNew] = pictures.try_emplace(path);
  if (isNew) place->second.sprite = Decode(folder / path);
  place->second.wanted = true;
  return place->second.sprite;
}

void Content::Preload(const std::string& path) {
  if (pictures.contains(path)) {
    pictures[path].wanted = true;
    return;
  }
  ++preloading;
  Workers::Start(
      *this, [stem = folder / path] { return Decode(stem); },
      [this, path](Sprite sprite) {
        pictures.try_emplace(path, Cached{std::move(sprite)});
        --preloading;
      });
}

void Content::DropStalePictures() {
  for (auto place = pictures.begin(); place != pictures.end();) {
    Cached& cached = place->second;
    const bool keep = std::exchange(cached.wanted, false) || cached.sprite.texture.use_count() > 1;
    place = keep ? std::next(place) : pictures.erase(place);
  }
}

}  // namespace mirelune
