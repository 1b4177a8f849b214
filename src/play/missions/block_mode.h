// Jinx's thrown blocks in a battle level: an arm throws one onto the pictures, where it covers
// a spot for five seconds or until it is tapped away.
#pragma once

#include <vector>

#include "engine/core/tasks.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/missions/special_level_controller.h"

namespace mirelune {

class BlockItem final : public Component, public ClickHandler {
 public:
  static constexpr float Lifetime = 5;
  static constexpr float HitAlpha = 0.1f;

  Wired<Text> countDownTxt{"countDownTxt"};
  Wired<FadeGroup> canvasGroup{"canvasGroup"};
  std::vector<Vec2> localPostions;
  Wired<Image> image{"image"};
  float duration = Lifetime;
  int idx = 0;
  bool isCrush = false;

  void Init(Sprite sprite, int kind);
  void Crush(Sprite sprite);
  void OnClickBlock();
  void OnPointerClick(const PointerEvent&) override { OnClickBlock(); }

 private:
  void CountDown();

  Ref<Tween> fadeTween;
  Ref<Task> countDown;
};

class BlockMode final : public SpecialEventPerformer {
 public:
  Wired<BlockItem> blockItem{"blockItem"};
  Wired<Node> arm{"arm"}, hand{"hand"};
  std::vector<Sprite> blockSprite, blockCrushSprite;
  int blockIdx = 0;

  void Throw();
  Vec2 GetRandomTarget() const;
  void ArmExit();
  int GetRandomIdx() const;

 private:
  void OnStart() override;
};

}  // namespace mirelune
