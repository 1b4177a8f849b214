/*
 * Drives SoundManager's static calls and reads back what reached the speakers: the list of played
 * effects and the name of the current loop. MakeManager puts one configured manager under the
 * persistent node, while the first test leaves it out. A stored mute has to be written before
 * MakeManager, so that it is already there when the manager comes up.
 */
#include "foundation/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/draw/content.h"
#include "engine/scene/stage.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class Sound : public EngineTest {
 protected:
  // The effect list is drained after the first step, so a test finds only the effects it triggers
  // itself.
  void MakeManager() {
    auto& sound = Stage::Current().Persistent().AddChild("SoundManager").Add<SoundManager>();
    sound.homeBGM = "Sounds/home_music.ogg";
    sound.levelBGM = "Sounds/level_music.ogg";
    sound.clickClip = "Sounds/click.ogg";
    sound.starCollect = "Sounds/star_collect.ogg";
    sound.stars = {"Sounds/star_1.ogg", "Sounds/star_2.ogg", "Sounds/star_3.ogg"};
    Step();
    Speakers().TakePlayed();
  }
  static std::string File(const std::string& clip) { return Content::Current().FilePath(clip); }
};

TEST_F(Sound, NothingPlaysWithoutAManager) {
  SoundManager::ClickSound();
  SoundManager::PlayHomeMusic();
  EXPECT_TRUE(Speakers().TakePlayed().empty());
  EXPECT_EQ(Speakers().Loop(), "");
}

TEST_F(Sound, EffectsPlayAtTheirVolumesAndStarsStopAtTheLastClip) {
  MakeManager();
  SoundManager::ClickSound();
  SoundManager::CollectStar();
  // Star 5 is asked for with three clips set, so the choice is held at the last one, star_3.
  SoundManager::WinStar(5);
  const std::vector<Audio::Effect> played = Speakers().TakePlayed();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].file, File("Sounds/click.ogg"));
  EXPECT_EQ(played[1].volume, 2);
  EXPECT_EQ(played[2].file, File("Sounds/star_3.ogg"));
}

TEST_F(Sound, TheStoredMuteSilencesEffectsButNotMusic) {
  CPlayerPrefs::SetBool(PrefKeys::IS_QUIET_SOUND, true);
  MakeManager();
  SoundManager::ClickSound();
  SoundManager::PlayLevelMusic();
  EXPECT_TRUE(Speakers().TakePlayed().empty());
  EXPECT_EQ(Speakers().Loop(), File("Sounds/level_music.ogg"));
}

TEST_F(Sound, MusicSwitchesLoopsWithoutRestartingThePlayingOne) {
  MakeManager();
  SoundManager::PlayHomeMusic();
  EXPECT_EQ(Speakers().Loop(), File("Sounds/home_music.ogg"));
  SoundManager::PlayLevelMusic();
  EXPECT_EQ(Speakers().Loop(), File("Sounds/level_music.ogg"));
  // The level music has already replaced the home loop, so stopping the home music must leave the
  // current loop alone.
  SoundManager::StopHomeMusic();
  EXPECT_EQ(Speakers().Loop(), File("Sounds/level_music.ogg"));
  SoundManager::StopLevelMusic();
  EXPECT_EQ(Speakers().Loop(), "");
}

}  // namespace
}  // namespace mirelune
