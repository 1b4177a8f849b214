// Draws its image in, as a pen would ring a choice, each time it is shown.
#pragma once

#include "engine/scene/component.h"

namespace mirelune::story {

class DrawnMark final : public Component {
 public:
  static constexpr float Seconds = 0.4f;

 protected:
  void OnEnable() override;
};

}  // namespace mirelune::story
