/*
 * Reads documents and pictures from the content folder and keeps the decoded pictures in
 * `pictures`, sheets among them under a joined key. LoadSprite decodes on the spot; Preload leaves
 * that to a worker, with the path in `decoding` until the result is stored. Loading marks an entry
 * as wanted, and DropStalePictures clears the mark, so an unheld picture outlives one such call.
 */
#include "engine/draw/content.h"

#include <algorithm>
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
  // A failed picture is kept as an empty sprite, so asking again does not log again while the
  // entry lasts.
  if (isNew) place->second.sprite = Decode(folder / path);
  place->second.wanted = true;
  return place->second.sprite;
}

std::vector<Sprite> Content::LoadSpritesTogether(const std::vector<std::string>& paths) {
  constexpr int Gap = 2;  // Keeps the filtering of one picture from reaching its neighbour.
  std::vector<Sprite> parts;
  std::string key = "together";
  int width = 0, height = 0;
  for (const std::string& path : paths) {
    const Sprite& part = parts.emplace_back(LoadSprite(path));
    // The order is part of the key: the same pictures in another order make another sheet.
    key += "|" + path;
    if (!part) continue;
    const Bitmap& pixels = part.texture->Pixels();
    // The gap stands only between pictures: widths 10 and 20 give 10 + 2 + 20 = 32.
    width += (width > 0 ? Gap : 0) + pixels.width;
    height = std::max(height, pixels.height);
  }
  if (width == 0) return parts;

  const auto [place, isNew] = pictures.try_emplace(key);
  if (isNew) {
    // Each picture stands on the texture's lower edge, from which regions are counted.
    Bitmap sheet = Bitmap::Blank(width, height);
    int x = 0;
    for (const Sprite& part : parts) {
      if (!part) continue;
      const Bitmap& pixels = part.texture->Pixels();
      for (int row = 0; row < pixels.height; ++row) {
        std::copy_n(pixels.At(0, row), std::size_t{Bitmap::Channels} * pixels.width,
                    sheet.At(x, height - pixels.height + row));
      }
      x += pixels.width + Gap;
    }
    place->second.sprite = Sprite(std::move(sheet));
  }
  place->second.wanted = true;

  // The sheet stores no positions, so this repeats the steps of the copying above; both must skip
  // and advance alike.
  int x = 0;
  for (Sprite& part : parts) {
    if (!part) continue;
    const Vec2 size = part.texture->Size();
    Sprite inSheet = place->second.sprite;
    inSheet.region = {{static_cast<float>(x), 0}, {x + size.x, size.y}};
    inSheet.border = part.border;
    part = std::move(inSheet);
    x += static_cast<int>(size.x) + Gap;
  }
  return parts;
}

void Content::Preload(const std::string& path) {
  if (const auto found = pictures.find(path); found != pictures.end()) {
    found->second.wanted = true;
    return;
  }
  if (!decoding.insert(path).second) return;
  Workers::Start(
      *this, [stem = folder / path] { return Decode(stem); },
      [this, path](Sprite sprite) {
        // An entry that LoadSprite made in the meantime is kept, and this result is dropped.
        pictures.try_emplace(path, Cached{std::move(sprite)});
        decoding.erase(path);
      });
}

void Content::DropStalePictures() {
  for (auto place = pictures.begin(); place != pictures.end();) {
    Cached& cached = place->second;
    // The exchange must come first: after the || it would be skipped for held pictures, leaving
    // their mark set. A count of 1 is the cache's own hold.
    const bool keep = std::exchange(cached.wanted, false) || cached.sprite.texture.use_count() > 1;
    place = keep ? std::next(place) : pictures.erase(place);
  }
}

}  // namespace mirelune
