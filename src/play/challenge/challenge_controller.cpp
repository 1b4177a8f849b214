/*
 * Runs a challenge from its first board to its last. `OnStart` takes the rule set of the chosen
 * type, lays a board and subscribes to the game events; a find raises the score and leads through
 * `FinishAni` to `LoadLevel`, which swaps the board. A time-out or wrong-click event leads to
 * `OnFail` and its dialog, which answers with events that revive the run or add time. `gameState`,
 * `runEnding` and `boardChanging` together decide whether input counts and whether the clock may
 * run.
 */
#include "play/challenge/challenge_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_dialogs.h"
#include "play/challenge/challenge_timer.h"
#include "play/hints/get_coins_dialog.h"
#include "play/hints/hint_button.h"
#include "play/pause/pause_dialog.h"

namespace mirelune {

namespace {
// A type of its own, because `PerRun` finds its object by type; a plain int would be shared with
// any other user of `PerRun<int>`.
struct ChosenType {
  int type = static_cast<int>(ChallengeType::None);
};
}  // namespace

// Returned by reference so that the choice can be written before the scene starts. It lives
// outside the controller and so survives a reload of the scene.
int& ChallengeController::challengeType() { return PerRun<ChosenType>().type; }

// A type without a base config gets the default one. The actions capture `this`, which holds
// because the result is kept in the controller's own `config`.
ChallengeConfig ChallengeController::MakeConfig(int type) {
  ChallengeConfig made = challenge::BaseConfig(type).value_or(ChallengeConfig{});
  if (static_cast<ChallengeType>(type) == ChallengeType::Timing) {
    made.timerAction = [this] {
      if (ChallengeTimer* timer = challengeTimer) {
        // In the timing type a find adds time, and the next board waits for the timer's callback;
        // without a timer it comes at once.
        timer->AddTime(challenge::TimingBonus, [this] { FinishAni(); });
      } else {
        FinishAni();
      }
    };
  } else {
    made.timerAction = [this] {
      if (ChallengeTimer* timer = challengeTimer) timer->Reset();
    };
    made.nextAction = [this] {
      // `OnMatchedEvent` has already counted the find, so `score` is at least 1 here. If
      // `DiminishingEvery` were 5, the scale would drop at finds 5, 10 and 15. The board itself
      // keeps it from going below `minScale`.
      if (score % challenge::DiminishingEvery == 0) difficultyScale -= challenge::DiminishingStep;
      Timer::Schedule(
          NextBoardDelay, [this] { FinishAni(); }, *this);
    };
  }
  return made;
}

void ChallengeController::OnStart() {
  const int type = challengeType();
  bestScore = challenge::ReadBestScore(type);
  // Any other type leaves `config` empty: the run then plays at scale 1, announces no time limit
  // and passes a reward score of 0.
  if (challenge::IsPlayableType(type)) {
    config = MakeConfig(type);
    difficultyScale = config->scale;
  }
  LoadLevel();
  if (!CPlayerPrefs::GetBool(PauseDialog::QuietMusicKey)) SoundManager::PlayLevelMusic();
  ReadyAfterSceneChange(gameState, *this);
  LevelManager& levels = LevelManager::Instance();
  chapter = levels.CurrentChapter();
  level = levels.CurrentLevel();

  GameEvents& events = GameEvents::Current();
  events.GameResumeEvent.Add(*this, &ChallengeController::OnResume);
  events.ClickMatchedEvent.Add(*this, &ChallengeController::OnMatchedEvent);
  events.ClickWrongEvent.Add(*this, &ChallengeController::OnWrongEvent);
  events.ChallengeTimeOutEvent.Add(*this, &ChallengeController::OnTimeOut);
  events.ChallengeTimeLeftEvent.Add(*this, [](float) {});
  events.ChallengeReviveEvent.Add(*this, &ChallengeController::OnRevive);
  events.GameAddTimeEvent.Add(*this, &ChallengeController::OnAddTime);
  // The odd item flashes from the miss or the time-out until the run ends.
  events.ChallengeFailEvent.Add(*this, [this] { runEnding = true; });
  if (Text* price = hintCoinText) price->text = std::to_string(challenge::HintCoins);
  UpdateScoreText();
}

// Every event added in `OnStart` has its removal here; a new subscription needs both. The pool is
// emptied as well, since it is shared and does not end with this controller.
void ChallengeController::OnDestroy() {
  ChallengeAssetManager::Instance().Clear();
  GameEvents& events = GameEvents::Current();
  events.GameResumeEvent.Remove(*this);
  events.ClickMatchedEvent.Remove(*this);
  events.ClickWrongEvent.Remove(*this);
  events.ChallengeTimeOutEvent.Remove(*this);
  events.ChallengeTimeLeftEvent.Remove(*this);
  events.ChallengeReviveEvent.Remove(*this);
  events.GameAddTimeEvent.Remove(*this);
  events.ChallengeFailEvent.Remove(*this);
}

void ChallengeController::UpdateScoreText() {
  if (Text* shown = ScoreText) shown->text = "SCORE: " + std::to_string(score);
}

void ChallengeController::LoadLevel() {
  if (ChallengeInitItems* old = challengeInitItems) {
    // The cells go back to the pool first, because destroying the board destroys whatever is still
    // under it.
    ChallengeAssetManager::Instance().UnSpawnItems();
    old->Owner().Destroy();
    challengeInitItems = {};
  }
  if (!levelContainer) return;
  ChallengeInitItems* board =
      InstantiateAt<ChallengeInitItems>(ChallengeLevelPath, *levelContainer);
  if (!board) return;
  // The scale must be set before `Init`, which fixes the cell sizes. Calling `Init` here rather
  // than waiting for the scene has the board ready before the cover fades.
  board->SetDifficulty(challenge::BoardScale(difficultyScale));
  board->Init();
  challengeInitItems = board;
  if (ChallengeTimer* timer = challengeTimer) {
    if (!board->option_answer.empty()) {
      timer->SetTitle(fmt::format("Find The {}", challenge::DisplayName(board->option_answer)));
    }
  }
  // Raised for every board laid out, not just the first.
  if (config) GameEvents::Current().ChallengeTimeLimitEvent.Raise(config->time);
}

void ChallengeController::OnMatchedEvent(int) {
  // A find that comes after the end, or while the odd item flashes, does not score.
  if (gameState == GameState::GameOver || runEnding) return;
  SoundManager::RightSound();
  if (ChallengeTimer* timer = challengeTimer) timer->Pause();
  // Set already here, so that pause and hint are refused during the delay before `FinishAni`
  // starts.
  boardChanging = true;
  ++score;
  // A record is saved at the find itself, so leaving the run halfway does not lose it.
  if (score > bestScore) {
    bestScore = score;
    challenge::SaveBestScore(challengeType(), score);
  }
  UpdateScoreText();
  if (config) {
    config->InvokeAction();
  } else {
    FinishAni();
  }
}

void ChallengeController::OnWrongEvent() {
  SoundManager::WrongSound();
  Vibrate();
  OnFail();
}

void ChallengeController::OnTimeOut() { OnFail(); }

void ChallengeController::OnFail() {
  // Several events can end the same run; only the first opens the dialog.
  if (gameState == GameState::GameOver) return;
  gameState = GameState::GameOver;
  // The flash is over, and `GameOver` alone now blocks input.
  runEnding = false;
  if (ChallengeTimer* timer = challengeTimer) timer->Pause();
  ChallengeTimeOutDialogContext context(chapter);
  context.ChallengeScore = {score, bestScore, config ? config->rewardScore : 0};
  context.PlayHintOnFail = shouldPlayHintVideoOnEnd;
  context.CanRevive = !hasRevivedWithShare;
  // The dialog keeps this callback, so it holds a `Ref` rather than `this` and does nothing if the
  // controller is gone.
  context.RewardCallBack = [self = Ref<ChallengeController>(this)](Vec2 at) {
    if (ChallengeController* controller = self) controller->RewardCallBack(at);
  };
  DialogUtil::ShowDialogWithContext(ChallengeTimeOutDialog::TemplateName, context);
}

void ChallengeController::OnRevive() {
  // One revive per run, and only from its end. The flag also reaches the next fail dialog through
  // `CanRevive`.
  if (hasRevivedWithShare || gameState != GameState::GameOver) return;
  hasRevivedWithShare = true;
  // A type without a rule set plays on its defaults, so it revives as well: its fail dialog is
  // gone by now, and a run left over would hold the player with no way on.
  OnRelive();
  FinishAni();
}

void ChallengeController::OnRelive() {
  // The state must be `Ready` before `FinishAni`, which restarts the clock only in that state.
  gameState = GameState::Ready;
  runEnding = false;
  if (ChallengeTimer* timer = challengeTimer) timer->Reset();
}

// Bought time carries the run on with its score: a new board, and the seconds bought on the clock.
void ChallengeController::OnAddTime(float seconds) {
  if (gameState != GameState::GameOver) return;
  gameState = GameState::Ready;
  runEnding = false;
  if (ChallengeTimer* timer = challengeTimer) {
    // `timeCount` is the time used, so taking seconds off gives them back. The cap drops any
    // overshoot: with a limit of 60, a count of 60.4 and 30 bought, it becomes 30 and leaves 30 to
    // play.
    timer->timeCount = std::min(timer->timeCount, timer->CHALLENGE_TIME_LIMIT) - seconds;
  }
  FinishAni();
}

// Fades the cover in, swaps the board behind it and fades it out. The clock resumes at the swap,
// while input waits for the second fade to end.
void ChallengeController::FinishAni() {
  boardChanging = true;
  Image* cover = shadow;
  // Runs later, inside the sequence, so it looks the cover and the timer up again instead of
  // keeping pointers. A run that is no longer `Ready` gets its board but no running clock.
  const auto change = [this] {
    if (Image* cover = shadow) cover->takesHits = true;
    LoadLevel();
    if (ChallengeTimer* timer = challengeTimer; timer && gameState == GameState::Ready) {
      timer->Resume();
    }
  };
  const auto done = [this] {
    if (Image* cover = shadow) cover->takesHits = false;
    boardChanging = false;
  };
  // Without a cover the swap happens within this call, so the new board is there on return.
  if (!cover) {
    change();
    done();
    return;
  }
  // Blocks taps on the old board from the start of the fade, not just once it is dark.
  cover->takesHits = true;
  Sequence& sequence = NewSequence(*this);
  sequence.Append(DoFade(*cover, ShadowAlpha, ShadowFade));
  sequence.AppendCallback(change);
  sequence.Append(DoFade(*cover, 0, ShadowFade));
  sequence.AppendCallback(done);
}

// Reports the press as handled even when `OnPauseClick` opens nothing, as between boards.
bool ChallengeController::HandleBackEvent() {
  OnPauseClick();
  return true;
}

void ChallengeController::OnPauseClick() {
  // A run that is ending, between boards or already paused opens nothing.
  if (gameState != GameState::Ready || runEnding || boardChanging) return;
  SoundManager::ClickSound();
  PauseDialogContext context;
  context.ConsumesHeartIfQuit = false;
  pausedByDialog = DialogUtil::ShowDialogWithContext("ChallengePauseDialog", context) != nullptr;
  // Pauses only if the dialog did open; otherwise nothing would raise the resume event and the run
  // would stay paused.
  if (pausedByDialog) OnPause();
}

void ChallengeController::OnPause() {
  gameState = GameState::Pause;
  if (ChallengeTimer* timer = challengeTimer) timer->Pause();
}

void ChallengeController::OnResume() {
  // The resume event counts only for a paused run, so it cannot bring back one that is over.
  if (gameState != GameState::Pause) return;
  pausedByDialog = false;
  gameState = GameState::Ready;
  // During a board change the clock is left alone, as `FinishAni` resumes it at the swap.
  if (ChallengeTimer* timer = challengeTimer; timer && !boardChanging && !runEnding) {
    timer->Resume();
  }
}

void ChallengeController::OnHintClick() {
  if (gameState != GameState::Ready || runEnding || boardChanging) return;
  SoundManager::HintSound();
  if (HintButton* button = hintButton) button->StopAnim();
  if (isHintOnGoing) return;
  if (isHintCoinConsumed) {
    ShowHint();
    return;
  }
  UnlockHintDialogContext context;
  // Called while the offer is still open and the run paused; the mark is placed first, and the
  // clock goes on once the dialog has closed.
  context.OnHintUnlocked = [self = Ref<ChallengeController>(this)] {
    ChallengeController* controller = self;
    if (!controller) return;
    controller->isHintCoinConsumed = true;
    controller->ShowHint();
  };
  // The offer covers the board: the clock waits until it has closed.
  if (DialogUtil::ShowDialogWithContext(UnlockHintDialog::TemplateName, context)) OnPause();
}

void ChallengeController::ShowHint() {
  isHintOnGoing = true;
  ChallengeInitItems* board = challengeInitItems;
  if (!board || !board->answer || !hintMarkPrefab) return;
  // The mark shares the parent of the answer node, so the position carries over unchanged, and it
  // goes away with the board.
  Node& mark = Instantiate(hintMarkPrefab, *board->content);
  mark.At(board->answer->anchoredPosition);
  // A square on the longer side of a common cell: 80 by 120 gives a mark of 120 by 120.
  const float reach = std::max(board->size.x, board->size.y);
  mark.Sized({reach, reach});
}

void ChallengeController::OnGetCoinsClick() {
  if (gameState != GameState::Ready) return;
  AppRewardAd& video = AppRewardAd::Hint();
  if (video.IsLoadedWhenShow()) {
    if (ConfigController::ShouldShowGetCoinsDialog()) {
      DialogUtil::ShowDialog("GetCoinsDialog");
    } else {
      video.ShowAd();
    }
    return;
  }
  PlatformUtils::ShowToast(GameController::AdsUnavailable);
  // Starts loading now, so that a later press may find a video.
  video.LoadAd();
}

void ChallengeController::RewardCallBack(Vec2 targetPos) {
  // The day's reward is claimed before the heart is given; a refused claim gives nothing.
  if (!challenge::TakeDailyReward(DateTime::Now())) return;
  AddHeartsAnimation::AddHearts(1, targetPos, false);
}

}  // namespace mirelune
