// A whole texture, or a part of it given in fractions, stretched over its node's rectangle: a
// photo, a video frame or a picture made at run time. Without a texture it shows nothing.
#pragma once

#include "engine/ui/graphic.h"

namespace mirelune {

class RawImage final : public Graphic {
 public:
  explicit RawImage(std::shared_ptr<Texture> texture = nullptr) : texture(std::move(texture)) {}

  std::shared_ptr<Texture> texture;
  // The part shown, from (0, 0) at the lower left to (1, 1) at the upper right. Moving it past
  // the edge repeats the edge.
  Rect shownPart{{0, 0}, {1, 1}};

  // Shows a bitmap in a texture of its own.
  void SetPixels(Bitmap bitmap) { texture = std::make_shared<Texture>(std::move(bitmap)); }
  void SetNativeSize();
  void Draw(const Brush& brush) const override;
};

}  // namespace mirelune
