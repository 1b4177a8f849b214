/*
 * Runs one play of a question level from loading to result. OnStart fetches the level, builds its
 * session and sub-mode, and subscribes to the game events that drive the rest: start, pause,
 * countdown, win and fail. The methods share gameState, and GameOver is final: pausing, resuming
 * and later results leave it in place. Blocking clicks on the sub-mode goes along with each change
 * of state, so the two must be kept in step.
 */
#include "story/questions/new_mode_game_controller.h"

#include <fmt/format.h>

#include "catalog/levels/level_manager.h"
#include "engine/core/time.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"
#include "play/pause/pause_dialog.h"
#include "story/openings/opening.h"
#include "story/questions/game_base_mode.h"
#include "story/questions/new_mode_dialogs.h"
#include "story/questions/win_anim_panel.h"

namespace mirelune {

void NewModeGameController::OnStart() {
  TIME_TOTAL = static_cast<float>(ConfigController::GetLevelTime());
  TIME_DECREASE_ON_WRONG = static_cast<float>(ConfigController::GetPunishTime());
  if (!CPlayerPrefs::GetBool(PauseDialog::QuietMusicKey)) SoundManager::PlayLevelMusic();
  // An ending within the scene change's fade stays the ending.
  ReadyAfterSceneChange(gameState, *this);

  LevelManager& levels = LevelManager::Instance();
  // The level number is stored even when no level info exists for it, as the message below prints
  // it.
  level = levels.NewModeCurrentLevel();
  const NewModeLevelInfo* info = levels.GetNewModeLevelInfo(level);
  if (info) {
    // The info is copied, so ShowResult does not depend on the level manager's pointer. The
    // session is shared with the sub-mode.
    levelInfo = *info;
    gameSession = std::make_shared<NewModeGameSession>(levels.CreateNewModeSession(*info));
    GenerateGameArea(*info);
  }
  // Past the last question level, or without a sub-mode for the level's kind, there is nothing
  // to play here: the player goes back to the chapters.
  if (!gameMode) {
    Log("No question level to play at {} (kind {}); back to the chapters", level,
        info ? static_cast<int>(info->GameType) : 0);
    // Returns before subscribing, so no game event reaches a controller that has no sub-mode.
    SceneNavigator::GotoChapterList(false);
    return;
  }

  GameEvents& events = GameEvents::Current();
  events.GameWinEvent.Add(*this, &NewModeGameController::OnWin);
  events.GameStartEvent.Add(*this, &NewModeGameController::OnGameStart);
  events.GameFailEvent.Add(*this, &NewModeGameController::OnFail);
  events.GameResumeEvent.Add(*this, &NewModeGameController::OnResume);
  events.ClickMatchedEvent.Add(*this, &NewModeGameController::OnMatchedEvent);
  events.ClickWrongEvent.Add(*this, &NewModeGameController::OnWrongEvent);
  events.ClickMatchedPositionEvent.Add(*this, &NewModeGameController::OnMatchedPositionEvent);
  events.ReliveTimerDialogResume.Add(*this, &NewModeGameController::OnReliveTimerDialogResume);
  events.GameCountDownEvent.Add(*this, &NewModeGameController::UpdateCountDown);
}

// Mirrors the subscriptions in OnStart, so an event added there needs its removal here. It also
// runs after the early return, when none were added.
void NewModeGameController::OnDestroy() {
  GameEvents& events = GameEvents::Current();
  events.GameWinEvent.Remove(*this);
  events.GameStartEvent.Remove(*this);
  events.GameFailEvent.Remove(*this);
  events.GameResumeEvent.Remove(*this);
  events.ClickMatchedEvent.Remove(*this);
  events.ClickWrongEvent.Remove(*this);
  events.ClickMatchedPositionEvent.Remove(*this);
  events.ReliveTimerDialogResume.Remove(*this);
  events.GameCountDownEvent.Remove(*this);
}

// Uses the first pair that matches the level's kind and has a template; a matching pair without
// one is passed over. If none fits, gameMode stays null, which OnStart takes as nothing to play.
void NewModeGameController::GenerateGameArea(const NewModeLevelInfo& info) {
  Node* area = gameAreaTransform;
  if (!area) return;
  for (const GameModePair& pair : gameModePrefabs) {
    if (pair.GameType != info.GameType || !pair.GamePrefab) continue;
    gameMode = Instantiate<GameBaseMode>(pair.GamePrefab, *area);
    if (GameBaseMode* mode = gameMode) mode->SetGameSession(gameSession);
    return;
  }
}

void NewModeGameController::OnGameStart() {
  if (GameBaseMode* mode = gameMode) mode->StartGame();
}

// Pause and resume.

bool NewModeGameController::HandleBackEvent() {
  OnPauseClick();
  return true;
}

void NewModeGameController::OnPauseClick() {
  PauseDialogContext context;
  // Leaving a question level from the pause dialog costs no heart.
  context.ConsumesHeartIfQuit = false;
  DialogUtil::ShowDialogWithContext("PauseDialog", context);
  OnPause();
}

// Stops time and clicks even after the end, but keeps GameOver, which OnResume relies on to tell a
// finished play from a paused one.
void NewModeGameController::OnPause() {
  if (gameState != GameState::GameOver) gameState = GameState::Pause;
  Time::SetScale(0);
  if (GameBaseMode* mode = gameMode) mode->BlockClick(true);
}

// A play that has ended stays ended: a pause taken in the moment after the result keeps the
// sub-mode still, or its clock would run out under a win and report a loss.
void NewModeGameController::OnResume() {
  // Comes before the test for GameOver because OnPause stops time in that state too; returning
  // first would leave time at a standstill.
  Time::SetScale(1);
  if (gameState == GameState::GameOver) return;
  gameState = GameState::Ready;
  if (GameBaseMode* mode = gameMode) mode->BlockClick(false);
}

void NewModeGameController::OnReliveTimerDialogResume(bool isConsumeHeart) {
  if (!isConsumeHeart) OnRelive();
}

// Unlike OnResume, this leaves the time scale alone and only gives the sub-mode its clicks back.
void NewModeGameController::OnRelive() {
  if (gameState == GameState::GameOver) return;
  gameState = GameState::Ready;
  if (GameBaseMode* mode = gameMode) mode->BlockClick(false);
}

// The count-down warning.

void NewModeGameController::UpdateCountDown(int leftTime) {
  // isShowWarning lets the looping flash start once: a count of 5 starts it, and 4, 3 and so on
  // find it running.
  if (leftTime <= TIME_LEFT_TO_WARNING_SOUND && !isShowWarning) {
    PlayWarningAnimation(true);
    isShowWarning = true;
  }
  PlayWarningSound(leftTime);
}

// The flag flips on each call, even outside the warning range, so two calls in a row never both
// sound. If a count of 4 sounds, 3 is silent and 2 sounds again.
void NewModeGameController::PlayWarningSound(int timeLeft) {
  if (timeLeft >= 0 && timeLeft <= TIME_LEFT_TO_WARNING_SOUND && !isSoundWarning) {
    SoundManager::CountDownSound();
  }
  isSoundWarning = !isSoundWarning;
}

// One round takes 0.6 + 0.4 + 0.6 + 0.4 = 2 seconds and ends transparent, so repeating it shows no
// jump.
void NewModeGameController::PlayWarningAnimation(bool isLoop) {
  Image* tint = warningBg;
  if (!tint) return;
  tint->Owner().SetActive(true);
  tint->color.a = 0;
  Sequence& flash = NewSequence(*this);
  flash.Append(DoFade(*tint, WarningAlpha, WarningFadeSeconds).SetEase(Ease::OutCubic));
  flash.AppendInterval(WarningRestSeconds);
  flash.Append(DoFade(*tint, 0, WarningFadeSeconds).SetEase(Ease::OutCubic));
  flash.AppendInterval(WarningRestSeconds);
  if (isLoop) flash.SetLoops(Tween::Forever);
  // Kept so that StopWarningAnimation can end a loop that never finishes by itself.
  warningBySequence = flash;
}

// Can be called when no warning ever ran: a null sequence is skipped.
void NewModeGameController::StopWarningAnimation() {
  if (Image* tint = warningBg) tint->Owner().SetActive(false);
  if (Tween* flash = warningBySequence) flash->Kill();
  warningBySequence = nullptr;
}

// The end of the play. The first result stands: a win after a failure opens nothing more.

void NewModeGameController::OnWin() {
  Log("OnWin");
  if (gameState == GameState::GameOver) return;
  StopWarningAnimation();
  // Set at once and not with the delayed dialog, so a failure reported during ResultDelay cannot
  // replace the win.
  gameState = GameState::GameOver;
  if (GameBaseMode* mode = gameMode) mode->BlockClick(true);
  StartPlayWinAnim();
  // The dialog comes at 1.5 seconds, while the win panel is still in view until its exit at 2.5.
  Timer::Schedule(
      ResultDelay,
      [this] {
        SoundManager::WinSound();
        ShowResult(true);
      },
      *this);
}

void NewModeGameController::OnFail() {
  StopWarningAnimation();
  if (gameState == GameState::GameOver) return;
  gameState = GameState::GameOver;
  if (GameBaseMode* mode = gameMode) {
    mode->BlockClick(true);
    // A hint still on display is taken away before the result opens, which OnFail does without a
    // delay.
    mode->HideHint();
  }
  ShowResult(false);
}

// The flag is read when the dialog is shown. It is still true on a first loss; the dialog's retry
// clears it, so a second loss is passed on as not the first.
void NewModeGameController::ShowResult(bool isWin) {
  if (!levelInfo) return;
  DialogUtil::ShowDialogWithContext(
      ResultDialog,
      NewModeResultDialogContext(*levelInfo, isWin, Reg::Current().isNewModePlayFirstFail));
}

// Slides the panel in, lets it stay and slides it out, destroying it about 2.9 seconds after the
// start. The callbacks hold a Ref because the panel may be gone before they run.
void NewModeGameController::StartPlayWinAnim() {
  Node* parent = canvas;
  if (!parent || !winAnimPrefab) return;
  WinAnimPanel& panel = Instantiate<WinAnimPanel>(winAnimPrefab, *parent);
  Ref<WinAnimPanel> shown = panel;
  if (Node* pivot = panel.proivt) DoAnchorPosY(*pivot, WinPanelInY, WinPanelInSeconds);
  Timer::Schedule(
      WinPanelStays,
      [shown] {
        if (!shown) return;
        Node* pivot = shown->proivt;
        // Without a pivot there is no slide whose end could destroy the panel, so it is destroyed
        // right here.
        if (!pivot) {
          shown->Owner().Destroy();
          return;
        }
        DoAnchorPosY(*pivot, WinPanelOutY, WinPanelOutSeconds).OnComplete([shown] {
          if (shown) shown->Owner().Destroy();
        });
      },
      *this);
}

void NewModeGameController::OnWrongEvent() {
  // The test for a penalty above zero comes first and guards the division. With a total of 100 and
  // a penalty of 10, the quotient is 10, so the effect appears while wrongCount is below 10.
  if (TIME_DECREASE_ON_WRONG > 0 && TIME_TOTAL / TIME_DECREASE_ON_WRONG > wrongCount &&
      reduceTimerPrefab && canvas) {
    Instantiate(reduceTimerPrefab, *canvas);
  }
  Vibrate();
}

void NewModeGameController::Vibrate() { mirelune::Vibrate(); }

// Pauses only if an opening was really shown, as its callback is what resumes the play; otherwise
// the play would stand still with nothing to wake it.
void NewModeGameController::ShowOpening() {
  Node* parent = canvas;
  if (level != 1 || !parent) return;
  if (story::Opening::Show(*parent, chapter, level, Guard([this] { OnResume(); }))) OnPause();
}

// Chapter 2, level 7 is reported as L002_007, and a hint of order 3 paid with coins as 3_1.
void NewModeGameController::LogHint(const NewModeAnswerPosition* answerPosition,
                                    bool isConsumedCoins) {
  if (!answerPosition) return;
  PlatformUtils::ReportEvent("hint_click", fmt::format("L{:03}_{:03}", chapter, level),
                             fmt::format("{}_{}", answerPosition->Order, isConsumedCoins ? 1 : 0));
}

void NewModeGameController::SetPlayHintVideoOnEnd() {
  // Set even when there is no canvas or tip template, so the request does not depend on the tip
  // being shown.
  shouldPlayHintVideoOnEnd = true;
  if (Node* parent = canvas; parent && hintTipPrefab) Instantiate(hintTipPrefab, *parent);
}

}  // namespace mirelune
