// Plays the two music loops and the one-shot effects, each effect by its own name, and keeps the
// effects' mute switch. Every call does nothing while no sound manager exists.
#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace mirelune {

class SoundManager final : public ComponentSingleton<SoundManager> {
 public:
  // Sound sources and clips are files of the baked content, such as "Sounds/click.ogg".
  std::string homeBGM, levelBGM;
  std::string clickClip, hintClip, rightClip, wrongClip, failClip, winClip, countDownClip, spinClip,
      spinFinishClip, starCollect, consumeHeart, consumeHeartDrop;
  std::vector<std::string> stars;          // The win dialog's star effects, by star.
  std::vector<std::string> progressStars;  // The score mode's star effects, by star.

  // Effects are muted. Set from the stored flag when the manager starts, and by the switches.
  static bool IsQuiet();
  static void SetQuiet(bool quiet);

  // The music calls switch loops only; callers read the music flag before they start one.
  static void PlayHomeMusic();
  static void PlayLevelMusic();
  static void StopHomeMusic();
  static void StopLevelMusic();

  static void ClickSound();
  static void HintSound();
  static void RightSound();
  static void WrongSound();
  static void FailSound();
  static void WinSound();
  static void CountDownSound();
  static void SpinSound();
  static void SpinFinishSound();
  static void CollectStar();
  static void ConsumeHeart();
  static void ConsumeHeartDrop();
  // An index past the end plays the last clip.
  static void WinStar(int idx);
  static void ProStar(int idx);

 protected:
  void OnStart() override;

 private:
  static void PlayEffect(const std::string SoundManager::*clip, float volume = 1);
  static void PlayFrom(const std::vector<std::string>& clips, int idx, float volume);
  static void SwitchLoop(const std::string& wanted, const std::string& other);
  static void StopLoop(const std::string& source);
};

}  // namespace mirelune
