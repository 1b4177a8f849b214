// The controller of the level screen: it builds the play of the current level, holds it paused
// while the level opens, answers finds, misses, hints and the clock, and ends the level with the
// level-complete, time-out or lost-level dialog.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/tasks.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "foundation/scenes/base_controller.h"
#include "play/play_records.h"
#include "play/play_services.h"

namespace mirelune {

class BottomBar;
class GameArea;
class HintButton;
class PuzzleMode;
template <class... T>
struct AppEvent;

enum class GameState { Ready = 0, Pause = 1, GameOver = 2 };

// Makes a play Ready once the scene change has faded out; a play that has ended by then stays
// over. Every play screen starts this way.
void ReadyAfterSceneChange(GameState& state, Component& owner);

class GameController : public BaseController {
 public:
  static constexpr float TIME_WAIT_SHOW_HINT_BTN_ANIM = 10;
  static constexpr float EntryDelay = 2;
  static constexpr float WinDelay = 2.2f;
  static constexpr float WinDelayAfterPrompt = 1.2f;
  static constexpr float AutoHintDelay = 10;
  static constexpr float AutoHintRepeat = 16;
  static constexpr float AutoHintTimeLeft = 40;
  static constexpr float LostHintVideoDelay = 1.8f;
  static constexpr int HintCoins = 100;
  static constexpr int TimeOutOfferCoins = 200;
  static constexpr int ConsumesHeartAfterSeconds = 30;
  static constexpr int MaxReportedWrongTaps = 9;
  static constexpr const char* AdsUnavailable = "Ads is not available, try again later.";

  // Set by the scene.
  Wired<Node> canvas{"canvas"};
  Wired<GameArea> gameArea{"gameArea"};
  Wired<BottomBar> bottomBar{"bottomBar"};
  Wired<HintButton> hintButton{"hintButton"};
  Wired<Text> hintCoinText{"hintCoinText"};
  Template hintTipPrefab, reduceTimerPrefab, blockModePrefab, puzzleModePrefab;
  std::vector<Template> synopses;
  Wired<Node> coinGroupButton{"coinGroupButton"};
  Wired<Node> freeHintButton{"freeHintButton"};

  // The play.
  float TIME_TOTAL = 120;
  float TIME_DECREASE_ON_WRONG = 30;
  std::shared_ptr<GameSession> gameSession;
  GameState gameState = GameState::Ready;
  int chapter = 1, level = 1;
  const ChapterInfo* chapterInfo = nullptr;
  const LevelInfo* levelInfo = nullptr;
  bool isWin = false;
  bool isShowLastAnswer = false;
  bool isChapterEnd = false;
  int wrongCount = 0;
  int matchCount = 0;
  bool timeOutHasShown = false;
  std::vector<std::shared_ptr<Clue>> collectClues;
  Ref<PuzzleMode> puzzleMode;
  bool isPuzzleMode = false;
  bool floatVideoAd = false;  // A floating video offer is at hand for the level-complete page.
  bool inHouseAdLargeImg =
      false;  // The full-screen offer is loading for the game's very last level.

  // Hints.
  float waitToShowHintBtnAnim = TIME_WAIT_SHOW_HINT_BTN_ANIM;
  bool isHintOnGoing = false;
  bool immediateHint = false;
  bool isHintCoinConsumed = false;
  bool shouldPlayHintVideoOnEnd = false;
  bool isRewarded = false;
  int watchHintAdCount = 0;
  bool zoomOutOnCorrect = false;

  bool HandleBackEvent() override;

  // The buttons.
  void OnPauseClick();
  void OnHintClick();
  void OnGetCoinsClick();
  void OnFeedbackClicked();

  void OnPause();
  void OnResume();
  void OnRelive();
  void OnTimeout();
  void OnFail();
  void OnReliveTimerDialogResume(bool isConsumeHeart);
  void Win(float timeDelayToShowDialog);
  void Vibrate();

  virtual void OnMatchedEvent(int answerOrder);
  virtual void OnMatchedPositionEvent(const AnswerPosition& answerPosition);
  virtual void OnWrongEvent();
  virtual void SetupBottomBar();
  virtual bool CheckLastAnswer() const;
  virtual void OnWin();
  virtual void UpdateUserData();
  virtual void ShowWinDialog(bool isFirstPass, bool isChapterEnd);
  virtual void ShowAutoHint();

  void ShowHint(bool consumedCoins);
  void LogHint(const std::optional<AnswerPosition>& answerPosition, bool isConsumedCoins);
  void SetPlayHintVideoOnEnd();
  void ScheduleAutoHint(float delay);
  void ResetTimingForHintButtonAnim() { waitToShowHintBtnAnim = TIME_WAIT_SHOW_HINT_BTN_ANIM; }
  void OnAddTimeVideoRewarded(float extraTime);
  void StartBlockMode();
  void ShowSynopsis();

  // The chapters whose synopsis has been shown in this run.
  static bool HasPlayedSynopsis(int chapterNumber);
  static void MarkSynopsisPlayed(int chapterNumber);

  // The running number of the level being played, which the pointers leave behind at a win.
  int PlayedLevelNumber() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void ShowOpening();
  void ShowMissionDialog();
  void ExecutePuzzle();
  void OnHintClickedInCoinMode();
  void OnHintClickedInVideoMode();
  void OnPlayResumed();
  void OnVideoReward(const AppEvent<std::string>&);
  void OnVideoClosed(const AppEvent<>&);
  void ShowMissingLevel();
  void RestartHintAttraction();
  bool IsCoinMode() const { return coinMode; }

  bool coinMode = true;
  // Play starts once the level has opened, and only when no pause dialog is left open.
  bool waitingForEntry = true;
  bool entryPending = false;
  bool pausedByDialog = false;
  Ref<Task> autoHintTask;
};

}  // namespace mirelune
