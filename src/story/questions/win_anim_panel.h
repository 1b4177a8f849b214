// The little shows of a question play: the cheering crowd that rises on a win, the correct mark
// that draws its own ring, and the "ready, go" between the story and the question pictures.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"

namespace mirelune {

class WinAnimPanel final : public Component {
 public:
  static constexpr float FrameSeconds = 0.1f;

  // Set by the template.
  Wired<Node> proivt{"proivt"};  // What the controller slides in and out.
  WiredList<Image> mans{"mans"};
  std::vector<Sprite> mansSprite;  // The three pictures each figure cycles through.

  std::vector<int> initalIndex;
  float timer = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

class NewModeCorrectAnim final : public Component {
 public:
  static constexpr float LightInSeconds = 1;
  static constexpr float LightStays = 0.5f;
  static constexpr float LightOutSeconds = 0.1f;

  // Set by the template.
  Wired<Image> circleImg{"circleImg"};  // Filled radially.
  Wired<Image> light{"light"};
  float speed = 1;

  bool isStart = false;
  float timeCounter = 0;

  void Play();
  void Stop();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

// Shows "ready" and then "go" over the three seconds that the question picture waits.
class ReadyGoAnim final : public Component {
 public:
  static constexpr float GoAt = 1.6f;
  static constexpr float PopSeconds = 0.35f;

  // Set by the template.
  Wired<Node> ready{"ready"};
  Wired<Node> go{"go"};

 private:
  void OnStart() override;
};

}  // namespace mirelune
