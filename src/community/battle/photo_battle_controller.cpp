/*
 * Plays community levels from the first config to the closing dialog. OnStart takes a level from
 * OnlineGameManager, fills the pictures and reports the play; later steps ask the manager again,
 * and a null answer means there is nothing left to play. PhotoBattleController moves along a chain
 * in ChallengeLevel, with one clock for its levels, while OnlineBattleController changes legs in
 * SwitchLeg and sets the clock anew for each. Both share levelResConfig, the level in hand, and
 * matchCount, the finds so far. New levels go through CountPlay before their pictures are shown.
 */
#include "community/battle/photo_battle_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "catalog/counters/coin_group.h"
#include "community/battle/battle_performer.h"
#include "community/battle/blind_effect.h"
#include "community/battle/photo_battle_dialogs.h"
#include "community/battle/photo_game_area.h"
#include "community/feeds/user_fav.h"
#include "community/levels/online_game_manager.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/reg.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "play/clock/bottom_bar.h"
#include "play/hints/hint_payment.h"
#include "play/pause/pause_dialog.h"
#include "play/play_services.h"

namespace mirelune {

// Null when there is no game area or it is of another kind, so callers test the result before use.
PhotoGameArea* PhotoBattleController::Pictures() const {
  return dynamic_cast<PhotoGameArea*>(gameArea.Get());
}

// ChallengeLevel overwrites levelResConfig with the manager's answer, which is null at the end of
// a chain; the stored id then still names the last level played.
std::string PhotoBattleController::PlayedLevelId() const {
  return levelResConfig ? levelResConfig->LevelId : playedLevelId;
}

// The order matters: the config comes first, OnLevelTaken can then read it, and the pictures are
// filled before the base class starts. Without a config nothing is set up and coinMode stays
// false, so OnDestroy has no listeners to take off.
void PhotoBattleController::OnStart() {
  OnlineGameManager& online = OnlineGameManager::Instance();
  levelResConfig = online.GetLevelResConfig();
  if (!levelResConfig) return;
  playedLevelId = levelResConfig->LevelId;
  OnLevelTaken();
  if (PhotoGameArea* pair = Pictures()) pair->SetBattleMatch(levelResConfig);
  BaseGameController::OnStart();

  CountPlay(*levelResConfig);
  PlatformUtils::ReportEvent("online", "play", levelResConfig->LevelId);
  if (Text* price = hintCoinText) price->text = std::to_string(HintCoins);

  // Kept in a member rather than asked again, because OnDestroy must remove the listeners exactly
  // when they were added here.
  coinMode = UserStrategy::ShouldHintCostCoin();
  if (Node* coins = coinGroupButton) {
    if (auto* group = coins->Need<CoinGroup>(); group && coinMode) group->SetLogTag("Online_coins");
    coins->SetActive(coinMode);
  }
  if (Node* video = freeHintButton) {
    // The free hint button needs coin mode and display level 3 or higher.
    video->SetActive(coinMode && LevelManager::Instance().GetDisplayLevel() > 2);
  }
  if (coinMode) {
    AppEventDispatcher& bus = Reg::Current().EventDispatcher;
    bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, *this,
                                     [this](const AppEvent<>& e) { OnVideoLoaded(e); });
    bus.AddEventListener<AppEvent<std::string>>(
        EventName::HINT_VIDEO_REWARDED, *this,
        [this](const AppEvent<std::string>& e) { OnVideoReward(e); });
    bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_CLOSED, *this,
                                     [this](const AppEvent<>& e) { OnVideoClosed(e); });
  }
  if (!AppRewardAd::Hint().IsLoaded()) AppRewardAd::Hint().LoadAd();
}

