// The hint button: its free-hint badge, its price or video mark, and the glow and wiggle that
// draw the eye when the player has found nothing for a while.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

class HintButton final : public Component {
 public:
  Wired<Node> hintImage{"hintImage"};
  Wired<Image> light{"light"};
  Wired<Node> freeHint{"freeHint"};
  Wired<Text> freeHintText{"freeHintText"};
  Wired<Node> videoImage{"videoImage"};
  Wired<Node> coinContainer{"coinContainer"};
  int lastFreeHintCount = -1;
  bool isCoinGroupShow = true;

  void PlayAnim();
  void StopAnim();
  bool IsAnimating() const { return seq.Get() != nullptr; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Tween> seq;
};

}  // namespace mirelune
