// The first level's pointing hand and pinch sign, and small gesture pieces a scene may carry.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace mirelune {

class HandGuide final : public Component {
 public:
  Wired<Node> handObject{"handObject"};

  void SetHandActive(bool active);
};

// Flips through the hand's pictures.
class GuideHand final : public Component {
 public:
  float animInterval = 0.6f;
  std::vector<Sprite> handsSprites;
  Wired<Image> image{"image"};
  float time = 0;
  int spriteIndex = 0;

  void Hide();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowSprite();
};

// Keeps its node inside the nearest clipping rectangle above it, so that the words of a sign near
// a picture's edge are not cut.
class StaysInside final : public Component {
 public:
  float margin = 10;

 private:
  void OnLateUpdate() override;
};

// Breathes: a little larger, and back.
class ShowAnswerAnim final : public Component {
 private:
  void OnStart() override;
};

// Pinches and drags any object about a pivot of its own.
class PinchGesture final : public Component {
 public:
  static constexpr float scale_factor = 0.07f;
  static constexpr float MAXSCALE = 6;
  static constexpr float MIN_SCALE = 0.6f;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Reset();
  void ClampToScreen();
  void ScaleAbout(Vec2 point, Vec2 newScale);

  bool isMousePressed = false;
  int lastTouchCount = 0;
  Vec2 ScreenSize;
  Vec2 originalPos;
  Ref<Node> parentObject;
};

// Scales its object between 1 and 2 with two fingers.
class PinchZoom final : public Component {
 public:
  float orthoZoomSpeed = 0.001f;
  float scale = 1;

 private:
  void OnUpdate() override;
};

}  // namespace mirelune
