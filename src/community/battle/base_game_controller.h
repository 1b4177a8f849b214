// The base of the two community play screens: the wrong-tap penalty, the two-stage hint paid with
// a free hint, coins or a video on credit, pause and resume, and the skeleton of win, time-out
// and failure that each screen completes.
#pragma once

#include "engine/scene/templates.h"
#include "foundation/scenes/base_controller.h"
#include "play/game_controller.h"

namespace mirelune {

class BottomBar;
class GameArea;
class HintButton;

class BaseGameController : public BaseController {
 public:
  static constexpr float TIME_WAIT_SHOW_HINT_BTN_ANIM = 10;
  static constexpr float MoreTimePreloadDelay = 30;
  static constexpr int MaxReportedWrongTaps = 9;

  // Set by the scene.
  Wired<GameArea> gameArea{"gameArea"};
  Wired<BottomBar> bottomBar{"bottomBar"};
  Wired<HintButton> hintButton{"hintButton"};
  Wired<Node> canvas{"canvas"};
  Template reduceTimerPrefab;
  Template hintTipPrefab;

  // The play.
  int wrongCount = 0;
  float waitToShowHintBtnAnim = TIME_WAIT_SHOW_HINT_BTN_ANIM;
  float TIME_TOTAL = 120;
  float TIME_DECREASE_ON_WRONG = 30;
  GameState gameState = GameState::Ready;
  bool zoomOutOnCorrect = false;
  bool immediateHint = false;
  bool isHintOnGoing = false;
  bool shouldPlayHintVideoOnEnd = false;

  bool HandleBackEvent() override;

  virtual void RegisteredEvents();
  virtual void CancellationEvents();
  virtual void SetupBottomBar();
  virtual void OnMatchedEvent(int answerOrder);
  virtual void OnPauseClick();
  virtual void OnTimeout();
  virtual void OnWin();
  virtual void OnFail();
  virtual void OnFailLogic() {}
  virtual void OnWrongEvent();

  void OnHintClick();
  void OnHintClickedInCoinMode();
  void OnHintClickedInVideoMode();
  // Every caller passes false; the flag changes nothing.
  void ShowHint(bool consumedCoins);
  void SetPlayHintVideoOnEnd();
  void PreLoadAds();
  void OnPause();
  void OnResume();
  void OnRelive();
  void Vibrate();
  void TimingForHintButtonAnim();
  void ResetTimingForHintButtonAnim() { waitToShowHintBtnAnim = TIME_WAIT_SHOW_HINT_BTN_ANIM; }

 protected:
  // The subclass takes its level and sets up its picture pair, then runs this.
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool listening = false;
};

}  // namespace mirelune
