// The rings that mark a found difference and the cross that marks a miss, drawn as they appear.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace mirelune {

// Fills a found mark's ring, quickly at first and then at once.
class CorrectAnim final : public Component {
 public:
  float speed = 1;

  void Stop();

 private:
  void OnStart() override;
  void OnUpdate() override;

  Wired<Image> image{"image"};
  float timeCounter = 0;
  bool started = false;
};

// Draws the two strokes of a miss, one after the other, and then takes the mark away.
class MarkWrong final : public Component {
 public:
  static constexpr float StrokeSeconds = 0.1f;
  static constexpr float LingerSeconds = 0.2f;

  Ref<Image> right;
  Ref<Image> left;

 private:
  void OnStart() override;
};

}  // namespace mirelune
