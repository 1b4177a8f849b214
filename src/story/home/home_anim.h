// The home screen's intro and the lightning over its title. The intro plays on the first visit of
// a run only; every visit then keeps the lightning flickering.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {

class Animation;
class Image;

class HomeAnim final : public Component {
 public:
  static constexpr float DimAlpha = 0.1f;

  Wired<Image> lightning{"lightning"};
  Ref<Animation> animator;

  // Whether the intro has played in this run.
  static bool IsDisplayed();

  // The intro's last moment: the controls may show now.
  void OnAnimEnd();
  void PlayLoopAnim();

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
