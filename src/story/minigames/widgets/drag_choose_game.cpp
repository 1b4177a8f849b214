/*
 * Lets the player answer by dragging a copy of an option onto a target, while the option itself
 * stays put. A press puts the shared optionItem over the pressed option and arms the drag; moves
 * carry the copy, and the release tests it against the target and hides it. dragArmed links these
 * steps, so events without an accepted press do nothing.
 */
#include "story/minigames/widgets/drag_choose_game.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/ui/image.h"

namespace mirelune {

void DragChooseOption::OnAttach() {
  img = Owner().Need<Image>();
  if (img) img->takesHits = true;
}

const Sprite* DragChooseOption::sprite() const { return img ? &img->sprite : nullptr; }

void DragChooseOption::OnPointerDown(const PointerEvent& event) {
  Run(onPointerDown, *this, event);
}

void DragChooseOption::OnPointerUp(const PointerEvent& event) { Run(onPointerUp, *this, event); }

void DragChooseGame::Init(Action onFinish) {
  finishCallback = std::move(onFinish);
  for (const Ref<DragChooseOption>& option : options) {
    if (!option) continue;
    option->onPointerDown = Guard([this](DragChooseOption& pressed, const PointerEvent& event) {
      OnPointerDown(pressed, event);
    });
    option->onPointerUp =
        Guard([this](DragChooseOption&, const PointerEvent& event) { OnPointerUp(event); });
  }
}

void DragChooseGame::OnPointerUp(const PointerEvent& event) {
  // Handles a press that never became a drag by hiding the copy. During a drag, OnEndDrag does the
  // clearing up.
  if (event.dragging || !dragArmed) return;
  dragArmed = false;
  if (optionItem) optionItem->Owner().SetActive(false);
}

void DragChooseGame::OnPointerDown(DragChooseOption& option, const PointerEvent& event) {
  // Disarmed before the checks, so a press refused by the lock can't go on with an earlier drag.
  dragArmed = false;
  if (locked || !optionItem) return;
  operationOption = option;
  dragArmed = true;
  Node& copy = optionItem->Owner();
  if (const Sprite* picture = option.sprite()) optionItem->sprite = *picture;
  // The one copy serves all options, so it is resized to suit each new picture.
  optionItem->SetNativeSize();
  copy.SetActive(true);
  copy.SetWorldPosition(option.Owner().WorldPosition());
  // Taken after the copy has moved onto the option; measured earlier, it would hold the distance
  // to the copy's last position.
  startDragOffset = Camera::Main().ScreenToWorld(event.position) - copy.WorldPosition();
}

void DragChooseGame::OnDrag(const PointerEvent& event) {
  if (!dragArmed || !operationOption || !optionItem) return;
  optionItem->Owner().SetWorldPosition(Camera::Main().ScreenToWorld(event.position) -
                                       startDragOffset);
}

void DragChooseGame::OnEndDrag(const PointerEvent&) {
  if (!dragArmed || !operationOption || !optionItem) return;
  dragArmed = false;
  Node& copy = optionItem->Owner();
  // Both bounds are measured in root's space so they can be compared. A drop that misses the
  // target counts as no answer, neither right nor wrong.
  if (root && target && copy.BoundsRelativeTo(*root).Intersects(target->BoundsRelativeTo(*root))) {
    const auto found = std::find_if(options.begin(), options.end(), [&](const auto& option) {
      return option.Get() == operationOption.Get();
    });
    // The option's place in the list is its identity: with answer 2, the third option is the right
    // one.
    CheckAnswer(*operationOption, found - options.begin() == answer);
  }
  copy.SetActive(false);
}

void DragChooseGame::CheckAnswer(DragChooseOption&, bool isCorrect) {
  if (isCorrect) {
    MatchCorrect();
  } else {
    MatchWrong();
  }
}

void DragChooseGame::MatchCorrect() {
  // The finish callback runs before the option shows its own response, so the callback must not
  // rely on that having happened.
  Run(finishCallback);
  if (operationOption) operationOption->MatchCorrect();
}

void DragChooseGame::MatchWrong() {
  if (operationOption) operationOption->MatchWrong();
}

}  // namespace mirelune
