// Loads the pictures of user levels: downloads each from its URL into its record, keeping every
// downloaded picture for the run so that none is fetched twice, and shows local photos for the
// level editor.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "community/levels/level_res_config.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "foundation/singleton.h"

namespace mirelune {

class Component;
class RawImage;

class LoadAssetManager : public Singleton<LoadAssetManager> {
 public:
  // Every user-level picture downloaded in this run, by URL.
  std::map<std::string, std::shared_ptr<Texture>> picAssetDictionary;

  // Makes picture `index` of the record available in its Textures. A kept picture arrives within
  // this call; a download runs on `owner` and reports nothing once `owner` is gone.
  void RequestPicAsset(const std::shared_ptr<LevelResConfig>& config, Component& owner, int index,
                       Action onCompleted, Action onError);
  // Shows a local picture file in the view, then calls back; a file that gives no picture leaves
  // the view without one.
  void LoadPicAsset(RawImage& rawImage, const std::string& path, Component& owner,
                    std::function<void(RawImage&)> callback);
  // The colour of the editor's markers.
  static Color GetCorrectColor() { return {0, 1, 0, 1}; }
  // An empty square texture `width` pixels wide.
  static std::shared_ptr<Texture> CutForSquare(const std::shared_ptr<Texture>& texture, int width,
                                               int height);
};

}  // namespace mirelune
