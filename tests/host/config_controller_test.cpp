/*
 * Checks how ConfigController and TestHelper turn the host's JSON text into settings and when
 * stored values take precedence over it. Remote sets the text the fake host returns, and tests may
 * change it between two reads because the plain getters ask again each time. Score mode differs: a
 * new player's first answer is stored and then kept, so tests that try several texts delete the
 * key in between.
 */
#include "host/config/config_controller.h"
#include "engine/core/services.h"
#include "engine/device.h"
#include "host_fixture.h"

namespace mirelune {
namespace {

class RemoteConfiguration : public HostTest {
 protected:
  void Remote(const std::string& json) { host.answers["getConfigString"] = json; }
};

TEST_F(RemoteConfiguration, ValuesAreBoundedAndFallBackToTheirDefaults) {
  struct Case {
    std::string json;
    int levelTime, punishTime, challenge, interval, testMode, levelTimes;
  };
  // A level_time of 30 is refused in favour of 120, while 31 passes; a punish_time of 0 or below
  // gives 30. Numbers written as text count, 90.9 is cut to 90, and booleans or words give the
  // default. Once an interstial object is present, a missing level_times reads as 0 and not 1, and
  // an unusable interval as 0 and not 60.
  const Case cases[] = {
      {R"({"level_time": 30})", 120, 30, 0, 60, 0, 1},
      {R"({"level_time": 31, "punish_time": 0})", 31, 30, 0, 60, 0, 1},
      {R"({"level_time": "45", "punish_time": -5, "challenge_type": 2})", 45, 30, 2, 60, 0, 1},
      {R"({"level_time": 90.9, "punish_time": "x"})", 90, 30, 0, 60, 0, 1},
      {R"({"interstial": {"interval": 90}})", 120, 30, 0, 90, 0, 0},
      {R"({"interstial": {"test_mode": 1, "level_times": 3, "interval": 5}})", 120, 30, 0, 5, 1, 3},
      {R"({"level_time": true, "punish_time": true, "challenge_type": true})", 120, 30, 0, 60, 0,
       1},
      {R"({"challenge_type": [2], "interstial": {"interval": true, "test_mode": {}}})", 120, 30, 0,
       0, 0, 0},
      {"not json", 120, 30, 0, 60, 0, 1},
      {"", 120, 30, 0, 60, 0, 1},
  };
  for (const Case& c : cases) {
    // Adds the JSON to a failure message, as the checks in the loop otherwise look the same for
    // each case.
    SCOPED_TRACE(c.json);
    Remote(c.json);
    EXPECT_EQ(ConfigController::GetLevelTime(), c.levelTime);
    EXPECT_EQ(ConfigController::GetPunishTime(), c.punishTime);
    EXPECT_EQ(ConfigController::GetChallengeTypeConfig(), c.challenge);
    EXPECT_EQ(ConfigController::GetInterstialInterval(), c.interval);
    EXPECT_EQ(ConfigController::GetInterstialTestMode(), c.testMode);
    EXPECT_EQ(ConfigController::GetInterstialLevelTimes(), c.levelTimes);
  }
}

TEST_F(RemoteConfiguration, OnlyANumberOrItsTextTurnsAFeatureOn) {
  for (const char* json : {R"({"score_mode": true, "delay_hint_ad": true})",
                           R"({"score_mode": [1], "delay_hint_ad": {"on": 1}})"}) {
    SCOPED_TRACE(json);
    // A stored score mode would answer in place of the new text, so it is removed before each
    // read.
    Settings().DeleteKey("score_mode");
    Remote(json);
    EXPECT_FALSE(TestHelper::ShouldScoreMode());
    EXPECT_EQ(ConfigController::GetDelayHintAdConfig(), 0);
  }
  Settings().DeleteKey("score_mode");
  Remote(R"({"score_mode": "1"})");
  EXPECT_TRUE(TestHelper::ShouldScoreMode());
}

TEST_F(RemoteConfiguration, IsAskedAfreshAtEveryQuestion) {
  Remote(R"({"delay_hint_ad": 1})");
  EXPECT_EQ(ConfigController::GetDelayHintAdConfig(), 1);
  Remote(R"({"delay_hint_ad": 0})");
  EXPECT_EQ(ConfigController::GetDelayHintAdConfig(), 0);
  // Two questions make two host calls, which shows that the text is not cached.
  EXPECT_EQ(host.Of("getConfigString").size(), 2u);
}

TEST_F(RemoteConfiguration, ANewPlayerKeepsTheScoreModeFirstRead) {
  Remote(R"({"score_mode": 1})");
  EXPECT_TRUE(TestHelper::ShouldScoreMode());
  // The fallback of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(Settings().GetInt("score_mode", -1), 1);
  // The host has changed its mind, but the stored 1 decides.
  Remote(R"({"score_mode": 0})");
  EXPECT_TRUE(TestHelper::ShouldScoreMode());
}

TEST_F(RemoteConfiguration, APlayerWithProgressStaysOnTheClock) {
  // Passed levels mark a player who is not new, so the remote value is ignored and nothing is
  // stored either.
  Settings().SetInt("passed_lvl", 3);
  Remote(R"({"score_mode": 1})");
  EXPECT_FALSE(TestHelper::ShouldScoreMode());
  EXPECT_FALSE(Settings().HasKey("score_mode"));
  // A value that is already stored still counts, even for a player with progress.
  Settings().SetInt("score_mode", 1);
  EXPECT_TRUE(TestHelper::ShouldScoreMode());
}

TEST_F(RemoteConfiguration, WithoutAHostEveryDefaultHolds) {
  Launch(false);
  EXPECT_EQ(ConfigController::GetLevelTime(), 120);
  EXPECT_EQ(ConfigController::GetPunishTime(), 30);
  EXPECT_EQ(ConfigController::GetChallengeTypeConfig(), 0);
  EXPECT_FALSE(TestHelper::ShouldScoreMode());
  EXPECT_FALSE(ConfigController::GetTrigger("level_time"));
}

TEST_F(RemoteConfiguration, TheGetCoinsOfferCanBeTurnedOffForGood) {
  EXPECT_TRUE(ConfigController::ShouldShowGetCoinsDialog());
  ConfigController::SetGetCoinsDontShowAgain();
  // Launching again shows that the choice was written to storage and not just held in memory.
  Launch(true);
  EXPECT_FALSE(ConfigController::ShouldShowGetCoinsDialog());
}

TEST_F(RemoteConfiguration, MiniGamesWaitForTheSecondLevelAndEndAtChapterTen) {
  struct Case {
    int chapter, level, asked;
    bool miniGames;
  };
  // With -1 the catalogue's chapter decides: 9 is still allowed and 10 is not. A chapter that is
  // asked for replaces it, so 11 fails even at place 2-3. Asking for 5 at place 1-1 fails too,
  // because the second level is judged by the player's own place.
  const Case cases[] = {{1, 1, -1, false}, {1, 2, -1, true},   {1, 1, 5, false},
                        {9, 1, -1, true},  {10, 1, -1, false}, {2, 3, 11, false}};
  for (const Case& c : cases) {
    Plug<LevelCataloguePort>(std::make_shared<Place>(c.chapter, c.level));
    EXPECT_EQ(TestHelper::ShouldMiniGameMode(c.asked), c.miniGames)
        << c.chapter << "-" << c.level << " asked " << c.asked;
  }
}

}  // namespace
}  // namespace mirelune
