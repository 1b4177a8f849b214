/*
 * Runs the shared course of a battle level: it reacts to taps, hints, pause, win and timeout, and
 * keeps the picture area, the bottom bar's clock and the game state in step. OnStart reads the
 * times and subscribes to the play events, which then call the handlers here until OnDestroy
 * unsubscribes. The game state gates them: hints need Ready, and GameOver shuts out pause, resume
 * and a second failure until OnRelive. A hint is paid for first and then shown by ShowHint, with
 * isHintOnGoing blocking further requests meanwhile.
 */
#include "community/battle/base_game_controller.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/device.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "play/clock/bottom_bar.h"
#include "play/hints/hint_button.h"
#include "play/hints/hint_effects.h"
#include "play/hints/hint_payment.h"
#include "play/pause/pause_dialog.h"
#include "play/pictures/game_area.h"
#include "play/play_services.h"

namespace mirelune {

void BaseGameController::OnStart() {
  TIME_TOTAL = static_cast<float>(ConfigController::GetLevelTime());
  TIME_DECREASE_ON_WRONG = static_cast<float>(UserStrategy::GetPunishTime());
  if (!CPlayerPrefs::GetBool(PauseDialog::QuietMusicKey)) SoundManager::PlayLevelMusic();
  SetupBottomBar();
  RegisteredEvents();
  ReadyAfterSceneChange(gameState, *this);
  PreLoadAds();
}

void BaseGameController::OnDestroy() { CancellationEvents(); }

void BaseGameController::RegisteredEvents() {
  GameEvents& events = GameEvents::Current();
  events.GameWinEvent.Add(*this, [this] { OnWin(); });
  events.GameResumeEvent.Add(*this, [this] { OnResume(); });
  events.GamePauseEvent.Add(*this, [this] { OnPause(); });
  events.ClickWrongEvent.Add(*this, [this] { OnWrongEvent(); });
  events.ClickMatchedEvent.Add(*this, [this](int order) { OnMatchedEvent(order); });
  listening = true;
}

void BaseGameController::CancellationEvents() {
  // Makes a repeated call harmless, as the handlers are removed only if RegisteredEvents added
  // them.
  if (!listening) return;
  listening = false;
  GameEvents& events = GameEvents::Current();
  events.GameWinEvent.Remove(*this);
  events.GameResumeEvent.Remove(*this);
  events.GamePauseEvent.Remove(*this);
  events.ClickWrongEvent.Remove(*this);
  events.ClickMatchedEvent.Remove(*this);
}

void BaseGameController::SetupBottomBar() {
  if (BottomBar* bar = bottomBar) bar->OnTimeoutAction = Guard([this] { OnTimeout(); });
}

bool BaseGameController::HandleBackEvent() {
  OnPauseClick();
  return true;
}

void BaseGameController::OnMatchedEvent(int) {
  SoundManager::RightSound();
  // Raised by ShowHint, so the zoom is reset by the first match after a hint, whichever difference
  // that is; other matches leave the player's zoom alone.
  if (!zoomOutOnCorrect) return;
  zoomOutOnCorrect = false;
  if (GameArea* pair = gameArea) pair->ResetPictureZoom();
}

void BaseGameController::OnPauseClick() {
  PauseDialogContext context;
  // Hearts are unlimited, so quitting from the pause dialog costs none.
  context.ConsumesHeartIfQuit = false;
  DialogUtil::ShowDialogWithContext("PauseDialog", context);
  OnPause();
}

void BaseGameController::OnTimeout() { OnFail(); }

void BaseGameController::OnWin() {
  gameState = GameState::GameOver;
  if (GameArea* pair = gameArea) {
    pair->BlockClick(true);
    pair->HideHint();
  }
  if (BottomBar* bar = bottomBar) bar->isPause = true;
}

void BaseGameController::OnFail() {
  // Lets the first ending stand: a timeout that arrives after a win, or a second one, does not
  // reach OnFailLogic.
  if (gameState == GameState::GameOver) return;
  gameState = GameState::GameOver;
  if (GameArea* pair = gameArea) {
    pair->BlockClick(true);
    pair->HideHint();
  }
  if (BottomBar* bar = bottomBar) bar->isPause = true;
  OnFailLogic();
}

void BaseGameController::OnWrongEvent() {
  // Shows the penalty effect only while the earlier wrong taps have not used up the whole time.
  // With 120 seconds and a penalty of 10, it appears while wrongCount is below 12. The test for a
  // positive penalty comes first because it guards the division.
  if (TIME_DECREASE_ON_WRONG > 0 && TIME_TOTAL / TIME_DECREASE_ON_WRONG > wrongCount &&
      reduceTimerPrefab && canvas) {
    Instantiate(reduceTimerPrefab, *canvas);
  }
  ++wrongCount;
  SoundManager::WrongSound();
  if (BottomBar* bar = bottomBar; bar && !bar->isOver) bar->timeLeft -= bar->TIME_DECREASE_ON_WRONG;
  Vibrate();
  // Each count has its own event name, so the limit also bounds how many different names are sent.
  if (wrongCount <= MaxReportedWrongTaps) {
    FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("Online_tap_error_{}", wrongCount));
  }
}

