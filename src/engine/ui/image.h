// A sprite in a rectangle: plain, nine-sliced when the sprite has a border, or partly filled.
// Without a sprite it is a block of its colour.
#pragma once

#include "engine/ui/graphic.h"

namespace mirelune {

class Image final : public Graphic {
 public:
  // Horizontal fills from the left, Radial clockwise from the top.
  enum class Fill { Whole, Horizontal, Radial };

  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  Sprite sprite;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  float alphaHitThreshold = 0;  // Hits pass through pixels fainter than this.
  Sprite hitSprite;  // When set, the hit test reads its pixels in place of the drawn sprite's.
  bool fillCenter = true;  // A nine-sliced sprite without it draws only its rim.

  void SetNativeSize() { Owner().Sized(sprite.region.Size()); }
  void Draw(const Brush& brush) const override;
  bool IsHitAt(Vec2 local) const override;

 private:
  void DrawSliced(const Brush& brush) const;
  void DrawRadial(const Brush& brush, float amount) const;
};

}  // namespace mirelune
