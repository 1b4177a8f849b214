// The screen of the story question mode: it takes the next question level from the stored
// progress, puts the sub-mode for its kind in the game area, starts it when the scene change
// ends, and runs what the three sub-modes share: pause, the back key, the count-down warning, the
// win crowd and the result dialog.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "catalog/questions/new_mode_game_session.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/scenes/base_controller.h"
#include "play/game_controller.h"

namespace mirelune {

struct AnswerPosition;
class GameBaseMode;

// A component of the screen with no fields and no behaviour.
class NewModeGameArea final : public Component {};

class NewModeGameController final : public BaseController {
 public:
  static constexpr float TIME_LEFT_TO_WARNING_SOUND = 5;
  static constexpr float WarningAlpha = 0.65f;
  static constexpr float WarningFadeSeconds = 0.6f;
  static constexpr float WarningRestSeconds = 0.4f;
  static constexpr float ResultDelay = 1.5f;
  static constexpr float WinPanelInY = -20;
  static constexpr float WinPanelInSeconds = 0.2f;
  static constexpr float WinPanelStays = 2.5f;
  static constexpr float WinPanelOutY = -855;
  static constexpr float WinPanelOutSeconds = 0.4f;
  static constexpr const char* ResultDialog = "NewModeResultDialog";

  float TIME_TOTAL = 0;
  float TIME_DECREASE_ON_WRONG = 0;
  // Set by the scene.
  Wired<Node> canvas{"canvas"};
  Wired<Node> gameAreaTransform{"gameAreaTransform"};
  Template hintTipPrefab;
  Template reduceTimerPrefab;
  Wired<Image> warningBg{"warningBg"};
  std::vector<GameModePair> gameModePrefabs;
  Template winAnimPrefab;

  // The play.
  Ref<Tween> warningBySequence;
  bool isSoundWarning = false;
  bool isShowWarning = false;
  Ref<GameBaseMode> gameMode;
  std::shared_ptr<NewModeGameSession> gameSession;
  GameState gameState = GameState::Ready;
  int wrongCount = 0;
  std::optional<NewModeLevelInfo> levelInfo;
  int chapter = 0;
  int level = 0;
  bool shouldPlayHintVideoOnEnd = false;

  void GenerateGameArea(const NewModeLevelInfo& info);
  void OnGameStart();
  void OnWin();
  void OnFail();
  void OnResume();
  void OnMatchedEvent(int) {}
  void OnMatchedPositionEvent(const AnswerPosition&) {}
  void OnWrongEvent();
  void OnReliveTimerDialogResume(bool isConsumeHeart);
  void UpdateCountDown(int leftTime);
  void OnPauseClick();
  bool HandleBackEvent() override;
  void OnPause();
  void OnRelive();
  void PlayWarningAnimation(bool isLoop);
  void StopWarningAnimation();
  void StartPlayWinAnim();
  void OnTimeout() { OnFail(); }
  void Vibrate();
  void PlayWarningSound(int timeLeft);
  void ShowOpening();
  void LogHint(const NewModeAnswerPosition* answerPosition, bool isConsumedCoins);
  void SetPlayHintVideoOnEnd();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ShowResult(bool isWin);
};

}  // namespace mirelune
