// The settings of the home screen: effects and music on or off, both kept in the stored settings,
// and the ways to send feedback, rate the game and share it.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;

class SettingDialog final : public Dialog<> {
 public:
  Wired<AnimatedButton> btnClose{"btnClose"}, btnSound{"btnSound"}, btnMusic{"btnMusic"};
  Wired<AnimatedButton> btnFeedBack{"btnFeedBack"}, btnRateUs{"btnRateUs"}, btnShare{"btnShare"};
  // The pictures of each switch when on and when off.
  Ref<Node> soundOn, soundOff, musicOn, musicOff;

  bool isSoundOn = true;
  bool isMusicOn = true;

  void ToggleSound();
  void ToggleMusic();
  void SetSoundByState();
  void SetMusicByState();
  void ClickFeedBack();
  void ClickRateUs();
  void ClickShare();
  void Close() override;

 protected:
  void OnStart() override;
};

}  // namespace mirelune
