/*
 * Runs the pages shown when a level's clock runs out. TimeOutDialog sells extra time for coins or
 * a video and, when declined, opens LoseEnergyDialog, which takes a heart and offers retry or
 * home. FailureDialog does both jobs on one page: it takes the heart as it opens and can return
 * it, with extra time, for a video. Hearts and coins live in WalletManager, and the pages follow
 * heart changes through EnergyChangeEvent, while added time reaches the game through
 * GameAddTimeEvent.
 */
#include "play/results/time_out_dialog.h"

#include <utility>

#include "catalog/counters/coin_group.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/videos/rewarded_video_button.h"
#include "play/results/more_time_video.h"

namespace mirelune {
namespace {

constexpr const char* AdsUnavailable = "Ads is not available, try again later.";
constexpr float HeartStepDelay = 0.5f;
// Holds the old count still before it moves. With the one-second sequence that follows, a new
// count has settled 1.6 seconds after the change was heard.
constexpr float CountDelay = 0.6f;

// Carries the old heart count away and fades the new one in.
void AnimateHeartCount(Component& owner, Text* shown, Text* leaving, int energy, bool realtime,
                       Action onComplete) {
  // The callback still runs when there is nothing to animate, so whoever waits for the count is
  // not left waiting.
  if (!shown || !leaving) return Run(onComplete);
  Timer::Schedule(
      CountDelay,
      [&owner, shownRef = Ref<Text>(shown), leavingRef = Ref<Text>(leaving), energy, realtime,
       onComplete = std::move(onComplete)] {
        Text* now = shownRef;
        Text* old = leavingRef;
        if (!now || !old) return Run(onComplete);
        // The leaving text takes over the old number before the shown text gets the new one; in
        // the other order both would show the new count.
        old->text = now->text;
        old->Owner().SetActive(true);
        old->color.a = 1;
        now->text = std::to_string(energy);
        now->color.a = 0;
        Sequence& count = NewSequence(owner);
        count.Append(DoAnchorPosY(old->Owner(), -160, 1).SetEase(Ease::OutCirc));
        count.Join(DoFade(*old, 0, 1).SetEase(Ease::OutCirc));
        // Starts at 0.3 and lasts 0.6, so the new number is fully visible at 0.9, just before the
        // old one finishes leaving at 1.
        count.Insert(0.3f, DoFade(*now, 1, 0.6f));
        if (realtime) count.SetRealtime();
        count.OnComplete(onComplete);
      },
      owner);
}

// Shows either the number or the infinite sign. The text is filled in even while hidden.
void ShowHearts(Text* count, Node* infinite) {
  WalletManager& wallet = WalletManager::Instance();
  if (count) {
    count->text = std::to_string(wallet.Hearts());
    count->Owner().SetActive(!wallet.IsHeartsInfinite());
  }
  if (infinite) infinite->SetActive(wallet.IsHeartsInfinite());
}

// Unlimited hearts count as having some, even when the stored number is zero.
bool NoHeartLeft() {
  WalletManager& wallet = WalletManager::Instance();
  return wallet.Hearts() <= 0 && !wallet.IsHeartsInfinite();
}

// Takes the level from LevelManager, not from a dialog's context, so the current chapter and level
// must still be the lost ones.
void RetryLevel() {
  LevelManager& levels = LevelManager::Instance();
  SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

}  // namespace

// More time.

void TimeOutDialog::Show() {
  Dialog::Show();
  chapterInfo = LevelManager::Instance().GetChapter(dialogContext.Chapter);
  // The video code keeps references to both flags and callbacks that use this dialog; OnDestroy
  // ends that.
  OfferMoreTimeVideo(
      *this, isRewarded, isClickVideoBtn, [this](bool loading) { ShowLoading(loading); },
      [this] { CloseAndAddTime(); });
  FirebaseAnalyticsUtil::recordUserBehavior("Timeout_show");
}

void TimeOutDialog::OnDestroy() { StopHearingMoreTimeVideo(*this); }

void TimeOutDialog::ShowLoading(bool loading) {
  if (RewardedVideoButton* video = videoButton) video->ShowLoading(loading);
}

void TimeOutDialog::CloseAndAddTime() {
  // The event is raised from the close callback, not before the dialog is asked to close.
  Close([] { GameEvents::Current().GameAddTimeEvent.Raise(ExtraSeconds); });
}

void TimeOutDialog::OnAddTime() {
  FirebaseAnalyticsUtil::recordUserBehavior("Timeout_coins");
  WalletManager& wallet = WalletManager::Instance();
  // With too few coins the tap is logged and nothing else happens: the dialog stays open and no
  // coins are taken.
  if (wallet.Coins() < WalletManager::MoreTimeCoins) return;
  wallet.ConsumeCoins(WalletManager::MoreTimeCoins);
  PlatformUtils::ReportEvent("spent_coin", "timeout_add_time", "200");
  CloseAndAddTime();
}

void TimeOutDialog::OnWatchAdClicked() {
  // One showing at a time: the flag set below is cleared by the video's close message.
  if (isClickVideoBtn) return;
  if (AppRewardAd::MoreTime().IsLoaded()) {
    AppRewardAd::MoreTime().ShowAd();
    isClickVideoBtn = true;
    FirebaseAnalyticsUtil::recordUserBehavior("Timeout_ad_fill");
  } else {
    // A tap with no video ready starts a load and leaves the flag unset, so the player can tap
    // again.
    AppRewardAd::MoreTime().LoadAd();
    PlatformUtils::ShowToast(AdsUnavailable);
    FirebaseAnalyticsUtil::recordUserBehavior("Timeout_ad_unfill");
  }
}

void TimeOutDialog::OnCloseClick() {
  FirebaseAnalyticsUtil::recordUserBehavior("Timeout_close");
  Close(Guard([this] { GoToFailDialog(); }));
}

void TimeOutDialog::GoToFailDialog() {
  SoundManager::ClickSound();
  // The hint video plays only if the strategy does not charge coins for hints, the caller asked
  // for it and it is loaded. The lost-level dialog is opened in either case.
  if (!UserStrategy::ShouldHintCostCoin() && dialogContext.PlayHintOnFail &&
      AppRewardAd::Hint().IsLoaded()) {
    AppRewardAd::Hint().ShowAd();
  }
  DialogUtil::ShowDialogWithContext("LoseEnergyDialog", LoseEnergyDialogContext());
}

bool TimeOutDialog::HandleBackEvent() {
  GoToFailDialog();
  return true;
}

// The lost level.

void LoseEnergyDialog::Show() {
  Dialog::Show();
  // Shows the count before the heart is taken, so that the later change has an old number to carry
  // away.
  ShowHearts(energyCount, infiniteImg);
  if (energyImg) {
    const bool still =
        WalletManager::Instance().IsHeartsInfinite() || TestHelper::ShouldScoreMode();
    // The heart is taken after half a second. Unlimited hearts, score mode or an unwired energyImg
    // leave the hearts as they are.
    if (!still)
      Timer::Schedule(
          HeartStepDelay, [this] { HeartStep(); }, *this);
  }
  GameEvents::Current().EnergyChangeEvent.Add(*this, &LoseEnergyDialog::OnEnergyChange);
  FirebaseAnalyticsUtil::recordUserBehavior("Lose_energy_show");
}

void LoseEnergyDialog::OnDestroy() { GameEvents::Current().EnergyChangeEvent.Remove(*this); }

void LoseEnergyDialog::HeartStep() {
  const int left = WalletManager::Instance().ConsumeHeart();
  // Prepares the relive video for a player about to run out. Going from 2 hearts to 1 starts the
  // 60-second wait; going from 5 to 4 does not.
  if (left <= 1) {
    Timer::Schedule(
        60,
        [] {
          if (!AppRewardAd::Relive().IsLoaded()) AppRewardAd::Relive().LoadAd();
        },
        *this);
  }
}

void LoseEnergyDialog::OnEnergyChange(int energy) {
  if (Node* infinite = infiniteImg; infinite && WalletManager::Instance().IsHeartsInfinite()) {
    infinite->SetActive(true);
  }
  // Runs in real time, so the count moves even if game time is paused.
  AnimateHeartCount(*this, energyCount, energyCountAnim, energy, true, consumeCallback);
}

void LoseEnergyDialog::OnRetryClick() {
  SoundManager::ClickSound();
  // Without a heart the energy dialog opens and this page stays, so retry can be tapped again once
  // hearts are gained.
  if (NoHeartLeft()) return EnergyDialog::ShowDialog();
  OnRetry();
  FirebaseAnalyticsUtil::recordUserBehavior("Lose_energy_retry");
}

void LoseEnergyDialog::OnRetry() {
  // With unlimited hearts no heart is taken, so a score-mode retry goes straight in as well.
  LoadingDialog::EndLoading(true);
  RetryLevel();
}

void LoseEnergyDialog::OnCloseClicked() {
  FirebaseAnalyticsUtil::recordUserBehavior("Lose_energy_close");
  GoHome();
  Close();
}

void LoseEnergyDialog::GoHome() { SceneNavigator::GoHome(); }

bool LoseEnergyDialog::HandleBackEvent() {
  GoHome();
  return true;
}

// Time's up.

void FailureDialog::Show() {
  // Placed before the base show, whose slide ends where the panel stands when it begins; the
  // scale is the panel's own, which the sheet's fitting keeps.
  const Vec2 screen = Camera::Main().ScreenPixels();
  // Matches screens of exactly 3:4, such as 1536 by 2048, which divides to 0.75 with no rounding.
  // A screen of 1080 by 1920 gives 0.5625 and keeps the normal layout.
  if (Node* window = panel; window && screen.x / screen.y == 0.75f) {
    window->anchoredPosition.y = 195;
    panelScale = 0.9f;
    window->scale = {panelScale, panelScale};
  }
  Dialog::Show();
  GameEvents::Current().EnergyChangeEvent.Add(*this, &FailureDialog::OnEnergyChange);
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.AddEventListener<AppEvent<std::string>>(EventName::MORE_TIME_VIDEO_REWARDED, *this,
                                              [this](const AppEvent<std::string>&) {
                                                // The heart is owed the moment the reward arrives,
                                                // so that no kill can lose it.
                                                if (std::exchange(isRewarded, true)) return;
                                                WalletManager::Instance().OweHearts(1);
                                              });
  bus.AddEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_LOADED, *this,
                                   [this](const AppEvent<>&) {
                                     // After the reward the button keeps its state, so the next
                                     // video becoming ready does not offer itself on a page about
                                     // to close.
                                     if (!isRewarded) ShowExtraTime(true);
                                   });
  bus.AddEventListener<AppEvent<>>(
      EventName::MORE_TIME_VIDEO_CLOSED, *this, [this](const AppEvent<>&) {
        // Clearing the flag first makes this the one place that pays: OnDestroy then finds nothing
        // owed. A video closed without a reward leaves the page open.
        if (!std::exchange(isRewarded, false)) return;
        Close();
        WalletManager::Instance().PayOwedHearts(1);
        GameEvents::Current().GameAddTimeEvent.Raise(TimeOutDialog::ExtraSeconds);
      });