void PhotoBattleController::OnDestroy() {
  BaseGameController::OnDestroy();
  // A flag still set here means a reward arrived but its close event did not, so the coins are
  // paid now. The exchange clears the flag, so one reward is not paid twice.
  if (std::exchange(isRewarded, false)) HintPayment::PayVideoCoins();
  if (!coinMode) return;
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.RemoveEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, *this);
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::HINT_VIDEO_REWARDED, *this);
  bus.RemoveEventListener<AppEvent<>>(EventName::HINT_VIDEO_CLOSED, *this);
}

void PhotoBattleController::SetupBottomBar() {
  BaseGameController::SetupBottomBar();
  BottomBar* bar = bottomBar;
  if (!bar || !levelResConfig) return;
  const int count = static_cast<int>(levelResConfig->ItemsPos.size());
  bar->SetDifferencesCount(count);
  if (count > 0) {
    // One clock covers this level and the waiting ones: 5 differences here and 10 waiting give 15
    // * 30 = 450 seconds. A level without differences leaves the total time unset.
    const int waiting = OnlineGameManager::Instance().GetConfigPosCount();
    bar->SetTotalTime(static_cast<float>(count + waiting) * SecondsPerDifference);
  }
}

// ChallengeLevel does not reset matchCount, so the reported number runs on through a chain: after
// 5 finds in the first level, the next level's first find is Online_tap_ok_6.
void PhotoBattleController::OnMatchedEvent(int answerOrder) {
  BaseGameController::OnMatchedEvent(answerOrder);
  ++matchCount;
  if (BottomBar* bar = bottomBar) bar->Bingo(std::nullopt, 0.f);
  FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("Online_tap_ok_{}", matchCount));
}

// A finished chain level is not yet a win for the base class. ChallengeLevel calls the base OnWin
// itself, and only when no level follows.
void PhotoBattleController::OnWin() {
  if (OnlineGameManager::Instance().GetOnlineType() == OnlineType::ChallengeLevel) {
    if (GameArea* pair = gameArea) pair->HideHint();
    ChallengeLevel();
    return;
  }
  BaseGameController::OnWin();
  CommonOnlineLevel();
}

// The next level is taken and counted at once, but its pictures come ChainStepDelay later. During
// that second levelResConfig already names the new level while the old one is still on screen.
void PhotoBattleController::ChallengeLevel() {
  OnlineGameManager& online = OnlineGameManager::Instance();
  levelResConfig = online.GetLevelResConfig();
  if (!levelResConfig) {
    // The chain's last difference is found: the chain is won, and its clock stops now, so that
    // the wait before the end dialog cannot fail it.
    BaseGameController::OnWin();
  } else {
    playedLevelId = levelResConfig->LevelId;
    CountPlay(*levelResConfig);
  }
  Timer::Schedule(
      ChainStepDelay,
      [this] {
        if (!levelResConfig) {
          // Ends chain mode, so that a later OnWin is not taken for another chain step.
          OnlineGameManager::Instance().SetOnlineType(OnlineType::CommonLevle);
          ChallengeWinDialog::ShowDialog();
          return;
        }
        // A chain that ran out of time during the wait stays failed.
        if (gameState == GameState::GameOver) return;
        // The bar is redone in the callback NextLevel hands to the slide, not when the slide
        // begins.
        if (PhotoGameArea* pair = Pictures()) {
          pair->NextLevel(levelResConfig, Guard([this] { UpdateBottomBar(); }));
        }
      },
      *this);
}

// Every level the player is given joins the played list and is counted on the server, the
// chain's and the run's later levels as much as the first. A level new to the list is missing
// from the played list saved for the hub, which then asks for it afresh.
void PhotoBattleController::CountPlay(const LevelResConfig& level) {
  // The lookup must come before the save: once the id has joined the list, a new level could not
  // be told from a repeated one.
  UserFav& fav = UserFav::Instance();
  if (std::ranges::find(fav.historyList, level.LevelId) == fav.historyList.end()) {
    OnlineGameManager::Instance().ForgetList(ListType::PlayedHistory);
  }
  fav.SavePlayHistoryAndUpload(level.LevelId, Owner());
}

