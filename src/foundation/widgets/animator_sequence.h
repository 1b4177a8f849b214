// A looping picture-by-picture animation of an image.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace mirelune {

class Image;

class AnimatorSequence final : public Component {
 public:
  Wired<Image> image{"image"};
  std::vector<Sprite> sprites;
  bool playOnAwake = true;
  float fps = 0.02f;  // Seconds between frames.

  // Each picture in turn after one interval, for ever.
  Sequence& Play(float interval);
  void Stop(bool isDestroy);

 protected:
  void OnCreate() override;
  void OnDestroy() override { Stop(false); }

 private:
  Ref<Sequence> mainTween;
};

}  // namespace mirelune
