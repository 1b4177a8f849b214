// The home screen, where the game opens and every way home leads. It sends a launch from one of
// the host's notifications straight into the current level; otherwise it plays the home music,
// gives the daily coins when they are due and lets its controls fade in after the intro.
#pragma once

#include "foundation/scenes/base_controller.h"

namespace mirelune {

class AnimatedButton;
class Button;
class CoinGroup;
class EnergyGroup;

class HomeController final : public BaseController {
 public:
  static constexpr int DailyRewardCoins = 300;
  static constexpr float ControlFadeSeconds = 0.5f;

  Wired<Button> coinGroupButton{"coinGroupButton"},
      energyGroupButton{"energyGroupButton"};  // The counters, which take taps.
  Wired<AnimatedButton> settingsButton{"settingsButton"}, playButton{"playButton"},
      onlineButton{"onlineButton"}, challengeButton{"challengeButton"};
  Wired<EnergyGroup> energyGroup{"energyGroup"};
  Wired<CoinGroup> coinGroup{"coinGroup"};
  bool isChallengeBtnVisible = true;

  void OnPlayButtonClicked();
  void GotoLevel();
  void OnSettingsClicked();
  void OnChallengeClick();
  void OnPhotoBattleClick();
  void OnEditorClick();
  void OnSeekClick();
  bool HandleBackEvent() override;

  void ChallengeLogic();
  // Whether this run was opened from a host notification that has not been honoured yet.
  bool OnHandleNotification();
  void RegisterEvents();
  void UnregisterEvents();

  // The intro's fading in of the controls.
  void AnimInit();
  void AnimObjsVisible(bool visible);
  void OnAnimEnd();

 protected:
  void OnStart() override;
  void OnDestroy() override { UnregisterEvents(); }

 private:
  // The six controls that the intro fades in, those the template has.
  std::vector<Node*> Controls() const;
  bool IsChallenge(const Node* control) const;
};

}  // namespace mirelune
