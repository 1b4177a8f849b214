/*
 * Decides on arrival whether the home screen is used or skipped, and leads from its buttons to
 * scenes and dialogs. OnStart settles the challenge entry, then either follows a notification into
 * the current level or sets up the screen and listens for HomeAnimEndEvent. That event runs
 * OnAnimEnd, which brings back the controls that AnimInit hides. `isChallengeBtnVisible` links the
 * two halves: ChallengeLogic clears it, and the fading code respects it. Flags in Reg outlive the
 * controller and keep one-time steps from repeating.
 */
#include "story/home/home_controller.h"

#include "catalog/counters/coin_group.h"
#include "catalog/levels/level_manager.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "foundation/custom_util.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/analytics/remote_analytics.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"
#include "host/videos/app_reward_ad.h"
#include "play/challenge/challenge_controller.h"
#include "story/home/home_anim.h"

namespace mirelune {
namespace {

constexpr int ChallengeFromChapter = 2;  // The challenge opens once two chapters are passed.

}  // namespace

void HomeController::OnStart() {
  // Comes before the notification branch can return, so an available challenge has its type stored
  // on that path too.
  ChallengeLogic();
  if (OnHandleNotification()) {
    auto& wallet = WalletManager::Instance();
    // This path goes round the play button and its energy charge, so a player with no hearts left
    // gets them refilled before the level opens.
    if (wallet.Hearts() <= 0) wallet.RefillHearts();
    auto& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
    AppRewardAd::Relive().LoadAd();
    // Nothing else hides the host's splash, which would otherwise stay over the level.
    Timer::ScheduleEndOfFrame(PlatformUtils::HidePlatformSplash, *this);
    return;
  }

  if (!CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_MUSIC)) SoundManager::PlayHomeMusic();
  if (energyGroup) energyGroup->SetLogTag("Home_head_live");
  if (coinGroup) coinGroup->SetLogTag("Home_head_coins");
  // The day it is taken and its owed coins go into one save, so that a kill can neither give the
  // day's coins twice nor lose them.
  if (UserStrategy::ShouldGiveDailyReward()) {
    WalletManager& wallet = WalletManager::Instance();  // Read first: a first read saves.
    UserStrategy::RecordVIPRewardCoinssGotTime();
    wallet.OweCoins(DailyRewardCoins);
    RewardDialog::ShowOwedReward(DailyRewardCoins);
  }
  auto& levels = LevelManager::Instance();
  PlatformUtils::RequestNotificationOnLevelStart(
      levels.GetLevelOrderInGame(levels.CurrentChapter(), levels.CurrentLevel()));
  Reg& reg = Reg::Current();
  // A launch from a notification returns before this point and leaves the flag set, so the login
  // is logged on the first visit that really stays on the home screen.
  if (reg.IsFirstEnterHomePage) {
    RemoteAnalytics::LogLogin();
    reg.IsFirstEnterHomePage = false;
  }
  // Skipped on the notification path, while OnDestroy unregisters on both.
  RegisterEvents();
  Timer::ScheduleEndOfFrame(PlatformUtils::HidePlatformSplash, *this);
}

void HomeController::ChallengeLogic() {
  const int type = ConfigController::GetChallengeTypeConfig();
  // A type with no challenge rules behind it hides the entry, as switching the challenge off does.
  const bool known = type == static_cast<int>(ChallengeType::Diminishing) ||
                     type == static_cast<int>(ChallengeType::Timing);
  // One passed chapter still hides the entry; two open it, provided the type is known.
  if (!known || LevelManager::Instance().PassedChapter() < ChallengeFromChapter) {
    if (challengeButton) challengeButton->Owner().SetActive(false);
    // Hiding the button is not enough: AnimObjsVisible would switch it on again after the intro if
    // this flag stayed true.
    isChallengeBtnVisible = false;
    return;
  }
  ChallengeController::challengeType() = type;
}

// Answers for one notification at a time, in the order hint, new chapter, clue. The flag set with
// each answer is what lets the player come back to the home screen later without being sent into
// the level again.
bool HomeController::OnHandleNotification() {
  Reg& reg = Reg::Current();
  if (!reg.isHintNotifyHandled && PlatformUtils::IsFromHintNotify()) {
    // Only the hint notification carries a gift, and its flag also keeps the hint from being given
    // again on the next visit.
    UserStrategy::AddFreeHint(1);
    reg.isHintNotifyHandled = true;
    return true;
  }
  if (!reg.isNewChapterNotifyHandled && PlatformUtils::IsFromNewChapterNotify()) {
    reg.isNewChapterNotifyHandled = true;
    return true;
  }
  if (!reg.isClueNotifyHandled && PlatformUtils::IsFromClueNotify()) {
    reg.isClueNotifyHandled = true;
    return true;
  }
  return false;
}