// Hints.

void BaseGameController::OnHintClick() {
  // Taps during pause or after the end are dropped before they can touch the button's animation or
  // its timer.
  if (gameState != GameState::Ready) return;
  if (HintButton* button = hintButton) button->StopAnim();
  ResetTimingForHintButtonAnim();
  // One hint at a time: a tap while one is still flying gets the click sound and is not charged.
  if (isHintOnGoing) {
    SoundManager::ClickSound();
    return;
  }
  // The mode was settled by WalletManager::CheckNewUser when the wallet first loaded on this
  // install.
  if (UserStrategy::ShouldHintCostCoin()) {
    OnHintClickedInCoinMode();
  } else {
    OnHintClickedInVideoMode();
  }
}

void BaseGameController::OnHintClickedInCoinMode() {
  const HintPaid paid = HintPayment::InCoinMode();
  // Without payment coin mode ends here and records nothing, whereas video mode also records an
  // unpaid tap.
  if (paid == HintPaid::None) return;
  ShowHint(false);
  FirebaseAnalyticsUtil::recordUserBehavior(HintPayment::EventName("Online_", paid));
}

void BaseGameController::OnHintClickedInVideoMode() {
  const HintPaid paid = HintPayment::InVideoMode(immediateHint);
  if (paid != HintPaid::None) ShowHint(false);
  // A hint on credit is shown at once, and the flag set here keeps its video due for the end of
  // the game.
  if (paid == HintPaid::OnCredit) SetPlayHintVideoOnEnd();
  FirebaseAnalyticsUtil::recordUserBehavior(HintPayment::EventName("Online_", paid));
}

void BaseGameController::ShowHint(bool) {
  SoundManager::HintSound();
  // Every way out of this method has to lower the flag again, or OnHintClick would turn down all
  // later hints. The early returns do it directly; the flying hint does it in its callback.
  isHintOnGoing = true;
  GameArea* pair = gameArea;
  if (!pair) {
    isHintOnGoing = false;
    return;
  }
  // Takes away an earlier hint before asking for the next target; an empty result means there is
  // nothing to point at.
  pair->HideHint();
  const std::optional<AnswerPosition> target = pair->ShowHint();
  if (!target) {
    isHintOnGoing = false;
    return;
  }
  zoomOutOnCorrect = true;
  if (canvas && hintButton) {
    // Flies from the hint button to the target, so it needs both the canvas and the button;
    // without them the hint counts as finished at once.
    FloatHint::Show(*canvas, hintButton->Owner().WorldPosition(), *target,
                    Guard([this] { isHintOnGoing = false; }));
  } else {
    isHintOnGoing = false;
  }
}

void BaseGameController::SetPlayHintVideoOnEnd() {
  shouldPlayHintVideoOnEnd = true;
  if (hintTipPrefab && canvas) Instantiate(hintTipPrefab, *canvas);
}

void BaseGameController::PreLoadAds() {
  if (!AppRewardAd::Hint().IsLoaded()) AppRewardAd::Hint().LoadAd();
  Timer::Schedule(
      MoreTimePreloadDelay,
      [] {
        // Checked when the delay is over, not when it is scheduled, so an ad loaded in the
        // meantime is not requested again.
        if (!AppRewardAd::MoreTime().IsLoaded()) AppRewardAd::MoreTime().LoadAd();
      },
      *this);
}

// Pause and resume.

void BaseGameController::OnPause() {
  // A finished game stays finished: a late pause must not replace GameOver, or the next OnResume
  // would unblock the picture.
  if (gameState == GameState::GameOver) return;
  gameState = GameState::Pause;
  if (BottomBar* bar = bottomBar) bar->isPause = true;
  if (GameArea* pair = gameArea) pair->BlockClick(true);
}

void BaseGameController::OnResume() {
  if (gameState == GameState::GameOver) return;
  gameState = GameState::Ready;
  if (BottomBar* bar = bottomBar) bar->isPause = false;
  if (GameArea* pair = gameArea) pair->BlockClick(false);
}

// The way back from GameOver that OnResume refuses: it sets Ready without testing the state and
// resets the bar instead of just letting it run on.
void BaseGameController::OnRelive() {
  gameState = GameState::Ready;
  if (BottomBar* bar = bottomBar) bar->Reset();
  if (GameArea* pair = gameArea) pair->BlockClick(false);
}

// The qualified name is needed, since a plain Vibrate() would find this method and call itself
// without end.
void BaseGameController::Vibrate() { mirelune::Vibrate(); }

// Counts the wait down by the time since the last frame. Once it has run out, each call asks for
// the animation again until the wait is set anew, as OnHintClick does through
// ResetTimingForHintButtonAnim.
void BaseGameController::TimingForHintButtonAnim() {
  if (waitToShowHintBtnAnim > 0) waitToShowHintBtnAnim -= Time::Delta();
  if (waitToShowHintBtnAnim <= 0) {
    if (HintButton* button = hintButton) button->PlayAnim();
  }
}

}  // namespace mirelune
