// The hint button: its free-hint badge, its price or video mark, and the glow and wiggle that
// draw the eye when the player has found nothing for a while.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

class HintButton final : public Component {
 public:
  Wired<Node> hintImage;
  Wired<Image> light;
  Wired<Node> freeHint;
  Wired<Text> freeHintText;
  Wired<Node> videoImage;
  Wired<Node> coinContainer;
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
