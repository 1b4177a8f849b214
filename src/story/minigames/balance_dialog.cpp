/*
 * Runs a weighing puzzle: weights dropped on the left pan add up to totalWeight, and the beam
 * tilts by its difference from targetWeight. ReadyPlay records each weight's home and empties the
 * pan. When a drag ends, the total is updated and a tilt starts; CheckFinish runs as that tilt
 * completes and finishes the game, sends the weights back or waits for more. currentCells and
 * totalWeight describe the same pan and must change together.
 */
#include "story/minigames/balance_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

// Must run while the weight is still at home, because Reset returns it to what is stored here.
void BalanceCell::Init() {
  sourcePos = Owner().LocalPosition();
  sourceParent = Owner().Parent();
}

// Any overlap is enough. The bounds passed in must be relative to the same root, or the two boxes
// cannot be compared.
bool BalanceCell::Intersects(const Node& root, const Rect& bounds) const {
  const Node& box = rect ? *rect : Owner();
  return box.BoundsRelativeTo(root).Intersects(bounds);
}

void BalanceCell::Reset() {
  // The parent goes back first because sourcePos is local to it.
  if (sourceParent) Owner().SetParent(*sourceParent, false);
  Owner().SetLocalPosition(sourcePos);
}

void BalanceDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  for (const Ref<BalanceCell>& cell : balanceCells) {
    if (cell) cell->Init();
  }
  currentCells.clear();
  totalWeight = 0;
}

void BalanceDialog::OnBeginDrag(const PointerEvent& event) {
  // Cleared first, so that a press on no weight, or after the match, leaves the later drag events
  // with nothing to move.
  operationCell = nullptr;
  if (dialogContext.isMatched || !event.underPointer) return;
  BalanceCell* cell = event.underPointer->GetInParents<BalanceCell>();
  if (!cell) return;
  operationCell = *cell;
  Node& weight = cell->Owner();
  // Keeps the weight from jumping to the pointer: pressed at x 2.5 with its origin at 2, the
  // offset is 0.5, and a pointer at 4 puts it at 3.5.
  startDragOffset = Camera::Main().ScreenToWorld(event.pressPosition) - weight.WorldPosition();
  if (panel) weight.SetParent(*panel);
  OnDrag(event);
}

void BalanceDialog::OnDrag(const PointerEvent& event) {
  if (!operationCell) return;
  operationCell->Owner().SetWorldPosition(Camera::Main().ScreenToWorld(event.position) -
                                          startDragOffset);
}

void BalanceDialog::OnEndDrag(const PointerEvent& event) {
  if (!operationCell) return;
  OnDrag(event);
  BalanceCell& cell = *operationCell;
  operationCell = nullptr;
  // Tells whether the weight is already counted, so a second drop on the pan does not add it twice
  // and a drop elsewhere subtracts only what was added.
  const auto found = std::find_if(currentCells.begin(), currentCells.end(),
                                  [&](const auto& each) { return each.Get() == &cell; });
  if (root && leftPan && cell.Intersects(*root, leftPan->BoundsRelativeTo(*root))) {
    cell.Owner().SetParent(*leftPan);
    if (found == currentCells.end()) {
      totalWeight += cell.weight;
      currentCells.emplace_back(cell);
    }
  } else {
    cell.Reset();
    if (found != currentCells.end()) {
      totalWeight -= cell.weight;
      currentCells.erase(found);
    }
  }
  // With a target of 10, a total of 6 and a ratio of 2 the angle is -2; a matching total gives 0.
  BalanceAnimation((totalWeight - targetWeight) / ratio, Guard([this] { CheckFinish(); }));
}

void BalanceDialog::LevelPans() {
  if (leftPan) leftPan->rotation = {};
  if (rightPan) rightPan->rotation = {};
  // A pan hangs from the beam, so it cancels the beam's turn to stay level.
  const float beam = pole ? pole->rotation.z : 0;
  // Only a pan inside the beam's node inherits its turn: with the beam at 6, the pan gets -6.
  if (leftPan && leftPan->IsWithin(*pole)) leftPan->rotation.z = -beam;
  if (rightPan && rightPan->IsWithin(*pole)) rightPan->rotation.z = -beam;
}

void BalanceDialog::BalanceAnimation(int angle, Action onComplete) {
  // Measured before rotation is overwritten: a turn from -3 to 2 takes 5 times SecondsPerDegree.
  const float duration = static_cast<float>(std::abs(rotation - angle)) * SecondsPerDegree;
  // Set before the running tilt is completed, since its callback can come back into this method
  // through CheckFinish and Reset; the comparison below detects that.
  rotation = angle;
  if (finishTween) finishTween->Complete();
  // The tilt just completed may have sent every weight back; its own tilt then stands.
  if (rotation != angle) return;
  // Without a beam there is nothing to turn, but the result must still be checked.
  if (!pole) {
    Run(onComplete);
    return;
  }
  Sequence& sequence = MiniGameMotion::NewSequence(Owner());
  sequence.Append(DoTurnTo(*pole, static_cast<float>(angle), duration))
      .OnUpdate(Guard([this] { LevelPans(); }))
      .OnComplete(Guard([this, onComplete = std::move(onComplete)] {
        LevelPans();
        Run(onComplete);
      }));
  finishTween = sequence;
}

void BalanceDialog::CheckFinish() {
  // With a target of 10, a total of 10 wins, 12 sends every weight back and 6 waits for more.
  if (totalWeight == targetWeight) {
    GameFinish();
  } else if (totalWeight > targetWeight) {
    Reset();
  }
}

void BalanceDialog::Reset() {
  // The total is cleared before the tilt starts, because starting it completes any running one,
  // whose check would otherwise still see too much weight and reset again.
  totalWeight = 0;
  currentCells.clear();
  BalanceAnimation(sourceRotation, nullptr);
  for (const Ref<BalanceCell>& cell : balanceCells) {
    if (cell) cell->Reset();
  }
}

void BalanceDialog::OnDestroy() {
  if (finishTween) finishTween->Kill();
}

}  // namespace mirelune
