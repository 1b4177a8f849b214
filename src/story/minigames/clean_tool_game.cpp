/*
 * Drags a copy of a pressed tool and tests where it is dropped, for both cleaning games. A press
 * arms the copy, a drag moves it, and the drop compares its bounds with the target's before
 * passing the tool's index to ToolDropped. The two dialogs supply the target and decide what an
 * index means: the right one finishes the game, another shows its effect. Effects are matched to
 * tools by position, so the options and effects lists must keep the same order.
 */
#include "story/minigames/clean_tool_game.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

void CleanToolDialog::PressTool(int index, const Node& tool, const Sprite* picture,
                                const PointerEvent& event) {
  if (dialogContext.isMatched || !optionItem || dragging) return;
  operationIndex = index;
  armed = true;
  Node& copy = optionItem->Owner();
  if (picture) optionItem->sprite = *picture;
  // The size follows the picture, so it is set after the picture has been exchanged.
  optionItem->SetNativeSize();
  copy.SetActive(true);
  copy.SetAsLastSibling();
  copy.SetWorldPosition(tool.WorldPosition());
  // Measured after the copy has taken the tool's place, so the copy keeps its distance from the
  // pointer and doesn't jump when the drag starts.
  startDragOffset = Camera::Main().ScreenToWorld(event.position) - copy.WorldPosition();
}

void CleanToolDialog::ReleaseTool(const PointerEvent& event) {
  // Releasing the pointer at the end of a drag is left to OnEndDrag, which still needs the copy
  // and its armed state.
  if (event.dragging || dragging || !armed) return;
  armed = false;
  if (optionItem) optionItem->Owner().SetActive(false);
}

void CleanToolDialog::OnBeginDrag(const PointerEvent& event) {
  if (!armed) return;
  dragging = true;
  OnDrag(event);
}

void CleanToolDialog::OnDrag(const PointerEvent& event) {
  if (!dragging || !optionItem) return;
  optionItem->Owner().SetWorldPosition(Camera::Main().ScreenToWorld(event.position) -
                                       startDragOffset);
}

void CleanToolDialog::OnEndDrag(const PointerEvent& event) {
  if (!dragging || !optionItem) return;
  // Moves the copy to the final pointer position before the test; it must come before dragging is
  // cleared, since OnDrag does nothing without it.
  OnDrag(event);
  dragging = false;
  armed = false;
  Node& copy = optionItem->Owner();
  const Node* target = Target();
  // Copy and target may have different parents, so both bounds are taken in root's space. Touching
  // bounds are enough: the pointer itself need not be over the target.
  const bool hit = root && target && !dialogContext.isMatched &&
                   copy.BoundsRelativeTo(*root).Intersects(target->BoundsRelativeTo(*root));
  copy.SetActive(false);
  if (hit) ToolDropped(operationIndex);
}

// Compares addresses, so it finds this very option and not an equal one. An option that isn't in
// the list gives -1, which ToolDropped matches to neither the right tool nor an effect.
template <class List, class Option>
int IndexOf(const List& options, const Option& option) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const auto& each) { return each.Get() == &option; });
  return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

void CleanBaseballDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  for (const Ref<DragChooseOption>& option : options) {
    if (!option) continue;
    option->onPointerDown = Guard([this](DragChooseOption& pressed, const PointerEvent& event) {
      OnPointerDown(pressed, event);
    });
    option->onPointerUp =
        Guard([this](DragChooseOption&, const PointerEvent& event) { ReleaseTool(event); });
  }
}

void CleanBaseballDialog::OnPointerDown(DragChooseOption& option, const PointerEvent& event) {
  operationOption = option;
  PressTool(IndexOf(options, option), option.Owner(), option.sprite(), event);
}

// The right tool is tested first, so its own entry in effects is not shown here. Other effects
// stay visible until Complete hides them.
void CleanBaseballDialog::ToolDropped(int index) {
  if (index == RightTool) {
    GameFinish();
  } else if (index >= 0 && index < static_cast<int>(effects.size()) && effects[index]) {
    effects[index]->Owner().SetActive(true);
  }
}

void CleanBaseballDialog::Complete() {
  CMiniGameDialog::Complete();
  for (const Ref<Image>& effect : effects) {
    if (effect) effect->Owner().SetActive(false);
  }
}

void CleanBearOption::OnAttach() {
  img = Owner().Need<Image>();
  // The image has to take hits for presses to reach this option.
  if (img) img->takesHits = true;
}

// Points into the image rather than at a copy; PressTool copies the sprite straight away and
// doesn't keep the pointer.
const Sprite* CleanBearOption::sprite() const { return img ? &img->sprite : nullptr; }

void CleanBearDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  for (const Ref<CleanBearOption>& option : options) {
    if (!option) continue;
    option->onPointerDown = Guard([this](CleanBearOption& pressed, const PointerEvent& event) {
      OnPointerDown(pressed, event);
    });
    option->onPointerUp = Guard([this](const PointerEvent& event) { ReleaseTool(event); });
  }
}

void CleanBearDialog::OnPointerDown(CleanBearOption& option, const PointerEvent& event) {
  operationOption = option;
  PressTool(IndexOf(options, option), option.Owner(), option.sprite(), event);
}

void CleanBearDialog::ToolDropped(int index) {
  if (index == RightTool) {
    GameFinish();
  } else if (index >= 0 && index < static_cast<int>(effects.size()) && effects[index]) {
    Node& effect = *effects[index];
    effect.SetActive(true);
    // The shake is sideways only, and it plays again each time the same wrong tool is dropped.
    MiniGameMotion::Play(
        DoShakeAnchorPos(effect, ShakeSeconds,
                         {.strength = {80, 0}, .vibrato = 100, .randomness = 90, .fadeOut = true}));
  }
}

}  // namespace mirelune
