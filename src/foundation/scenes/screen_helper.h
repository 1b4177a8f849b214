// Fits canvases and the camera to the screen's shape: phones match the reference width, pads
// (wider than 0.6) the reference height; a notch screen keeps the top 4 % clear.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {

class Canvas;

class ScreenHelper {
 public:
  static constexpr float PadRatio = 0.6f;

  // Screen width over height above 0.6; worked out once a run.
  static bool IsPad();
  // Sets the match of the component's canvas, or its parents', or else of every canvas at the top
  // of the active scene.
  static void HighlyAdapted(const Component& component);
};

class ScreenSize {
 public:
  // The canvas height in reference units.
  static float GetHeight(const Canvas& canvas);
};

class ResizeCamera final : public Component {
 protected:
  void OnCreate() override;
};

class NotchScreenUtil final : public Component {
 public:
  // Moves the camera's view down rather than the node's rectangle.
  bool onCamera = false;

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
