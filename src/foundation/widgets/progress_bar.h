// A bar whose length tweens between its shortest and its longest as its value goes from 0 to 1.
// A bar whose pivot lies higher than it lies across grows upwards; any other grows sideways.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace mirelune {

struct ProgressPlusData {
  float value = 0;  // From 0 to 1.
  float duration = 1;
  bool isWithAnimation = false;
  Action onComplete;
};

class ProgressBar final : public Component {
 public:
  Wired<Node> progressImg{"progressImg"};
  float progressMinSize = 0;
  float progressMaxSize = 0;

  // A change still running is completed first, its completion included.
  void SetValue(const ProgressPlusData& data);

 private:
  Ref<Tween> progressTween;
};

}  // namespace mirelune
