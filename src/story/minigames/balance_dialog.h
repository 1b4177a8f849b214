// The balance: weights are laid on the left pan until it carries exactly what the right pan
// does; the beam tilts with every change, and too much sends every weight back.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Tween;

// One weight.
class BalanceCell final : public Component {
 public:
  int weight = 0;
  Wired<Node> rect{"rect"};  // Its bounds count in the drop test.
  Vec2 sourcePos;
  Ref<Node> sourceParent;

  void Init();
  bool Intersects(const Node& root, const Rect& bounds) const;
  // Back to its place on the table.
  void Reset();
};

class BalanceDialog final : public CMiniGameDialog, public DragHandler {
 public:
  static constexpr int ratio = 10;
  static constexpr int targetWeight = 200;
  static constexpr int sourceRotation = -20;
  static constexpr float SecondsPerDegree = 0.1f;

  Wired<Node> root{"root"};
  Wired<Node> pole{"pole"};
  Wired<Node> leftPan{"leftPan"};
  Wired<Node> rightPan{"rightPan"};
  WiredList<BalanceCell> balanceCells{"balanceCells"};
  Vec2 startDragOffset;
  Ref<BalanceCell> operationCell;
  Ref<Tween> finishTween;
  std::vector<Ref<BalanceCell>> currentCells;
  int totalWeight = 0;
  int rotation = sourceRotation;

  void ReadyPlay() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void BalanceAnimation(int angle, Action onComplete);
  void CheckFinish();
  void Reset();

 protected:
  void OnDestroy() override;

 private:
  void LevelPans();
};

}  // namespace mirelune
