// The one camera: it looks head-on at the world's origin. Each scene begins with a fresh one.
#pragma once

#include "engine/core/geometry.h"

namespace mirelune {

class Camera {
 public:
  explicit Camera(Vec2 screenPixels) : screenPixels(screenPixels) {}

  static Camera& Main();

  // Half the height of the view, in world units.
  float orthographicSize = 9.6f;
  // The part of the screen that shows the world, in fractions of it.
  Rect viewport{{0, 0}, {1, 1}};

  // The size of the phone's screen, whatever the window. Screen points start at its lower left.
  Vec2 ScreenPixels() const { return screenPixels; }
  Rect PixelRect() const { return {viewport.min * screenPixels, viewport.max * screenPixels}; }
  float PixelsPerUnit() const { return PixelRect().Height() / (2 * orthographicSize); }

  Affine ToScreen() const {
    return Affine::Placing(PixelRect().Center(), {}, {PixelsPerUnit(), PixelsPerUnit()});
  }
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen()(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return (point - PixelRect().Center()) / PixelsPerUnit(); }

 private:
  Vec2 screenPixels;
};

}  // namespace mirelune
