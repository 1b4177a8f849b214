// The challenge's scene controller: one run of odd-one-out boards under the clock of its rule
// set, with its score, best score, pause, hint, revive, bought time and daily heart reward.
#pragma once

#include <optional>

#include "engine/core/tasks.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/scenes/base_controller.h"
#include "play/challenge/challenge_rules.h"
#include "play/game_controller.h"

namespace mirelune {

class ChallengeInitItems;
class ChallengeTimer;
class HintButton;

class ChallengeController final : public BaseController {
 public:
  static constexpr float NextBoardDelay = 1;
  static constexpr float ShadowAlpha = 0.9f;
  static constexpr float ShadowFade = 0.25f;
  static constexpr const char* ChallengeLevelPath = "Challenge/Challenge";

  // The type that the home screen's entry chose.
  static int& challengeType();

  // Set by the scene.
  Wired<Node> canvas{"canvas"};
  Wired<HintButton> hintButton{"hintButton"};
  Wired<Text> hintCoinText{"hintCoinText"};
  Wired<ChallengeTimer> challengeTimer{"challengeTimer"};
  Wired<Text> ScoreText{"ScoreText"};
  Wired<Node> levelContainer{"levelContainer"};
  Wired<Image> shadow{"shadow"};
  Template hintMarkPrefab;

  GameState gameState = GameState::Ready;
  int score = 0;
  int bestScore = 0;
  float difficultyScale = 1;
  bool hasRevivedWithShare = false;
  bool isHintOnGoing = false;
  bool isHintCoinConsumed = false;
  bool shouldPlayHintVideoOnEnd = false;
  Ref<ChallengeInitItems> challengeInitItems;
  std::optional<ChallengeConfig> config;
  int chapter = 1, level = 1;

  bool HandleBackEvent() override;
  void OnPauseClick();
  void OnPause();
  void OnResume();
  void OnHintClick();
  void OnGetCoinsClick();
  void LoadLevel();
  void OnMatchedEvent(int order);
  void OnWrongEvent();
  void OnTimeOut();
  void OnFail();
  void OnRevive();
  void OnRelive();
  void OnAddTime(float seconds);
  void FinishAni();
  void RewardCallBack(Vec2 targetPos);
  // Marks the odd item of the present board.
  void ShowHint();

  // Between a find or a revive and the next board's clock; also while the odd item flashes.
  bool IsBoardChanging() const { return boardChanging; }
  bool IsRunEnding() const { return runEnding; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ChallengeConfig MakeConfig(int type);
  void UpdateScoreText();

  bool boardChanging = false;
  bool runEnding = false;
  bool pausedByDialog = false;
};

}  // namespace mirelune