// Leaves the total time alone, since SetupBottomBar already counted the waiting levels into the
// chain's clock.
void PhotoBattleController::UpdateBottomBar() {
  BottomBar* bar = bottomBar;
  if (!bar || !levelResConfig) return;
  bar->Clear();
  bar->SetDifferencesCount(static_cast<int>(levelResConfig->ItemsPos.size()));
}

// The owed video is due at 1.3 s and the dialog at 1.8 s. The flag is read when the first timer
// fires, so a video that becomes owed during the wait is still shown.
void PhotoBattleController::CommonOnlineLevel() {
  Timer::Schedule(
      OwedVideoOnWinDelay,
      [this] {
        if (!shouldPlayHintVideoOnEnd) return;
        AppRewardAd::Hint().ShowAd();
        FirebaseAnalyticsUtil::recordUserBehavior("Finish_hint_ad_play");
      },
      *this);
  // The lambda keeps its own copy of the id, so the dialog names this level whatever
  // levelResConfig holds by then.
  const std::string levelId = PlayedLevelId();
  Timer::Schedule(
      WinDialogDelay, [levelId] { PhotoBattleWinDialog::ShowDialog(levelId); }, *this);
  const int elapsed = bottomBar ? bottomBar->GetElapsedTime() : 0;
  // For level "abc" with 2 wrong taps and 45 elapsed, the report reads "Pabc_abc" and "2@0@45".
  PlatformUtils::ReportEvent("level_finish", fmt::format("P{0}_{0}", levelId),
                             fmt::format("{}@{}@{}", wrongCount, 0, elapsed));
}

// Unlike on a win, the flag is read right away and only the video waits; the dialog is asked for
// at once, ahead of the video.
void PhotoBattleController::OnFailLogic() {
  if (shouldPlayHintVideoOnEnd) {
    Timer::Schedule(
        OwedVideoOnFailDelay,
        [] {
          AppRewardAd::Hint().ShowAd();
          FirebaseAnalyticsUtil::recordUserBehavior("Finish_hint_ad_play");
        },
        *this);
  }
  PhotoBattleFailDialog::ShowDialog();
  const std::string levelId = PlayedLevelId();
  PlatformUtils::ReportEvent("level_fail", fmt::format("P{0}_{0}", levelId),
                             fmt::format("{}@{}", wrongCount, 0));
}

void PhotoBattleController::OnPauseClick() {
  PauseDialogContext context;
  context.ConsumesHeartIfQuit = false;
  context.GameMode = GameMode::Battle;
  if (levelResConfig) context.LevelId = levelResConfig->LevelId;
  DialogUtil::ShowDialogWithContext("PauseDialog", context);
  OnPause();
}

void PhotoBattleController::OnGetCoinsClick() {
  if (gameState != GameState::Ready) return;
  SoundManager::ClickSound();
  HintPayment::OfferVideo();
}

// One reward a video: its coins are owed at once and shown once the video has closed.
void PhotoBattleController::OnVideoReward(const AppEvent<std::string>&) {
  // A repeated reward event before the close is ignored, so the coins are owed once. OnVideoClosed
  // clears the flag for the next video.
  if (std::exchange(isRewarded, true)) return;
  HintPayment::OweVideoCoins();
}

void PhotoBattleController::OnVideoClosed(const AppEvent<>&) {
  // A video closed without a reward shows no coins.
  if (!std::exchange(isRewarded, false)) return;
  HintPayment::ShowVideoCoins();
}

// The three-level run.

void OnlineBattleController::OnLevelTaken() {
  // Puts the current level first, so that levelIndex matches the position in the list: 5
  // differences here and 6 and 4 waiting give {5, 6, 4}. Needs a non-null levelResConfig, which
  // OnStart has checked.
  levelIndex = 0;
  std::vector<int> counts{static_cast<int>(levelResConfig->ItemsPos.size())};
  for (int waiting : OnlineGameManager::Instance().GetConfigPosCountList()) {
    counts.push_back(waiting);
  }
  if (BottomBar* bar = bottomBar) bar->SetBattleFrame(counts);
}

