// Lights that sweep across their mask and rest, for as long as their node is shown, and arrows that
// light up one after another.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace mirelune {

class Image;

class BaseScanLight : public Component {
 public:
  float time = 0.6f;             // Seconds of one sweep.
  float interval = 2;            // Seconds of rest.
  bool isFirstInterval = false;  // Rest before the sweep rather than after.
  Wired<Node> maskRect{"maskRect"};
  Wired<Node> scanRect{"scanRect"};
  float originY = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // What follows the sweep before the rest; a plain light adds nothing.
  virtual void AfterSweep(Sequence&) {}
  virtual void BeforeStart() {}

 private:
  Ref<Sequence> _sequence;
};

// A scan light whose mask pulses twice after each sweep.
class ClueScanLight final : public BaseScanLight {
 public:
  static constexpr float PulseScale = 1.1f;
  static constexpr float PulseSeconds = 0.2f;
  static constexpr float PulseRest = 0.1f;

 protected:
  void AfterSweep(Sequence& sequence) override;
  void BeforeStart() override;
};

class ArrowAnimation final : public Component {
 public:
  float tiemr = 0.3f;  // Seconds a step.
  std::vector<Ref<Image>> arr;
  int index = 0;
  float darkAlpha = 0.5f;

 protected:
  void OnStart() override;
};

}  // namespace mirelune
