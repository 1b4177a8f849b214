/*
 * Holds the dialog that ends a run and the one that offers the hint. Neither changes the
 * controller directly: the first closes and then raises a revive or add-time event or changes the
 * scene, while the second calls the context's callback and raises the resume event once closed.
 * Flags such as `leaving`, `unlocked` and `isClickVideoBtn` are set on the first accepted press,
 * so that a second one neither pays nor acts again. Listeners added in `Show` are taken off in
 * `OnDestroy`.
 */
#include "play/challenge/challenge_dialogs.h"

#include <fmt/format.h>

#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "play/challenge/challenge_controller.h"
#include "play/results/more_time_video.h"
#include "play/results/time_out_dialog.h"

namespace mirelune {

// The end of a run.

void ChallengeTimeOutDialog::Show() {
  Dialog::Show();
  const mirelune::ChallengeScore& result = dialogContext.ChallengeScore;
  WalletManager& wallet = WalletManager::Instance();
  if (AnimatedButton* reward = rewardBtn) {
    // A heart is offered only if there is room for one and the score reaches the mark: with a
    // reward score of 10, a score of 10 is enough.
    const bool offered =
        wallet.Hearts() < wallet.MaxHeartCount() && result.Score >= result.RewardScore;
    reward->Owner().SetActive(offered);
    if (offered) reward->onClick.Add(*this, [this] { OnRewardClick(); });
  }
  if (AnimatedButton* revive = reviveBtn) revive->Owner().SetActive(dialogContext.CanRevive);
  if (Text* shown = scoreText) shown->text = std::to_string(result.Score);
  // Appended, unlike the score above, so the label keeps its own wording in front. `Show` should
  // therefore run once per dialog.
  if (Text* best = bestScore) best->text += std::to_string(result.BestScore);
  chapterInfo = LevelManager::Instance().GetChapter(dialogContext.Chapter);

  // A video that pays out ends in `CloseAndAddTime`, the same way out as paying with coins.
  OfferMoreTimeVideo(
      *this, isRewarded, isClickVideoBtn, [this](bool loading) { ShowLoading(loading); },
      [this] { CloseAndAddTime(); });
  // Reads the labels, so it must come after they are filled; a label that is not wired is replaced
  // by the plain number.
  PlatformUtils::ReportEvent(
      "challenge", std::to_string(ChallengeController::challengeType()),
      fmt::format("{}_{}", scoreText ? scoreText->text : std::to_string(result.Score),
                  bestScore ? bestScore->text : std::to_string(result.BestScore)));
}

void ChallengeTimeOutDialog::OnDestroy() { StopHearingMoreTimeVideo(*this); }

void ChallengeTimeOutDialog::ShowLoading(bool loading) {
  if (Node* spinner = videoLoading) spinner->SetActive(loading);
}

void ChallengeTimeOutDialog::OnReviveButtonClick() {
  if (hasShared || leaving || !dialogContext.CanRevive) return;
  hasShared = true;
  // Set at once, not when the dialog closes, so that retry, home or buying time cannot cut in
  // during the delay.
  leaving = true;
  SoundManager::ClickSound();
  PlatformUtils::ShareContent(fmt::format(ShareText, dialogContext.ChallengeScore.Score));
  Timer::Schedule(
      ReviveCloseDelay,
      [this] { Close([] { GameEvents::Current().ChallengeReviveEvent.Raise(); }); }, *this);
}

void ChallengeTimeOutDialog::OnRewardClick() {
  AnimatedButton* reward = rewardBtn;
  if (!reward || !reward->Owner().IsActive()) return;
  // Read before the button is hidden; it is where the heart animation is told to go.
  const Vec2 at = reward->Owner().WorldPosition();
  reward->interactable = false;
  reward->Owner().SetActive(false);
  if (dialogContext.RewardCallBack) dialogContext.RewardCallBack(at);
}

void ChallengeTimeOutDialog::CloseAndAddTime() {
  leaving = true;
  Close([] { GameEvents::Current().GameAddTimeEvent.Raise(challenge::BoughtTime); });
}

void ChallengeTimeOutDialog::OnAddTime() {
  // Stops a second press from charging again while the dialog closes. With too few coins nothing
  // happens and the dialog stays open.
  if (leaving) return;
  WalletManager& wallet = WalletManager::Instance();
  if (wallet.Coins() < challenge::MoreTimeCoins) return;
  wallet.ConsumeCoins(challenge::MoreTimeCoins);
  PlatformUtils::ReportEvent("spent_coin", "timeout_add_time",
                             std::to_string(challenge::MoreTimeCoins));
  CloseAndAddTime();
}

void ChallengeTimeOutDialog::OnWatchAdClicked() {
  if (isClickVideoBtn || leaving) return;
  // Returns before the flag is set, so the button can be pressed again once a video has loaded.
  if (!AppRewardAd::MoreTime().IsLoaded()) return;
  AppRewardAd::MoreTime().ShowAd();
  isClickVideoBtn = true;
}

void ChallengeTimeOutDialog::GoToFailDialog() {
  if (leaving) return;
  SoundManager::ClickSound();
  if (dialogContext.PlayHintOnFail && AppRewardAd::Hint().IsLoaded()) AppRewardAd::Hint().ShowAd();
  FailureDialogContext context;
  // Without chapter data the chapter number itself serves as the story id.
  context.StoryId = chapterInfo ? chapterInfo->StoryId : dialogContext.Chapter;
  context.FromChallenge = true;
  DialogUtil::ShowDialogWithContext("FailureDialog", context);
}

void ChallengeTimeOutDialog::OnRetryClick() {
  if (leaving) return;
  leaving = true;
  SoundManager::ClickSound();
  // Enters the challenge scene anew, so score and revive start over, while the chosen type is kept
  // outside the controller.
  Close([] { SceneNavigator::GotoChallenge(); });
}

void ChallengeTimeOutDialog::OnCloseClick() { OnRetryClick(); }

void ChallengeTimeOutDialog::OnHomeClick() {
  if (leaving) return;
  leaving = true;
  SoundManager::ClickSound();
  Close([] { SceneNavigator::GoHome(); });
}

// The hint.

void UnlockHintDialog::Show() {
  Dialog::Show();
  const bool loaded = AppRewardAd::Hint().IsLoaded();
  ShowLoading(!loaded);
  // The spinner shown above stays until the loaded event arrives.
  if (!loaded) AppRewardAd::Hint().LoadAd();
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, *this,
                                   [this](const AppEvent<>&) { ShowLoading(false); });
  // The hint video is played here and unlocks the hint once it has paid out.
  bus.AddEventListener<AppEvent<std::string>>(
      EventName::HINT_VIDEO_REWARDED, *this,
      [this](const AppEvent<std::string>&) { isRewarded = isClickVideoBtn; });
  // Acts on the close, not on the reward, so the hint appears when the video is out of the way. A
  // video closed without a reward only clears the flag, and the player can try again.
  bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_CLOSED, *this, [this](const AppEvent<>&) {
    isClickVideoBtn = false;
    if (isRewarded) Unlock();
    isRewarded = false;
    ShowLoading(!AppRewardAd::Hint().IsLoaded());
  });
}

