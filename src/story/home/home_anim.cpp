/*
 * Chooses between the intro and the lightning loop by a flag kept for the run. While the flag is
 * unset, OnCreate leaves the animation in place and OnAnimEnd later sets the flag, raises
 * HomeAnimEndEvent and starts the loop. Once it is set, OnCreate removes the animation and starts
 * the loop itself, without raising the event.
 */
#include "story/home/home_anim.h"

#include "engine/core/services.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/events/game_events.h"

namespace mirelune {
namespace {

struct IntroShown {
  bool isDisplayed = false;
};

}  // namespace

bool HomeAnim::IsDisplayed() { return PerRun<IntroShown>().isDisplayed; }

void HomeAnim::OnCreate() {
  animator = Owner().Need<Animation>();
  if (!IsDisplayed()) return;
  if (animator) animator->Remove();
  PlayLoopAnim();
}

void HomeAnim::OnAnimEnd() {
  // Set before the event goes out, so that a listener asking IsDisplayed already gets true.
  PerRun<IntroShown>().isDisplayed = true;
  GameEvents::Current().HomeAnimEndEvent.Raise();
  if (animator) animator->Remove();
  PlayLoopAnim();
}

void HomeAnim::PlayLoopAnim() {
  if (!lightning) return;
  Image& flash = *lightning;
  // One round takes 1 + 0.2 + 0.1 + 0.2 + 1.2 = 2.7 seconds and ends at full alpha, from which the
  // next slow dimming starts.
  NewSequence(*this)
      .Append(DoFade(flash, DimAlpha, 1))
      .Append(DoFade(flash, 1, 0.2f).SetEase(Ease::OutFlash))
      .Append(DoFade(flash, DimAlpha, 0.1f))
      .Append(DoFade(flash, 1, 0.2f).SetEase(Ease::OutFlash))
      .AppendInterval(1.2f)
      .SetLoops(Tween::Forever);
}

}  // namespace mirelune