  ShowHearts(energyCount, infiniteImg);
  ShowExtraTime(AppRewardAd::MoreTime().IsLoaded());
  if (FadeGroup* hearts = heartGroup) {
    hearts->alpha = 0;
    DoFade(*hearts, 1, 1).SetRealtime();
  }
  if (FadeGroup* buttons = btn1) {
    buttons->alpha = 0;
    DoFade(*buttons, 1, 0.3f).SetDelay(0.8f).SetRealtime();
  }
  // Comes after ShowHearts and the subscription, so the page starts from the old count and can
  // hear the change. Spending the last heart, 1 to 0, opens the energy dialog at once; NoHeartLeft
  // rules that out for unlimited hearts.
  if (WalletManager::Instance().ConsumeHeart() <= 0 && NoHeartLeft()) EnergyDialog::ShowDialog();
  if (Image* character = panelImage; character && dialogContext.StoryId > 0) {
    character->sprite = StoryAssetsManager::GetStoryFailCharacter(dialogContext.StoryId);
    if (character->sprite) {
      character->SetNativeSize();
    } else {
      // A story without a fail picture hides the character instead of showing an empty image.
      character->Owner().SetActive(false);
    }
  }
  if (Text* title = titleText) title->text = LevelManager::Instance().GetRandomFailureTitle();
  FirebaseAnalyticsUtil::recordUserBehavior("Timeisup_show");
  if (EnergyGroup* hearts = energyGroupButton) hearts->SetLogTag("Timeisup_head_live");
  if (CoinGroup* coins = coinGroupButton) coins->SetLogTag("Timeisup_head_coins");
}

void FailureDialog::OnDestroy() {
  // Pays a heart whose video was rewarded but whose close message had not arrived when the page
  // went.
  if (std::exchange(isRewarded, false)) WalletManager::Instance().PayOwedHearts(1);
  GameEvents::Current().EnergyChangeEvent.Remove(*this);
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::MORE_TIME_VIDEO_REWARDED, *this);
  bus.RemoveEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_LOADED, *this);
  bus.RemoveEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_CLOSED, *this);
}

