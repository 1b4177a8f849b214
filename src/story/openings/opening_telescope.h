// The telescope of an opening: its lens glides onto a far-off place and then widens until the
// whole screen is seen through it.
#pragma once

#include "engine/scene/templates.h"

namespace mirelune::story {

class OpeningTelescope final : public Component {
 public:
  static constexpr float LensWorldSize = 6;  // The lens's width at scale 1, in world units.

  Wired<Node> telescope{"telescope"};
  Wired<Node> target{"target"};  // Where the lens comes to rest.

  // Made at the top of the scene; nothing happens when the template makes no telescope.
  static void Show(const Template& source, Action onComplete);
  void PlayAnim(Action onComplete);
  // The scale at which the lens covers the camera's larger extent.
  static float CoverScale();
};

}  // namespace mirelune::story
