// The baked content, found by content path: a path within its folder, without the file's ending.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace mirelune {

class Content : Object {
 public:
  explicit Content(std::filesystem::path folder) : folder(std::move(folder)) {}

  static Content& Current();

  std::optional<std::string> ReadDocument(const std::string& path) const;
  // Where a baked file lies, for the libraries that open files themselves, such as sound.
  std::string FilePath(const std::string& file) const { return (folder / file).string(); }
  // A missing or broken picture is logged and gives an empty sprite.
  Sprite LoadSprite(const std::string& path);
  // Pictures drawn together, laid side by side in one texture so that they draw in one batch; in
  // the order of `paths`, and empty where a picture is missing.
  std::vector<Sprite> LoadSpritesTogether(const std::vector<std::string>& paths);
  // Decodes a picture off the main thread, so that loading it later costs nothing. A picture
  // already decoded or on its way is not decoded again.
  void Preload(const std::string& path);
  bool IsPreloading() const { return !decoding.empty(); }
  // Forgets the pictures that nobody holds and nobody asked for since the last call.
  void DropStalePictures();

 private:
  struct Cached {
    Sprite sprite;
    bool wanted = true;
  };

  std::filesystem::path folder;
  std::map<std::string, Cached> pictures;
  std::set<std::string> decoding;
};

}  // namespace mirelune
