// Cuts the picture that a slot of the editor shows to the level's size and writes it as a PNG
// file for the upload.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mirelune {

class RawImage;

class ImageCrop final : public Component {
 public:
  static constexpr int W = 1024;
  static constexpr int H = 700;

  using Done = std::function<void(const std::string& path)>;

  Wired<RawImage> rawImage{"rawImage"};
  int width = W;
  int height = H;

  // Starts the cut; the completion gets the written file's path. When the slot shows no picture
  // or the file cannot be written, `onCropFail` gets a message instead.
  void Crop(const std::string& savePath, Done onCropComplete, Done onCropFail = {});
  void Crop(const std::string& savePath, int cropWidth, int cropHeight, Done onCropComplete,
            Done onCropFail = {});

  // The centre of `source` that has the target's shape, scaled to cover it: a source relatively
  // wider loses columns at both sides, any other loses rows at the top and the bottom.
  static Bitmap ResampleAndCrop(const Bitmap& source, int targetWidth, int targetHeight);
  // A copy of the texture's pixels that the cut may read.
  static std::shared_ptr<Texture> MakeTextureReadable(const Texture& texture);

 private:
  void CropAndSave(const std::string& savePath, Done onCropComplete, Done onCropFail);
};

}  // namespace mirelune
