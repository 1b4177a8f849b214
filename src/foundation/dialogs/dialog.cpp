#include "foundation/dialogs/dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/scenes/screen_helper.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"

namespace mirelune {
namespace {

// The run's stack of open dialogs. Entries of dialogs destroyed with their scene read as empty and
// are dropped when they reach the top.
struct DialogStack {
  std::vector<Ref<Dialog<>>> dialogs;
  // Dialogs that have started to close and are still on the screen.
  std::vector<Ref<Dialog<>>> leaving;

  void DropDeadTop() {
    while (!dialogs.empty() && !dialogs.back()) dialogs.pop_back();
  }
};

DialogStack& Stack() { return PerRun<DialogStack>(); }

}  // namespace

void Dialog<>::OnCreate() { ScreenHelper::HighlyAdapted(*this); }

float Dialog<>::CalculateMoveHeight() {
  if (std::abs(moveHeight) < 0.1f) {
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const float canvasHeight = canvas ? ScreenSize::GetHeight(*canvas) : 0;
    const float panelHeight = panel ? panel->Height() : 0;
    moveHeight = panelHeight * 0.5f + canvasHeight * 0.5f + SlideMargin;
  }
  return moveHeight;
}

void Dialog<>::Show(Action onComplete, float delay) {
  SoundManager::ClickSound();
  if (Canvas* canvas = Owner().Need<Canvas>()) canvas->sortingLayer = SortingLayer::Dialog;
  Stack().dialogs.emplace_back(*this);
  if (background) background->color.a = 0;
  if (IsWithAnim && panel) panel->anchoredPosition.y -= CalculateMoveHeight();
  if (delay <= 0) {
    SlideUp(std::move(onComplete));
  } else {
    Timer::ScheduleRealtime(
        delay, [this, onComplete] { SlideUp(onComplete); }, *this);
  }
}

void Dialog<>::SlideUp(Action onComplete) {
  if (closing) return;
  ShowLinkButton(true);
  Sequence& slide = NewSequence(*this);
  if (background) slide.Join(DoFade(*background, GetBackgroundAlpha(), FadeSeconds));
  if (IsWithAnim && panel) {
    slide.Join(
        DoAnchorPosY(*panel, panel->anchoredPosition.y + CalculateMoveHeight(), SlideUpSeconds)
            .SetEase(Ease::OutBack));
  }
  slide.SetRealtime().OnComplete(std::move(onComplete));
  showing = slide;
}

Tween& Dialog<>::SlideDown() {
  if (Tween* show = showing) show->Kill();
  Sequence& slide = NewSequence(*this);
  if (background) slide.Join(DoFade(*background, 0, FadeSeconds));
  if (IsWithAnim && panel) {
    slide.Join(
        DoAnchorPosY(*panel, panel->anchoredPosition.y - CalculateMoveHeight(), SlideDownSeconds)
            .SetEase(Ease::InBack));
  }
  // The slide lasts as long as the fade, with or without a background to fade.
  if (!background) slide.InsertCallback(FadeSeconds, nullptr);
  slide.SetRealtime();
  return slide;
}

void Dialog<>::Close(Action onComplete) {
  if (closing) return;
  closing = true;
  std::vector<Ref<Dialog<>>>& dialogs = Stack().dialogs;
  for (std::size_t i = dialogs.size(); i-- > 0;) {
    if (dialogs[i].Get() != this) continue;
    dialogs.resize(i);
    break;
  }
  Stack().leaving.emplace_back(*this);
  SoundManager::ClickSound();
  // A cover over the whole dialog takes the taps, so nothing in it answers while it leaves.
  Owner().AddChild("ClosingCover").Fill().Add<HitArea>();
  SlideDown().OnComplete([this, onComplete = std::move(onComplete)] {
    ShowLinkButton(false);
    Run(onComplete);
    Owner().Destroy();
  });
}

void Dialog<>::PlayCloseAnim(Action onComplete) { SlideDown().OnComplete(std::move(onComplete)); }

void Dialog<>::ShowLinkButton(bool pressed) {
  if (DialogLinkButton* button = dialogLinkButton) button->ChangeBtnBg(pressed);
}

bool Dialog<>::TryCloseDialog() {
  DialogStack& stack = Stack();
  stack.DropDeadTop();
  if (stack.dialogs.empty()) return false;
  Dialog<>& top = *stack.dialogs.back();
  if (top.HandleBackEvent()) return true;
  const std::size_t place = stack.dialogs.size() - 1;
  stack.dialogs.pop_back();
  top.Close();
  // A dialog that plays something of its own before it closes is still up: it keeps its place,
  // so that the next back key reaches it and not what lies beneath.
  if (top.IsAlive() && !top.closing) {
    std::vector<Ref<Dialog<>>>& dialogs = Stack().dialogs;
    dialogs.insert(dialogs.begin() + static_cast<std::ptrdiff_t>(std::min(place, dialogs.size())),
                   Ref<Dialog<>>(top));
  }
  return true;
}

bool Dialog<>::IsAnyLeaving() {
  std::vector<Ref<Dialog<>>>& leaving = Stack().leaving;
  std::erase_if(leaving, [](const Ref<Dialog<>>& dialog) { return !dialog; });
  return std::ranges::any_of(leaving,
                             [](const Ref<Dialog<>>& dialog) { return dialog->Owner().IsShown(); });
}

bool Dialog<>::GamePausedByDialog() {
  DialogStack& stack = Stack();
  stack.DropDeadTop();
  return !stack.dialogs.empty() && stack.dialogs.back()->ShouldPauseGame();
}

bool Dialog<>::HasDialogShowing() { return !Stack().dialogs.empty(); }

void Dialog<>::ClearAllDialogs() { Stack().dialogs.clear(); }

Dialog<>* Dialog<>::Top() {
  DialogStack& stack = Stack();
  stack.DropDeadTop();
  return stack.dialogs.empty() ? nullptr : stack.dialogs.back().Get();
}

std::vector<Dialog<>*> Dialog<>::Stacked() {
  std::vector<Dialog<>*> live;
  for (const Ref<Dialog<>>& dialog : Stack().dialogs) {
    if (dialog) live.push_back(dialog.Get());
  }
  return live;
}

void DialogLinkButton::OnCreate() {
  if (btnBg) normalSprite = btnBg->sprite;
  isAvailable = normalSprite && pressedSprite;
}

void DialogLinkButton::ChangeBtnBg(bool pressed) {
  if (!isAvailable || !btnBg) return;
  btnBg->sprite = pressed ? pressedSprite : normalSprite;
}

}  // namespace mirelune
