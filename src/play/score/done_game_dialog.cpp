/*
 * Runs the score-mode result page from the play's recorder. Show fills in the texts, starts the
 * chapter bar at its old count, sets up the video gift and then pops the buttons; timers later
 * fill the bar and bring up the closing offer. The gift moves through loaded, clicked, rewarded
 * and closed, tracked by two flags that make sure it is given once. Retry and Next both leave
 * through the level manager's current level.
 */
#include "play/score/done_game_dialog.h"

#include <fmt/format.h>

#include <utility>

#include "catalog/counters/add_coins_animation.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/videos/rewarded_video_button.h"
#include "play/ports.h"
#include "play/results/double_video.h"
#include "play/score/score_dialogs.h"

namespace mirelune {

// Gives 0 when the recorder or its chapter is missing. Slot does the same for the level, so
// callers need no null checks of their own.
int DoneGameDialog::Chapter() const {
  const LevelRecorder* recorder = dialogContext.levelRecorder.get();
  return recorder && recorder->chapterInfo ? recorder->chapterInfo->Id : 0;
}

int DoneGameDialog::Slot() const {
  const LevelRecorder* recorder = dialogContext.levelRecorder.get();
  return recorder && recorder->levelInfo ? recorder->levelInfo->Order : 0;
}

// Turns the chapter and the position within it into the level's order across the whole game, which
// is the number the gift rules are asked about.
int DoneGameDialog::LevelNumber() const {
  return LevelManager::Instance().GetLevelOrderInGame(Chapter(), Slot());
}

void DoneGameDialog::Show() {
  Dialog::Show();
  const LevelRecorder* recorder = dialogContext.levelRecorder.get();
  const bool finished = recorder && recorder->isFinish;
  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  const int total = progress.GetChapterTotalAnswerCount(Chapter());
  if (Text* title = levelTxt) title->text = fmt::format("LEVEL {}", Slot());
  if (Text* found = thisAnswerTxt) {
    found->text = fmt::format("x {}", recorder ? recorder->correctCount : 0);
  }
  if (Text* goal = guideCountTxt) goal->text = std::to_string(total);
  // The flag serves as an index: false picks entry 0, true picks entry 1.
  if (Text* verdict = evaluateTxt) verdict->text = evaluateStrs[finished];
  // An unset sprite leaves the picture from the template in place.
  if (Image* grade = evaluateImg; grade && classSprite[finished]) {
    grade->sprite = classSprite[finished];
  }
  // Has to be saved before ShowGift, which may start the shine loop at once. The loop sweeps from
  // this position and returns to it.
  if (Node* shine = flashShadow) startFlashShadowX = shine->anchoredPosition.x;

  // The bar opens at the count from before this play, so that FillChapterBar can show the gain a
  // second later.
  currentCount = recorder ? recorder->lastTotalAnswerCount : 0;
  if (ChapterProgressBar* bar = chapterProgressBar) bar->Init(currentCount, total);
  Timer::Schedule(
      BarDelay, [this] { FillChapterBar(); }, *this);

  ShowGift();
  // Comes after ShowGift because the delay depends on isShowRewardBtn, which is set there.
  PopButtons();
  if (UserStrategy::ShouldShowRateusDialog()) {
    DialogUtil::ShowDialog("RateUsDialog");
    // Recorded as soon as the dialog is requested, whatever the player answers in it.
    CPlayerPrefs::SetBool("is_rate_us", true);
  }
  if (Promotions* offers = Plugged<Promotions>(); offers && dialogContext.floatVideoAd) {
    std::vector<Node*> anchors;
    for (Node* place : floatVideoAdPositions) {
      if (place) anchors.push_back(place);
    }
    offers->ShowFloatingVideo(anchors);
  }
  Timer::Schedule(
      InHouseAdDelay, [this] { ShowInHouseAd(); }, *this);
}

// Show writes the same title and bar, so this has to be called after it for its values to stay.
void DoneGameDialog::ShowFoundOfOffered() {
  const LevelRecorder* recorder = dialogContext.levelRecorder.get();
  if (Text* title = levelTxt) title->text = "WILL DONE";
  if (ChapterProgressBar* bar = chapterProgressBar; bar && recorder) {
    bar->Init(recorder->correctCount, recorder->totalAnswerCount);
  }
}

void DoneGameDialog::FillChapterBar() {
  const LevelRecorder* recorder = dialogContext.levelRecorder.get();
  ChapterProgressBar* bar = chapterProgressBar;
  // With no progress to show, or no bar to show it on, the guide comes straight away. Otherwise it
  // waits until the bar has finished filling.
  if (!recorder || !recorder->isAdvances || !bar) return TryGuide();
  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  currentCount = progress.GetChapterAnswerCount(Chapter());
  bar->SetValue(currentCount, progress.GetChapterTotalAnswerCount(Chapter()), true,
                Guard([this] { TryGuide(); }));
}

// The guide to the chapter's goal, unless the play has just opened the next chapter; its tap
// leads on as Next does.
void DoneGameDialog::TryGuide() {
  const LevelRecorder* recorder = dialogContext.levelRecorder.get();
  if (recorder && recorder->isUnlockChapter) return;
  if (DoneGameGuide* guide = doneGameGuide) {
    // Because the tap goes through OnNextClick, it meets the same chapter-end check as the Next
    // button.
    guide->TryShowFirstGuide(Guard([this] { OnNextClick(); }));
  }
}

void DoneGameDialog::PopButtons() {
  // With a gift on show the buttons wait 2.2 seconds instead of 0.6, unless the player's strategy
  // turns the longer delay off for this level.
  const bool later = isShowRewardBtn && !UserStrategy::IsDoubleBtnNotDelayShow(LevelNumber());
  for (Node* button : scaleBtn) {
    if (!button) continue;
    button->scale = {0, 0};
    // Runs on real time, so a paused or slowed game clock does not keep the buttons hidden.
    DoScale(*button, 1, PopSeconds).SetDelay(later ? GiftButtonDelay : ButtonDelay).SetRealtime();
  }
}

void DoneGameDialog::ShowGift() {
  FadeGroup* gift = rewardGroup;
  isShowRewardBtn = gift && GiftManager::Instance().IsShowRewardButton(LevelNumber());
  // Leaving here also skips the subscription below, so a page without a gift never reacts to the
  // video's events.
  if (!isShowRewardBtn) {
    if (gift) gift->Owner().SetActive(false);
    return;
  }
  mGiftType = GiftManager::Instance().GetWinpageGiftType(LevelNumber());
  gift->Owner().SetActive(true);
  if (Text* coins = adRewardCoinText) {
    coins->text = fmt::format("+{}", RewardManager::GetLevelFinishVideoRewardCoins());
    coins->Owner().SetActive(mGiftType == GiftType::Coin);
  }
  if (Node* spin = spinContainer) spin->SetActive(mGiftType == GiftType::SpinReward);
  // The button stays locked until a video is ready. If one is ready now the shine starts at once;
  // otherwise OnVideoLoaded unlocks the button and starts it.
  SetVideoLoading(!AppRewardAd::Double().IsLoadedWhenShow());
  if (AppRewardAd::Double().IsLoadedWhenShow()) StartVideoButtonLoop();

  HearDoubleVideo(
      *this, [this] { OnVideoLoaded(); }, [this] { OnVideoReward(); }, [this] { OnVideoClosed(); });
}

void DoneGameDialog::SetVideoLoading(bool loading) {
  RewardedAdButton* video = adButton;
  if (!video) return;
  video->ShowLoading(loading);
  if (AnimatedButton* button = video->Button()) button->interactable = !loading;
}

void DoneGameDialog::StartVideoButtonLoop() {
  RewardedAdButton* video = adButton;
  Node* shine = flashShadow;
  // A loop that is already held is kept, so a later load event cannot start a second one on the
  // same node.
  if (!video || !shine || videoLoop) return;
  Sequence& loop = NewSequence(*this);
  loop.AppendInterval(2);
  // The sweep ends at the mirrored position: from -200 the shine travels to 200 in 0.6 seconds,
  // then jumps back and rests for two seconds.
  loop.Append(DoAnchorPosX(*shine, -startFlashShadowX, 0.6f));
  loop.AppendCallback([this] {
    if (Node* back = flashShadow) back->anchoredPosition.x = startFlashShadowX;
  });
  loop.SetLoops(Tween::Forever).SetRealtime();
  videoLoop = loop;
}

void DoneGameDialog::OnRewardVideoClicked() {
  if (isClickVideoBtn || !AppRewardAd::Double().IsLoadedWhenShow()) return;
  // Set before the video is shown, since the reward and close handlers ignore events unless this
  // page asked for the video. It also blocks a second tap.
  isClickVideoBtn = true;
  AppRewardAd::Double().ShowAd();
}

void DoneGameDialog::OnVideoLoaded() {
  if (isClickVideoBtn || isRewarded) return;
  SetVideoLoading(false);
  StartVideoButtonLoop();
}

// The gift is owed once the video that it asked for is watched, and given as that video closes.
void DoneGameDialog::OnVideoReward() {
  // A reward for a video not started from this page, or a repeated reward, is dropped.
  if (!isClickVideoBtn || isRewarded) return;
  isRewarded = true;
  owedGift = OweDoubleVideoGift(mGiftType);
}

void DoneGameDialog::OnVideoClosed() {
  // Both flags are reset as they are read. A video closed without a reward clears only the click,
  // and the page keeps listening, so the player can try again. Clearing isRewarded here keeps
  // OnDestroy from paying the same gift again.
  if (!std::exchange(isClickVideoBtn, false) || !std::exchange(isRewarded, false)) return;
  StopHearingDoubleVideo(*this);
  RewardedAdButton* video = adButton;
  // The gift's starting point is read before its group is hidden, and falls back to the origin
  // when there is no button.
  const Vec2 from = video ? video->Owner().WorldPosition() : Vec2();
  if (FadeGroup* gift = rewardGroup) gift->Owner().SetActive(false);
  GiveDoubleVideoGift(owedGift, from);
}

void DoneGameDialog::OnDestroy() {
  StopHearingDoubleVideo(*this);
  // Covers a page destroyed after the reward but before the video closes: the gift is still owed
  // and is paid here.
  if (std::exchange(isRewarded, false)) PayDoubleVideoGift(owedGift);
}

bool DoneGameDialog::ShowInHouseAd() {
  return ShowFinalOfferOnce(isInHouseAdShown, dialogContext.inHouseAdLargeImg);
}

void DoneGameDialog::OnRetryClick() {
  SoundManager::ClickSound();
  LevelManager& levels = LevelManager::Instance();
  // Points the manager back at the level just played, as its current level may be a different one
  // by now.
  levels.SetCurrentLevel(Chapter(), Slot());
  SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

void DoneGameDialog::OnNextClick() {
  SoundManager::ClickSound();
  // At a chapter's end the player stays on this page, with a notice, until the chapter's standard
  // is reached.
  if (dialogContext.isChapterEnd &&
      !ChapterProgressManager::Instance().IsReachStandard(Chapter())) {
    NoReachStandardDialog::ShowDialog();
    return;
  }
  // Next does not advance anything itself. The manager's current level must already be the one to
  // play when the button is tapped.
  LevelManager& levels = LevelManager::Instance();
  SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

void DoneGameDialog::OnBackClick() {
  SoundManager::ClickSound();
  SceneNavigator::GotoLevelList();
}

}  // namespace mirelune
