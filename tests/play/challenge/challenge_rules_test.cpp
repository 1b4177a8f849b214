// The challenge's board arithmetic, its rule sets and its daily heart reward.
#include <gmock/gmock.h>

#include "engine/data/random.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "host/config/config_controller.h"
#include "play/challenge/challenge_rules.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// The bounds leave little room on small boards: for 4 columns by 3 rows, lastColumn is 1 and row
// must be 1, so index 5 is the one cell allowed. Seven and eight columns both end at column 4,
// because the right margin widens by one above seven. The fixed seed makes a failing draw
// repeatable.
TEST(ChallengeBoard, TheOddItemKeepsOffTheEdgesOfEveryShape) {
  Random random(7);
  for (const challenge::GridShape shape :
       {challenge::GridShape{4, 3}, challenge::GridShape{7, 5}, challenge::GridShape{8, 4},
        challenge::GridShape{16, 20}}) {
    const int lastColumn = shape.columns > 7 ? shape.columns - 4 : shape.columns - 3;
    for (int draw = 0; draw < 400; ++draw) {
      const int odd = challenge::OddCellIndex(shape, random);
      const int row = odd / shape.columns, column = odd % shape.columns;
      ASSERT_GT(row, 0) << shape.columns << "x" << shape.rows;
      ASSERT_LT(row, shape.rows - 1);
      ASSERT_GE(column, 1);
      ASSERT_LE(column, lastColumn) << shape.columns << " columns";
    }
  }
}

TEST(ChallengeBoard, CellsKeepTheSpritesShapeAndTheGridCoversTheArea) {
  // The longer side becomes 300 and the other follows in proportion. Here exact scaling would give
  // a width of 299.88, yet a sprite this close to square has to compare equal to a full 300 by 300
  // cell.
  EXPECT_EQ(challenge::OptionSize({128, 128.05f}), Vec2(300, 300));
  EXPECT_EQ(challenge::OptionSize({200, 100}), Vec2(300, 150));
  EXPECT_EQ(challenge::OptionSize({100, 400}), Vec2(75, 300));
  EXPECT_EQ(challenge::CeilOf(4.0f), 4);
  EXPECT_EQ(challenge::CeilOf(4.01f), 5);
  // 1000 wide at 240 a step is 4.17 steps, plus the column that odd rows push in from the left.
  const challenge::GridShape shape = challenge::ShapeFor({1000, 1280}, {300, 300});
  EXPECT_EQ(shape.columns, 6);
  EXPECT_EQ(shape.rows, 7);  // 1280 / 210 = 6.1.
}

TEST(ChallengeRules, OnlyTheTwoKindsHaveRulesAndTheItemsStopShrinkingAtAQuarter) {
  EXPECT_FALSE(challenge::IsPlayableType(0));
  EXPECT_TRUE(challenge::IsPlayableType(1));
  EXPECT_TRUE(challenge::IsPlayableType(2));
  EXPECT_FALSE(challenge::IsPlayableType(3));
  const ChallengeConfig shrinking = *challenge::BaseConfig(1);
  const ChallengeConfig timed = *challenge::BaseConfig(2);
  EXPECT_EQ(shrinking.time, 20);
  EXPECT_EQ(shrinking.rewardScore, 22);
  EXPECT_EQ(timed.time, 60);
  EXPECT_EQ(timed.rewardScore, 10);
  EXPECT_FLOAT_EQ(challenge::BoardScale(timed.scale), 0.3f);
  // 0.3 - 0.1 leaves 0.2, below the floor, so 0.25 comes back. The negative scale shows that the
  // floor also holds after any number of shrinks.
  EXPECT_FLOAT_EQ(challenge::BoardScale(0.3f - 0.1f), 0.25f);
  EXPECT_FLOAT_EQ(challenge::BoardScale(-0.5f), 0.25f);
  // The folders and the "b_" prefix are dropped, and the dash turns into a space.
  EXPECT_EQ(challenge::DisplayName("Challenge/Sprites/Option_0/b_Silent-Bell"), "Silent Bell");
}

class ChallengeStore : public EngineTest {};

TEST_F(ChallengeStore, ABestIsStoredWhenBeatenAndTiesLeaveIt) {
  EXPECT_EQ(challenge::ReadBestScore(1), 0);
  EXPECT_TRUE(challenge::SaveBestScore(1, 4));
  // Returning false on a tie matters to a caller that takes true to mean a new best.
  EXPECT_FALSE(challenge::SaveBestScore(1, 4));
  EXPECT_FALSE(challenge::SaveBestScore(1, 2));
  // The key is written out literally, because stored bests are found only under this exact
  // spelling.
  EXPECT_EQ(CPlayerPrefs::GetInt("challenge_Diminishin_score"), 4);
  EXPECT_EQ(challenge::ReadBestScore(2), 0) << "each kind keeps its own best";
}

TEST_F(ChallengeStore, FiveHeartsADayAndTheCountStartsAgainOnALaterDate) {
  const DateTime monthEnd{2026, 1, 31, 23, 50, 0};
  for (int heart = 0; heart < 5; ++heart) EXPECT_TRUE(challenge::TakeDailyReward(monthEnd));
  EXPECT_FALSE(challenge::TakeDailyReward(monthEnd));
  EXPECT_FALSE(challenge::TakeDailyReward({2026, 1, 31, 23, 59, 0}));
  // The day number drops from 31 to 1 here, so a check that only looked for a larger day of the
  // month would refuse this heart.
  EXPECT_TRUE(challenge::TakeDailyReward({2026, 2, 1, 0, 5, 0}));
  // The count restarts before the new heart is added; carried over from January it would be 6.
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_REWARD_COUNT), 1);
}

}  // namespace
}  // namespace mirelune
