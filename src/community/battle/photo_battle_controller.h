// The screen that plays user levels: one level from a feed, the played list, a typed id or a
// shared link, or the daily chain's levels one after another under one clock.
#pragma once

#include <memory>

#include "community/battle/base_game_controller.h"
#include "engine/ui/text.h"

namespace mirelune {

class LevelResConfig;
class PhotoGameArea;
template <class... T>
struct AppEvent;

class PhotoBattleController : public BaseGameController {
 public:
  static constexpr float SecondsPerDifference = 30;
  static constexpr float ChainStepDelay = 1;
  static constexpr float OwedVideoOnWinDelay = 1.3f;
  static constexpr float WinDialogDelay = 1.8f;
  static constexpr float OwedVideoOnFailDelay = 1.5f;
  static constexpr int HintCoins = 100;

  // Set by the scene.
  Wired<Node> coinGroupButton{"coinGroupButton"};
  Wired<Node> freeHintButton{"freeHintButton"};
  Wired<Text> hintCoinText{"hintCoinText"};

  std::shared_ptr<LevelResConfig> levelResConfig;
  int matchCount = 0;
  bool isRewarded = false;

  void SetupBottomBar() override;
  void OnMatchedEvent(int answerOrder) override;
  void OnPauseClick() override;
  void OnWin() override;
  void OnFailLogic() override;

  void OnBackClick() { OnPauseClick(); }
  void OnGetCoinsClick();
  void CommonOnlineLevel();
  void ChallengeLevel();
  void UpdateBottomBar();
  void OnVideoLoaded(const AppEvent<>&) {}
  void OnVideoReward(const AppEvent<std::string>&);
  void OnVideoClosed(const AppEvent<>&);

  PhotoGameArea* Pictures() const;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  // Between taking the level and setting up its pictures: the run's frame.
  virtual void OnLevelTaken() {}
  // The id of the level being played, which the reports and Share name.
  std::string PlayedLevelId() const;
  void CountPlay(const LevelResConfig& level);

 private:
  bool coinMode = false;
  std::string playedLevelId;
};

// The three-level timed run: 60 s a leg, the next level behind the blinds whether the leg was won
// or ran out, and a marker on the bar's frame in place of the found list.
class OnlineBattleController final : public PhotoBattleController {
 public:
  static constexpr float SecondsPerLeg = 60;
  static constexpr Vec2 BlindMargin{100, 100};

  int levelIndex = 0;

  void SetupBottomBar() override;
  void OnMatchedEvent(int answerOrder) override;
  void OnWin() override;
  void OnTimeout() override;

 protected:
  void OnLevelTaken() override;

 private:
  void SwitchLeg();

  // From a leg's end until the next level is in place behind the blinds.
  bool betweenLegs = false;
};

}  // namespace mirelune
