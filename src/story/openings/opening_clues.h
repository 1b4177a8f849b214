// A decoration of an opening that pops, shakes or spins in after a delay and fades as the opening
// leaves.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {
class Image;
}

namespace mirelune::story {

enum class OpeningClueAnim { Scale = 0, Shake = 1, Scale_Shake = 2, Rotate = 3, Telescope = 4 };

class OpeningClues final : public Component {
 public:
  static constexpr float StartTurn = 120;  // Degrees a spinning decoration starts turned by.

  float showDelay = 3;
  OpeningClueAnim anim = OpeningClueAnim::Scale;
  bool isWithOutAnim = false;  // Slides off the screen as the opening leaves.
  float autoFadeDelay = 0;     // 0: no fading by itself.
  float rotateSpeed = 900;     // Degrees a second.
  float finalAngle = 360;

  Wired<Image> image{"image"};
  Wired<Node> rectTransform{"rectTransform"};
  int rotationState = -1;  // -1 idle, 0 spinning, 2 done.
  float tmpAngle = 0;
  bool isPlayingOutAnim = false;

  void PlayInAnim();
  void AnimScale();
  void AnimShake();
  void AnimScaleAndShake();
  void AnimRotate();
  void OnOpeningOut();
  void OutAnim();
  void FadeOutAuto();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace mirelune::story