void UnlockHintDialog::Close() {
  // Opening this dialog paused the run; the event lets the clock go on, whether the hint was
  // bought or declined.
  Dialog::Close([] { GameEvents::Current().GameResumeEvent.Raise(); });
}

void UnlockHintDialog::OnDestroy() {
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.RemoveEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, *this);
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::HINT_VIDEO_REWARDED, *this);
  bus.RemoveEventListener<AppEvent<>>(EventName::HINT_VIDEO_CLOSED, *this);
}

void UnlockHintDialog::ShowLoading(bool loading) {
  if (Node* spinner = videoLoading) spinner->SetActive(loading);
}

void UnlockHintDialog::Unlock() {
  if (unlocked) return;
  // Set before the callback, so coins and video together unlock just once.
  unlocked = true;
  if (dialogContext.OnHintUnlocked) dialogContext.OnHintUnlocked();
  Close();
}

void UnlockHintDialog::OnCoinClicked() {
  if (unlocked) return;
  WalletManager& wallet = WalletManager::Instance();
  if (wallet.Coins() < challenge::HintCoins) return;
  // The coins are taken before `Unlock`, which closes the dialog.
  wallet.AddCoins(-challenge::HintCoins);
  PlatformUtils::ReportEvent("spent_coin", "unlock_hint", std::to_string(challenge::HintCoins));
  Unlock();
}

void UnlockHintDialog::OnVideoAdClicked() {
  if (unlocked || isClickVideoBtn || !AppRewardAd::Hint().IsLoaded()) return;
  // Must be set before the video starts: the reward listener copies this flag, and a reward
  // without it does not unlock the hint.
  isClickVideoBtn = true;
  AppRewardAd::Hint().ShowAd();
}

}  // namespace mirelune
