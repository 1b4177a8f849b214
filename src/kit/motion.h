// Small motions that draw the eye, for pieces that ask to be tapped.
#pragma once

#include "engine/scene/node.h"

namespace mirelune::kit {

// Moves its node back and forth along `travel` from where the template put it, for ever, on
// real time, while the node is shown.
class Bob final : public Component {
 public:
  Vec2 travel{0, 24};
  float seconds = 0.45f;  // One way.

 protected:
  void OnCreate() override { home = Owner().anchoredPosition; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 home;
};

}  // namespace mirelune::kit