void OnlineBattleController::SetupBottomBar() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the race keeps its own clock
  BaseGameController::SetupBottomBar();
  BottomBar* bar = bottomBar;
  if (!bar || !levelResConfig) return;
  bar->SetDifferencesCount(static_cast<int>(levelResConfig->ItemsPos.size()));
  // The time does not depend on the number of differences. SwitchLeg's callback runs this method
  // again, so each new leg gets its own 60 seconds.
  bar->SetTotalTime(SecondsPerLeg);
  // The new leg's minute runs unless the player has paused.
  if (gameState != GameState::Pause) bar->Resume();
}

void OnlineBattleController::OnMatchedEvent(int answerOrder) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the race marks its own frame, not a bingo
  BaseGameController::OnMatchedEvent(answerOrder);
  ++matchCount;
  if (BottomBar* bar = bottomBar) {
    // The cast gives null for an absent or different frame; the found count on the bar is still
    // updated then.
    if (auto* frame = dynamic_cast<BattlePerformer*>(bar->battleFrame.Get())) {
      frame->SetBattleUserPos(levelIndex, matchCount);
    }
    bar->ShowFound(matchCount);
  }
  FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("Online_tap_ok_{}", matchCount));
}

void OnlineBattleController::OnWin() {
  OnlineGameManager& online = OnlineGameManager::Instance();
  if (online.GetOnlineType() == OnlineType::ChallengeLevel) {
    if (GameArea* pair = gameArea) pair->HideHint();
    ChallengeLevel();
    return;
  }
  // Held in a local first: when nothing follows, levelResConfig keeps the finished level for the
  // closing report and dialog.
  std::shared_ptr<LevelResConfig> next = online.GetLevelResConfig();
  if (!next) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the chain was ruled out above
    BaseGameController::OnWin();
    CommonOnlineLevel();
    return;
  }
  levelResConfig = std::move(next);
  CountPlay(*levelResConfig);
  // A won leg is over: the time it left cannot run out behind the blinds and fail the run.
  if (BottomBar* bar = bottomBar) bar->Pause();
  SwitchLeg();
}

// Running out of time ends the run only on the last leg; before that it moves on just as a win
// does.
void OnlineBattleController::OnTimeout() {
  // A pause closed behind the blinds lets the old clock run out; that leg is over already.
  if (betweenLegs) return;
  std::shared_ptr<LevelResConfig> next = OnlineGameManager::Instance().GetLevelResConfig();
  if (!next) {
    BaseGameController::OnTimeout();
    return;
  }
  levelResConfig = std::move(next);
  CountPlay(*levelResConfig);
  SwitchLeg();
}

// Expects levelResConfig to hold the new level already. The marker moves to the new leg at once,
// while the pictures and the clock change in the blinds' callback.
void OnlineBattleController::SwitchLeg() {
  ++levelIndex;
  matchCount = 0;
  if (BottomBar* bar = bottomBar) {
    if (auto* frame = dynamic_cast<BattlePerformer*>(bar->battleFrame.Get())) {
      frame->SetBattleUserPos(levelIndex, 0);
    }
  }
  PhotoGameArea* pair = Pictures();
  if (!pair) return;
  std::shared_ptr<LevelResConfig> level = levelResConfig;
  // Raised only after the check for pictures, because the blinds' callback is what lowers it
  // again.
  betweenLegs = true;
  BlindEffect::Show(pair->Owner(), BlindMargin, Guard([this, level] {
                      if (PhotoGameArea* pictures = Pictures()) pictures->SetBattleMatch(level);
                      betweenLegs = false;
                      SetupBottomBar();
                    }),
                    nullptr);
}

}  // namespace mirelune
