/*
 * Opens and ends two busy overlays, holding one reference to each for the run, so that a repeated
 * start leaves the open one alone and an end needs no handle from the caller. Both ends share one
 * helper that either destroys the dialog or closes it with its slide. The titled overlay also
 * measures its bar and strip when shown and moves the strip from those figures on every update.
 */
#include "foundation/dialogs/busy_dialogs.h"

#include "engine/core/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/time/timer.h"

namespace mirelune {
namespace {

// The busy dialogs now open, each read as none once destroyed with its scene.
struct Remembered {
  Ref<Dialog<>> loadingPanel;
  Ref<Dialog<>> levelTransition;
};

Remembered& Busy() { return PerRun<Remembered>(); }

// Clears the reference before the dialog goes, so a new start can open another while the old one
// still slides away. With nothing remembered, or a dialog already destroyed, it does nothing.
void End(Ref<Dialog<>>& remembered, bool atOnce) {
  Dialog<>* dialog = remembered;
  remembered = nullptr;
  if (!dialog) return;
  if (atOnce) {
    dialog->Owner().Destroy();
  } else {
    dialog->Close();
  }
}

constexpr float GoneDuration = 0.5f;
constexpr float GoneX = 1100;

}  // namespace

void LoadingDialog::StartLoading() {
  Ref<Dialog<>>& remembered = Busy().loadingPanel;
  if (remembered) return;
  remembered = DialogUtil::ShowDialog(TemplateName);
}

void LoadingDialog::EndLoading(bool atOnce) { End(Busy().loadingPanel, atOnce); }

void LoadingDialog::ShowDialog(float dismissTime, Action dismissCallback) {
  Dialog<>* dialog = DialogUtil::ShowDialog(TemplateName);
  if (!dialog) return;
  Timer::Schedule(
      dismissTime,
      [dialog, dismissCallback = std::move(dismissCallback)] { dialog->Close(dismissCallback); },
      *dialog);
}

void LevelTransitionDialog::StartLoading(const std::string& title) {
  Ref<Dialog<>>& remembered = Busy().levelTransition;
  if (remembered) return;
  LevelTransitionContext context;
  context.Title = title;
  remembered = DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void LevelTransitionDialog::EndLoading(bool atOnce) { End(Busy().levelTransition, atOnce); }

void LevelTransitionDialog::Show() {
  Dialog<>::Show();
  transitionStartTime = Time::Now(TimeKind::Real);
  progressBarWidth = progressBar ? progressBar->Width() : 0;
  progressWidth = progress ? 3 * progress->Width() : 0;
  // Half of each width is the distance between centres at which the two just stop overlapping. A
  // bar of 600 and a strip of 100 give a progressWidth of 300 and a limit of 300 + 150 = 450, so
  // the strip runs from -450 to 450.
  progressAnimWidth = progressBarWidth / 2 + progressWidth / 2;
  progressPosX = -progressAnimWidth;
  if (title) title->text = dialogContext.Title;
}

void LevelTransitionDialog::OnUpdate() {
  progressPosX += speed * Time::Delta();
  // Past the right limit the strip restarts at the left one, dropping any overshoot.
  if (progressPosX > progressAnimWidth) progressPosX = -progressAnimWidth;
  if (progress) progress->anchoredPosition.x = progressPosX;
}

void LevelTransitionDialog::PlayGoneAnim(Action onComplete) {
  const auto leave = [this, onComplete = std::move(onComplete)] {
    Sequence& gone = NewSequence(*this);
    if (title) {
      gone.Join(DoFade(*title, 0, GoneDuration));
      // The slide takes two thirds of the fade, about 0.33 of 0.5 seconds.
      gone.Join(DoAnchorPosX(title->Owner(), GoneX, GoneDuration / 1.5f).SetEase(Ease::InOutFlash));
    }
    if (progressBar) {
      if (FadeGroup* bar = progressBar->Need<FadeGroup>()) gone.Join(DoFade(*bar, 0, GoneDuration));
    }
    // An empty callback at the end keeps the sequence at its full length even when there is
    // neither title nor bar, so `onComplete` does not come early.
    gone.InsertCallback(GoneDuration, nullptr);
    gone.OnComplete(onComplete);
  };
  const auto shownFor = static_cast<float>(Time::Now(TimeKind::Real) - transitionStartTime);
  if (shownFor <= 0) {
    leave();
  } else {
    // A dialog up for 2 seconds waits 2 more before it starts to leave.
    Timer::Schedule(shownFor, leave, *this);
  }
}

}  // namespace mirelune
