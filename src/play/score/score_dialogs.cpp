/*
 * Carries a scored play from its outcome to the next screen. The fail and below-standard dialogs
 * only offer ways out, while the result page takes the LevelRecorder through its context and runs
 * a chain after Next: the page fades, the stars are collected, the chapter bar fills, a guide or
 * unlock notice may step in, the bar slides back and OnNext picks the destination. The links are
 * callbacks, so a step that neither calls the next nor leaves the scene stops the chain. Where a
 * widget is missing, the code goes straight on to a later step.
 */
#include "play/score/score_dialogs.h"

#include <fmt/format.h>

#include <cmath>

#include "catalog/counters/coin_group.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/animated_button.h"
#include "play/play_services.h"
#include "play/results/win_stars.h"
#include "play/score/score_ports.h"

namespace mirelune {

// The failed play.

void GameFailDialog::ShowDialog() { DialogUtil::ShowDialog(TemplateName); }

void GameFailDialog::Show() {
  Dialog::Show();
  if (Text* title = levelTxt) {
    title->text = fmt::format("LEVEL {}", LevelManager::Instance().CurrentLevel());
  }
}

void GameFailDialog::OnRetryClickEvent() {
  SoundManager::ClickSound();
  // Captures nothing and reads the current chapter and level when it runs, so it does not depend
  // on this dialog still being open.
  const auto retry = [] {
    LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
  };
  AnimatedButton* button = retryBtn;
  const Vec2 at = button ? button->Owner().WorldPosition() : Vec2{};
  // With an energy group the restart is handed over as its callback; without one the level
  // restarts at once.
  if (EnergyGroup* hearts = energyGroup) {
    hearts->ConsumeEnergy(at, retry, false);
  } else {
    retry();
  }
}

void GameFailDialog::OnCloseEvent() { SceneNavigator::GotoLevelList(); }

bool GameFailDialog::HandleBackEvent() {
  OnCloseEvent();
  return true;
}

// The chapter below its standard.

void NoReachStandardDialog::ShowDialog() {
  DialogUtil::ShowDialogWithContext(TemplateName, NoReachStandardDialogContext());
}

void NoReachStandardDialog::Show() {
  Dialog::Show();
  if (ChapterProgressBar* bar = chapterProgressBar) {
    bar->Init(LevelManager::Instance().CurrentChapter());
  }
}

void NoReachStandardDialog::OnCloseClick() {
  SoundManager::ClickSound();
  SceneNavigator::GotoLevelList();
}

bool NoReachStandardDialog::HandleBackEvent() {
  OnCloseClick();
  return true;
}

// The guide to the chapter's goal.

bool DoneGameGuide::TryShowFirstGuide(Action onClick) {
  // False tells the caller that nothing was shown and that it must go on by itself, since onClick
  // is then dropped. True means the click on the guide will go on.
  if (CPlayerPrefs::GetInt(GuideKey, 0) == 1) return false;
  Init(std::move(onClick));
  if (Node* pointer = arrow) {
    arrowTween = DoAnchorPosY(*pointer, pointer->anchoredPosition.y + 30, 1)
                     .SetEase(Ease::OutSine)
                     .SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  CPlayerPrefs::SetInt(GuideKey, 1);
  return true;
}

void DoneGameGuide::Init(Action onClick) {
  clickCallback = std::move(onClick);
  const int chapter = LevelManager::Instance().CurrentChapter();
  if (Text* total = totalTxt) {
    total->text =
        std::to_string(ChapterProgressManager::Instance().GetChapterTotalAnswerCount(chapter));
  }
  Owner().SetActive(true);
  if (Node* panel = rectTransform) {
    // The panel starts at zero size and pops up within 0.1 s.
    panel->scale = {0, 0};
    DoScale(*panel, 1, 0.1f);
  }
}

void DoneGameGuide::OnClickEvent() {
  // The callback is taken out and the field cleared before it runs, so a second click finds
  // nothing to repeat and the callback is free to set a new one.
  Action callback = std::move(clickCallback);
  clickCallback = nullptr;
  Owner().SetActive(false);
  Run(callback);
}

void DoneGameGuide::OnDestroy() {
  if (Tween* running = arrowTween) running->Kill();
}

// The result page.

void FlexibleWinDialog::ShowDialog(bool isFirstPass, bool isChapterEnd, bool floatVideoAd,
                                   bool inHouseAdLargeImg,
                                   std::shared_ptr<LevelRecorder> levelRecorder,
                                   std::vector<std::shared_ptr<Clue>> collectClues) {
  WinDialogContext context;
  if (levelRecorder) {
    context.Chapter = levelRecorder->chapterInfo ? levelRecorder->chapterInfo->Id : 0;
    // The slot played: the win has already moved the current level on.
    context.Level = levelRecorder->levelInfo ? levelRecorder->levelInfo->Order : 0;
  }
  context.FloatVideoAd = floatVideoAd;
  context.IsFirstPass = isFirstPass;
  context.IsChapterEnd = isChapterEnd;
  context.InHouseAdLargeImg = inHouseAdLargeImg;
  context.CollectClues = std::move(collectClues);
  // Handed over last, because the chapter and the level above are read through this pointer.
  context.LevelRecorder = std::move(levelRecorder);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void FlexibleWinDialog::Show() {
  WinDialog::Show();
  const LevelRecorder* recorder = dialogContext.LevelRecorder.get();
  if (WinDialogAnimation* stars = winDialogAnimation) {
    stars->SetStars(recorder ? recorder->collectStar : 0);
  }
  if (Node* tip = findTip) {
    // The tip about answers still to find appears only for an unfinished level, and gives way to
    // the reward button.
    const bool shown = recorder && !recorder->isFinish && !isShowRewardBtn;
    tip->SetActive(shown);
    if (shown) {
      tipTween = DoAnchorPosY(*tip, tip->anchoredPosition.y + 10, 1)
                     .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
  }
  // The chapter bar stays hidden until Next starts its sequence.
  if (ChapterProgressBar* bar = chapterProgressBar) bar->Owner().SetActive(false);
}

void FlexibleWinDialog::OnDestroy() {
  WinDialog::OnDestroy();
  // The tip swings forever and the bar's slide may still be running; either may also never have
  // started, hence the null test.
  for (Tween* running : {chapterProTween.Get(), tipTween.Get()}) {
    if (running) running->Kill();
  }
}

void FlexibleWinDialog::OnLevelListClicked() {
  clickBtn = btn1 ? &btn1->Owner() : nullptr;
  SoundManager::ClickSound();
  // The win has moved the current level on, so it is set back first; GotoLevel then enters the
  // level just played again.
  LevelManager::Instance().SetCurrentLevel(dialogContext.Chapter, dialogContext.Level);
  GotoLevel();
}

void FlexibleWinDialog::OnBackBtnClicked() {
  SoundManager::ClickSound();
  SceneNavigator::GotoLevelList();
}

bool FlexibleWinDialog::HandleBackEvent() {
  OnBackBtnClicked();
  return true;
}

void FlexibleWinDialog::GotoLevel() {
  if (isClickToLevel) return;
  const auto enter = [] {
    LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
  };
  Node* from = clickBtn;
  const Vec2 at = from ? from->WorldPosition() : Vec2{};
  if (EnergyGroup* hearts = energyGroup) {
    // The answer of ConsumeEnergy becomes the lock: true ignores further taps, false leaves the
    // button open for another try.
    isClickToLevel = hearts->ConsumeEnergy(at, enter, true);
  } else {
    enter();
  }
}

void FlexibleWinDialog::NextClick() {
  clickBtn = btn2 ? &btn2->Owner() : nullptr;
  if (isClickNext) {
    // Once the promotion offer has had its turn, Next leads on to the level list.
    if (offerShown) SceneNavigator::GotoLevelList();
    return;
  }
  // Set before anything starts, so that repeated taps cannot run the chain twice.
  isClickNext = true;
  const LevelRecorder* recorder = dialogContext.LevelRecorder.get();
  const bool advances = recorder && recorder->isAdvances;
  if (advances) {
    // The stars are moved from their group's parent to the dialog itself, so that they can still
    // be seen flying to the chapter bar while the panel fades.
    if (Node* stars = starGroup) stars->SetParent(Owner(), true);
  }
  if (Node* page = panel) {
    if (FadeGroup* fade = page->Need<FadeGroup>()) DoFade(*fade, 0, FadeOutSeconds);
  }
  // A play that added nothing to the chapter has no bar to fill and goes on at once, with the fade
  // still running.
  if (!advances) return OnNext();
  ChapterBarSequence();
}

void FlexibleWinDialog::ChapterBarSequence() {
  ChapterProgressBar* bar = chapterProgressBar;
  const LevelRecorder* recorder = dialogContext.LevelRecorder.get();
  if (!bar || !recorder) return OnNext();
  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  const int chapter = dialogContext.Chapter;
  const int total = progress.GetChapterTotalAnswerCount(chapter);
  bar->Owner().SetActive(true);
  // Starts from the chapter's count before this play. If that was 30 and the play brought it to
  // 34, the bar opens at 30 and `fill` later moves it to 34, the count already stored when the
  // play ended.
  bar->Init(recorder->lastTotalAnswerCount, total);
  Node& node = bar->Owner();
  Sequence& slide = NewSequence(*this);
  // Moves the bar to minus its own height, -120 for a height of 120, in 0.5 s. The star collection
  // below starts right away and does not wait for this slide.
  slide.Append(DoAnchorPosY(node, -node.Height(), BarSlideSeconds));
  slide.AppendInterval(BarSlideSeconds);
  chapterProTween = slide;

  // At most one interruption comes after the fill. The first-time guide goes before the unlock
  // notice, and when it is shown the notice is skipped. The notice has two ways out: to the
  // chapter list, or back into the chain.
  const auto filled = [this] {
    DoneGameGuide* guide = doneGameGuide;
    if (guide && guide->TryShowFirstGuide([this] { SlideBarBackThenNext(); })) return;
    if (UnlockAnnouncementApplies()) {
      ShowChapterUnlockNotice([] { SceneNavigator::GotoChapterList(true); },
                              Guard([this] { SlideBarBackThenNext(); }));
      return;
    }
    SlideBarBackThenNext();
  };
  const auto fill = [this, chapter, total, filled] {
    ChapterProgressBar* shown = chapterProgressBar;
    // Without the bar there is nothing to fill, and OnNext keeps the player from being stuck on a
    // faded page.
    if (!shown) return OnNext();
    shown->SetValue(ChapterProgressManager::Instance().GetChapterAnswerCount(chapter), total, true,
                    Guard(filled));
  };
  if (WinDialogAnimation* stars = winDialogAnimation) {
    stars->CollectStarAnimation(Guard(fill));
  } else {
    fill();
  }
}

bool FlexibleWinDialog::UnlockAnnouncementApplies() const {
  const LevelRecorder* recorder = dialogContext.LevelRecorder.get();
  LevelManager& levels = LevelManager::Instance();
  // Left out at the end of a chapter, where OnNext has its own route to the chapter list, and when
  // the passed chapter is already the last one.
  return !dialogContext.IsChapterEnd && levels.PassedChapter() != levels.ChapterCount() &&
         recorder && recorder->isUnlockChapter;
}

void FlexibleWinDialog::SlideBarBackThenNext() {
  ChapterProgressBar* bar = chapterProgressBar;
  if (!bar) return OnNext();
  DoAnchorPosY(bar->Owner(), 0, BarSlideSeconds).OnComplete(Guard([this] { OnNext(); }));
}

// Picks one destination in a fixed order: the promotion offer, then the end of the chapter, then
// the next level. The chapter's end splits by its standard, below it to the dialog and otherwise
// to the chapter list. The click is recorded on every route.
void FlexibleWinDialog::OnNext() {
  if (ShowInHouseAd()) {
    // The page comes back, so that its Next can lead on once the offer is closed.
    offerShown = true;
    if (Node* page = panel) {
      if (FadeGroup* fade = page->Need<FadeGroup>()) DoFade(*fade, 1, BarSlideSeconds);
    }
  } else if (dialogContext.IsChapterEnd) {
    if (!ChapterProgressManager::Instance().IsReachStandard(dialogContext.Chapter)) {
      NoReachStandardDialog::ShowDialog();
    } else {
      SceneNavigator::GotoChapterList(dialogContext.IsFirstPass);
    }
  } else {
    // The current level has already moved on, so this enters the next one.
    GotoLevel();
  }
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_next_click", WonLevelNumber());
}

}  // namespace mirelune
