// One music loop and any number of overlapping effects. Without a sound card nothing is heard and
// everything else is the same.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mirelune {

class Speaker;

class Audio {
 public:
  struct Effect {
    std::string file;
    float volume = 1;
  };

  // The loudest that an effect can be asked for; 1 is its ordinary loudness.
  static constexpr float MaxVolume = 3;

  explicit Audio(bool useDevice);
  ~Audio();

  // Opens the sound card, which the engine does once its first frame is on the screen: the mixer
  // brings its synthesisers and their libraries, which would hold up the window's opening. What
  // is played before then is heard from then on.
  void Begin();

  // Starts the file from its beginning, in place of whatever was looping.
  void PlayLoop(const std::string& file);
  void StopLoop();
  // The file now looping, or empty.
  const std::string& Loop() const { return loop; }

  void PlayOnce(const std::string& file, float volume = 1);
  // Silences the sound card while nobody looks, as a phone does with an app in the background:
  // the loop resumes where it was, and effects asked for meanwhile are not heard.
  void Hold(bool held);
  // The latest effects played since last asked, oldest first.
  std::vector<Effect> TakePlayed();

 private:
  std::unique_ptr<Speaker> speaker;
  std::string loop;
  std::vector<Effect> played;
};

}  // namespace mirelune
