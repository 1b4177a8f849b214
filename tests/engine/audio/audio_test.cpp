#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace mirelune {
namespace {

TEST(Audio, KeepsTrackWhateverTheDeviceAndTheFiles) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio audio(true);
    audio.PlayLoop("missing.ogg");
    audio.PlayOnce("click.ogg", 3);
    EXPECT_EQ(audio.Loop(), "missing.ogg");
    EXPECT_EQ(audio.TakePlayed().at(0).volume, 3);
    EXPECT_TRUE(audio.TakePlayed().empty());
  }
  unsetenv("SDL_AUDIODRIVER");
}

bool MixerLoaded() {
  void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (mixer) dlclose(mixer);
  return mixer != nullptr;
}

// The mixer and its synthesisers would hold up the window's opening: what is played before the
// speaker begins waits for it, and nothing of the mixer is loaded until then.
TEST(Audio, LoadsTheMixerOnlyOnceBegun) {
  using namespace std::chrono_literals;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(true);
  audio.PlayLoop("missing.ogg");
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(MixerLoaded()) << "loaded before the speaker began";
  audio.Begin();
  for (int tries = 0; tries < 200 && !MixerLoaded(); ++tries) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(MixerLoaded());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace mirelune