// Switches the button between ready, with its video icon, and loading, with its spinner and no
// taps.
void FailureDialog::ShowExtraTime(bool loaded) {
  if (AnimatedButton* button = addTimeButton) button->interactable = loaded;
  if (Node* icon = addTimeVideo) icon->SetActive(loaded);
  if (Node* spinner = addTimeLoading) spinner->SetActive(!loaded);
}

void FailureDialog::OnEnergyChange(int energy) {
  AnimateHeartCount(*this, energyCount, energyCountAnim, energy, false, nullptr);
}

void FailureDialog::OnTryAgain() {
  SoundManager::ClickSound();
  // The challenge is entered again without checking hearts; only a level retry needs one.
  if (dialogContext.FromChallenge) return SceneNavigator::GotoChallenge();
  if (NoHeartLeft()) return EnergyDialog::ShowDialog();
  RetryLevel();
  FirebaseAnalyticsUtil::recordUserBehavior("Timeisup_retry");
}

void FailureDialog::OnLevelListClicked() {
  SceneNavigator::GotoLevelList();
  SoundManager::ClickSound();
  FirebaseAnalyticsUtil::recordUserBehavior("Timeisup_head_back");
}

bool FailureDialog::HandleBackEvent() {
  OnLevelListClicked();
  return true;
}

void FailureDialog::OnExtraTimeBtnClick() {
  VideoController::Instance().TryLookVideo(&AppRewardAd::MoreTime());
}

// A missing picture.

void LevelMissingDialog::OnLevelListClicked() {
  SoundManager::ClickSound();
  SceneNavigator::GotoLevelList();
}

bool LevelMissingDialog::HandleBackEvent() {
  OnLevelListClicked();
  return true;
}

}  // namespace mirelune