void HomeController::RegisterEvents() {
  GameEvents::Current().HomeAnimEndEvent.Add(*this, &HomeController::OnAnimEnd);
}

void HomeController::UnregisterEvents() { GameEvents::Current().HomeAnimEndEvent.Remove(*this); }

void HomeController::OnPlayButtonClicked() {
  if (TestHelper::ShouldScoreMode() && energyGroup && playButton) {
    const Vec2 from = playButton->Owner().WorldPosition();
    // The level is opened by the callback handed to ConsumeEnergy, not by this method, which goes
    // on at once to the sound and the reports.
    const bool spending = energyGroup->ConsumeEnergy(from, Guard([this] { GotoLevel(); }), false);
    // Blocks a second tap, which could otherwise spend energy again before the level opens. If
    // nothing is being spent, the button stays usable.
    if (spending) playButton->interactable = false;
  } else {
    // Outside score mode, or when the template lacks the counter or the button, the level opens
    // without a charge.
    GotoLevel();
  }
  SoundManager::ClickSound();
  // Reached whether or not energy was spent, so these reports count taps on the button rather than
  // levels started.
  PlatformUtils::ReportEvent("home", "btn", "play");
  FirebaseAnalyticsUtil::recordUserBehavior("Home_start");
}

void HomeController::GotoLevel() {
  auto& levels = LevelManager::Instance();
  SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

void HomeController::OnSettingsClicked() {
  SoundManager::ClickSound();
  DialogUtil::ShowDialog("SettingDialog");
  FirebaseAnalyticsUtil::recordUserBehavior("Home_head_setting");
}

void HomeController::OnChallengeClick() {
  SoundManager::ClickSound();
  // The start-up check stored the type with the button it showed; a later reading of the remote
  // configuration does not change the challenge on offer.
  SceneNavigator::GotoChallenge();
  PlatformUtils::ReportEvent("home", "btn",
                             "challenge_" + std::to_string(ChallengeController::challengeType()));
  FirebaseAnalyticsUtil::recordUserBehavior("Home_challenge");
}

void HomeController::OnPhotoBattleClick() {
  SceneNavigator::GotoBattleMain();
  PlatformUtils::ReportEvent("home", "btn", "online");
  FirebaseAnalyticsUtil::recordUserBehavior("Home_online");
}

void HomeController::OnEditorClick() { SceneNavigator::GotoPhotoEditor(); }

// The search belongs to the community side, which the home screen knows only by its dialog's name.
void HomeController::OnSeekClick() { DialogUtil::ShowDialog("SeekLevelDialog"); }

bool HomeController::HandleBackEvent() {
  // A scene change under way has the last word.
  if (TransitionHelper::IsTransitionAnimating()) return true;
  DialogUtil::ShowDialog("QuitDialog");
  return true;
}

// Parts the template lacks are left out, so the pointers in the list need no null check. The list
// is built afresh on each call.
std::vector<Node*> HomeController::Controls() const {
  std::vector<Node*> controls;
  const auto add = [&controls](const auto& control) {
    if (control) controls.push_back(&control->Owner());
  };
  add(playButton);
  add(onlineButton);
  add(challengeButton);
  add(settingsButton);
  add(coinGroupButton);
  add(energyGroupButton);
  return controls;
}

bool HomeController::IsChallenge(const Node* control) const {
  // The first test covers a template without the button: no control then counts as the challenge.
  return challengeButton && control == &challengeButton->Owner();
}

void HomeController::AnimInit() {
  // On later visits HomeAnim raises no end event, so controls hidden here would have nothing to
  // bring them back.
  if (HomeAnim::IsDisplayed()) return;
  AnimObjsVisible(false);
  // OnAnimEnd activates the controls before it fades them; with their alpha at 0 they don't show
  // at full strength in between.
  for (Node* control : Controls()) CustomUtil::SetGroupAlpha(*control, 0);
}

void HomeController::AnimObjsVisible(bool visible) {
  for (Node* control : Controls()) {
    // The challenge button needs both conditions: with `visible` true and its own flag false it
    // stays hidden, while the others appear.
    control->SetActive(visible && (!IsChallenge(control) || isChallengeBtnVisible));
  }
}

void HomeController::OnAnimEnd() {
  AnimObjsVisible(true);
  Sequence& fade = NewSequence(*this);
  // Marks the first tween that really exists, not the first control, since a control may be
  // skipped or have no fade. That tween is appended and the rest join it, so all of them fade
  // together over half a second.
  bool first = true;
  for (Node* control : Controls()) {
    if (IsChallenge(control) && !isChallengeBtnVisible) continue;
    Tween* step = CustomUtil::DoGroupFade(*control, 1, ControlFadeSeconds);
    if (!step) continue;
    if (first) {
      fade.Append(*step);
    } else {
      fade.Join(*step);
    }
    first = false;
  }
}

}  // namespace mirelune
