/*
 * Holds back the verdict on a dropped shoe until a scanner bar has swept down and back.
 * CheckAnswer starts the sweep, and its end either fills the shoe's mark and then reports the
 * match, or flashes the wrong sign.
 */
#include "story/minigames/find_shoeprints_dialog.h"

#include "engine/ui/image.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {

void FindShoeprintsOption::MatchCorrect(Action onComplete) {
  // Without a mark the callback still runs, or the match would never be reported.
  if (!markImg) {
    Run(onComplete);
    return;
  }
  markImg->fillAmount = 0;
  markImg->Owner().SetActive(true);
  MiniGameMotion::NewSequence(Owner())
      .Append(DoFillAmount(*markImg, 1, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback(std::move(onComplete));
}

void FindShoeprintsGame::Init(Action onFinish) {
  DragChooseGame::Init(std::move(onFinish));
  if (scanLine) scanLine->SetActive(false);
}

void FindShoeprintsGame::CheckAnswer(DragChooseOption& option, bool isCorrect) {
  // Held as a Ref and tested after the sweep, since the shoe may be gone by then.
  Ref<DragChooseOption> shoe = option;
  ScanAnimation(Guard([this, shoe, isCorrect] {
    if (!isCorrect) {
      MatchWrong();
    } else if (shoe) {
      shoe->MatchCorrect(Guard([this] { MatchCorrect(); }));
    }
  }));
}

void FindShoeprintsGame::ChangeUp() {
  if (!scanLine) return;
  Node& bar = *scanLine;
  bar.anchorMin = bar.anchorMax = bar.pivot = anchor::Top;
  bar.anchoredPosition = {bar.anchoredPosition.x, -offset};
}

void FindShoeprintsGame::ScanAnimation(Action onComplete) {
  if (!scanLine) {
    Run(onComplete);
    return;
  }
  ChangeUp();
  locked = true;
  Node& bar = *scanLine;
  bar.SetActive(true);
  if (mainTween) mainTween->Kill();
  Sequence& sequence = MiniGameMotion::NewSequence(Owner());
  // The bar runs from -20 to -620 and back, 2 seconds each way, so the answer comes after 4.
  sequence
      .Append(DoAnchorPosY(bar, -offset - moveHeight, SweepSeconds)
                  .SetEase(Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo))
      .OnComplete(Guard([this, onComplete = std::move(onComplete)] {
        // The callback runs while locked is still set; the lock is lifted last, once the bar is
        // hidden.
        Run(onComplete);
        if (scanLine) scanLine->SetActive(false);
        locked = false;
      }));
  mainTween = sequence;
}

void FindShoeprintsGame::MatchWrong() {
  DragChooseGame::MatchWrong();
  WrongAnim();
}

void FindShoeprintsGame::WrongAnim() {
  if (!wrongImg) return;
  wrongImg->Owner().SetActive(true);
  wrongImg->color.a = 0;
  // Four legs of 0.25 seconds show the sign twice and leave it at alpha 0.
  MiniGameMotion::Play(DoFade(*wrongImg, 1, 0.25f).SetLoops(4, LoopType::Yoyo));
}

void FindShoeprintsGame::OnDestroy() {
  if (mainTween) mainTween->Kill();
}

void FindShoeprintsDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (findShoeprintsGame) findShoeprintsGame->Init(Guard([this] { GameFinish(); }));
}

}  // namespace mirelune
