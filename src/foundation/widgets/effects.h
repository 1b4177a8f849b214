// Self-running effects that templates place on their nodes: each starts when its node starts, and
// ends with it.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace mirelune {

class Image;

// Fades its image between two alphas, back and forth for ever.
class FadeEffect final : public Component {
 public:
  float startValue = 0;
  float targetValue = 1;
  float duration = 2;

 protected:
  void OnStart() override;
};

// Grows its node from one scale to another, once.
class ScaleEffect final : public Component {
 public:
  Vec2 startValue{0, 0};
  Vec2 targetValue{1, 1};
  float duration = 1;
  Ease easeType = Ease::OutBack;

 protected:
  void OnStart() override;
};

// Pops its node in from nothing with a settling wobble.
class ScaleEffectUp final : public Component {
 protected:
  void OnStart() override;
};

// Turns its node clockwise a full turn every `duration` seconds, for ever; `dir` -1 turns back.
class RotateEffect final : public Component {
 public:
  float dir = 1;
  int duration = 12;

 protected:
  void OnStart() override;
};

// Wags its node twice and removes it.
class ShakeDisappear final : public Component {
 protected:
  void OnStart() override;
};

// Drifts its node leftwards at `speed`, jumping back by `verticalSize` whenever it passes 0.
class DirectMoving final : public Component {
 public:
  float speed = 0;
  float verticalSize = 0;

 protected:
  void OnUpdate() override;
};

// Slides the picture of an image along, wrapping round, until the component ends.
class TextureFlowEffect final : public Component {
 public:
  Ref<Image> material;
  Vec2 offset;  // In fractions of the picture.

  void Init(Image* image, float x, float y, float duration);

 protected:
  void OnDestroy() override;

 private:
  void Apply();
  Rect home;
};

// Shows the level picture that its node's name numbers ("Image_12" shows picture 12) and then
// takes itself off.
class GetBytesPicture final : public Component {
 public:
  Wired<Image> rawImage{"rawImage"};

 protected:
  void OnStart() override;
};

// Turns its node: the hands of the level clocks.
class RotationPivot final : public Component {
 public:
  void SetRotation(Vec3 rotation) { Owner().rotation = rotation; }
};

// A node that removes itself, for instance when its animation ends.
class Destroyable : public Component {
 public:
  virtual void Destroy() { Owner().Destroy(); }
};

class TweenUtil {
 public:
  // Hides the node after `interval`, shows it after another, for ever. The caller stops it.
  static Sequence& DoFlare(Node& node, float interval);
};

}  // namespace mirelune
