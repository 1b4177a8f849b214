/*
 * Turns the picture shown in a slot into a PNG file of a set size. Both Crop overloads end in
 * CropAndSave, which waits a frame, copies the shown pixels and hands the copy to a worker that
 * resamples, encodes and writes it; one of the two callbacks then gets the outcome.
 * ResampleAndCrop does the geometry alone and uses no state of the component.
 */
#include "community/editor/image_crop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tasks.h"
#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/picture/codec.h"
#include "engine/ui/raw_image.h"

namespace mirelune {

void ImageCrop::Crop(const std::string& savePath, Done onCropComplete, Done onCropFail) {
  CropAndSave(savePath, std::move(onCropComplete), std::move(onCropFail));
}

void ImageCrop::Crop(const std::string& savePath, int cropWidth, int cropHeight,
                     Done onCropComplete, Done onCropFail) {
  // The size stays in the component, so a later call without one cuts to it too.
  width = cropWidth;
  height = cropHeight;
  Crop(savePath, std::move(onCropComplete), std::move(onCropFail));
}

void ImageCrop::CropAndSave(const std::string& savePath, Done onCropComplete, Done onCropFail) {
  Log("CropAndSave staring...");
  // One frame later, so that the busy dialog is drawn before the work begins.
  Tasks::EachFrame(*this, [this, savePath, onCropComplete = std::move(onCropComplete),
                           onCropFail = std::move(onCropFail)] {
    const Texture* shown = rawImage ? rawImage->texture.get() : nullptr;
    if (!shown || shown->Pixels().Empty()) {
      Log("CropAndSave found no picture to cut.");
      Run(onCropFail, std::string("The photo is not ready yet."));
      return false;
    }
    // The encoding and the write are slow, so they are done off the main thread on a copy.
    Workers::Start(
        *this,
        [readable = MakeTextureReadable(*shown), savePath, cutWidth = width, cutHeight = height] {
          const std::string png =
              EncodePng(ResampleAndCrop(readable->Pixels(), cutWidth, cutHeight));
          // An encoder that yields nothing counts as a failure, and this is checked first so that
          // no empty file is written.
          return !png.empty() && WriteFileDurably(savePath, png);
        },
        [savePath, onCropComplete, onCropFail](bool written) {
          if (!written) {
            Log("CropAndSave could not write {}", savePath);
            Run(onCropFail, std::string("The photo could not be saved on this device."));
            return;
          }
          Log("CropAndSave Complete!");
          Run(onCropComplete, savePath);
        });
    return false;
  });
}

std::shared_ptr<Texture> ImageCrop::MakeTextureReadable(const Texture& texture) {
  return std::make_shared<Texture>(texture.Pixels());
}

// Rows are counted from the bottom here, as the picture's own rows are, so that the rows left out
// of a taller picture are the same however its bitmap is stored.
Bitmap ImageCrop::ResampleAndCrop(const Bitmap& source, int targetWidth, int targetHeight) {
  // An empty result here also keeps the divisions below away from zero.
  if (source.Empty() || targetWidth <= 0 || targetHeight <= 0) return {};
  const int sw = source.width, sh = source.height;
  const double aspect = static_cast<double>(targetWidth) / targetHeight;
  double scale = 0;
  int ox = 0, oy = 0;
  // The scale is target pixels per source pixel. A 4000 x 3000 photo cut to 1024 x 700 is
  // relatively taller, so scale is 1024 / 4000 = 0.256 and oy is (3000 - 2734.375) / 2, truncated
  // to 132.
  if (static_cast<double>(sw) / sh > aspect) {
    scale = static_cast<double>(targetHeight) / sh;
    ox = static_cast<int>((sw - aspect * sh) / 2);
  } else {
    scale = static_cast<double>(targetWidth) / sw;
    oy = static_cast<int>((sh - sw / aspect) / 2);
  }
  Bitmap result = Bitmap::Blank(targetWidth, targetHeight);
  const auto pixel = [&](int x, int yFromBottom) { return source.At(x, sh - 1 - yFromBottom); };
  for (int y = 0; y < targetHeight; ++y) {
    // The clamp keeps the upper neighbour inside the picture: with 10 rows stretched to 700 and no
    // offset, the last y gives about 9.99, whose ceiling would be the absent row 10.
    const double py = std::clamp(oy + y / scale, 0.0, sh - 1.0);
    const int y0 = static_cast<int>(std::floor(py)), y1 = static_cast<int>(std::ceil(py));
    const double fy = py - y0;
    std::uint8_t* row = result.At(0, targetHeight - 1 - y);
    for (int x = 0; x < targetWidth; ++x) {
      const double px = std::clamp(ox + x / scale, 0.0, sw - 1.0);
      const int x0 = static_cast<int>(std::floor(px)), x1 = static_cast<int>(std::ceil(px));
      const double fx = px - x0;
      const std::uint8_t *a = pixel(x0, y0), *b = pixel(x0, y1);
      const std::uint8_t *c = pixel(x1, y0), *d = pixel(x1, y1);
      for (int k = 0; k < Bitmap::Channels; ++k) {
        // Blends up each of the two columns, then across them. On a whole position both neighbours
        // are the same pixel and the fraction is 0, so its value passes unchanged.
        const double left = a[k] + (b[k] - a[k]) * fy;
        const double right = c[k] + (d[k] - c[k]) * fy;
        row[x * Bitmap::Channels + k] =
            static_cast<std::uint8_t>(std::lround(left + (right - left) * fx));
      }
    }
  }
  return result;
}

}  // namespace mirelune
