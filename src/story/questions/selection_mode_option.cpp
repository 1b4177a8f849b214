/*
 * Plays out one pick: OnClick blocks the area's options, the cover opens, a mark appears on this
 * node, and after a delay the matching event is raised for the area to receive. Opening and
 * closing both go through MoveCover and differ only in the target scale.
 */
#include "story/questions/selection_mode_option.h"

#include "engine/tween/tweens.h"
#include "foundation/events/game_events.h"
#include "foundation/time/timer.h"
#include "story/questions/selection_mode_game_area.h"

namespace mirelune {

void SelectionModeOption::OnStart() {
  if (Button* own = button) own->onClick.Add(*this, [this] { OnClick(); });
  // The click area is made fully transparent but stays active.
  if (Image* area = Owner().Need<Image>(ClickRectName)) area->color.a = 0;
}

void SelectionModeOption::OnDestroy() {
  if (Button* own = button) own->onClick.Remove(*this);
}

void SelectionModeOption::OnClick() {
  if (IsBlocked) return;
  // One pick decides the play: the others take no taps from now on, so no second result comes.
  if (auto* area = Owner().GetInParents<SelectionModeGameArea>()) area->SetBlock(true);
  if (IsTheAnswer) {
    PlayCorrectAnim();
  } else {
    PlayWrongAnim();
  }
}

void SelectionModeOption::MoveCover(float scaleX, Action onComplete) {
  Image* cover = closeImg;
  // Without a cover the action still has to run, or a pick here would never be reported.
  if (!cover) {
    Run(onComplete);
    return;
  }
  DoScaleX(cover->Owner(), scaleX, CoverSeconds).OnComplete([onComplete = std::move(onComplete)] {
    Run(onComplete);
  });
}

void SelectionModeOption::PlayOpenAnim(Action onComplete) {
  // Open means squeezed to 0.16 of the width, so a strip of the cover stays visible.
  MoveCover(OpenScaleX, std::move(onComplete));
}

void SelectionModeOption::PlayCloseAnim(Action onComplete) { MoveCover(1, std::move(onComplete)); }

void SelectionModeOption::PlayCorrectAnim() {
  // The report comes about 0.4 s after the tap, 0.2 s for the cover and 0.2 s of delay. A wrong
  // pick takes about 1.2 s, which leaves its mark longer in view.
  PlayOpenAnim(Guard([this] {
    if (CorrectPrefab) Instantiate(CorrectPrefab, Owner());
    Timer::Schedule(
        CorrectReportDelay, [this] { GameEvents::Current().SelectionModeCorrect.Raise(*this); },
        *this);
  }));
}

void SelectionModeOption::PlayWrongAnim() {
  PlayOpenAnim(Guard([this] {
    if (WrongPrefab) Instantiate(WrongPrefab, Owner());
    Timer::Schedule(
        WrongReportDelay, [this] { GameEvents::Current().SelectionModeWrong.Raise(*this); }, *this);
  }));
}

}  // namespace mirelune
