#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace mirelune
