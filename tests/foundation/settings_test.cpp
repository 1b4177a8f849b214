/*
 * Checks the rules CPlayerPrefs adds on top of plain stored values: how flags and dates are read,
 * how timed windows grow, and where counters start and stop. Several tests write a raw value under
 * a PrefKeys name first, to set up a state such as an expired window, and then call the named
 * operation. The last opens the settings file a second time to see what reached the disk.
 */
#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "foundation/ports.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "foundation/time/time_util.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Gives fixed answers except for the display level, which a test can change between calls.
class FixedCatalogue final : public LevelCataloguePort {
 public:
  int displayLevel = 1;
  int CurrentChapter() const override { return 1; }
  int CurrentLevel() const override { return 1; }
  void SetCurrentLevel(int, int) override {}
  int GetDisplayLevel() const override { return displayLevel; }
  std::optional<std::string> ChapterTitle(int) const override { return std::nullopt; }
  std::optional<LevelTitle> FindLevelTitle(int, int) const override { return std::nullopt; }
  Sprite MissionIcon(int) const override { return {}; }
};

using Settings = EngineTest;

TEST_F(Settings, FlagsAreTrueOnlyForAStoredOne) {
  struct Case {
    std::optional<int> stored;
    bool fallback = false;
    bool expected = false;
  };
  // A stored 2 or 0 is false even when the fallback is true; the fallback counts only when the key
  // is absent.
  for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{0, true, false},
                        Case{std::nullopt, true, true}, Case{std::nullopt, false, false}}) {
    // Clears what the previous case stored, or the cases without a value would read it.
    CPlayerPrefs::DeleteKey("flag");
    if (c.stored) CPlayerPrefs::SetInt("flag", *c.stored);
    EXPECT_EQ(CPlayerPrefs::GetBool("flag", c.fallback), c.expected)
        << c.stored.value_or(-1) << " " << c.fallback;
  }
  EXPECT_TRUE(CPlayerPrefs::IsFirstTimePlay());
  CPlayerPrefs::SetFirstTimePlay(false);
  EXPECT_FALSE(CPlayerPrefs::IsFirstTimePlay());
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::PREF_KEY_IS_FIRST_PLAY), 0);
}

TEST_F(Settings, DatesGoBackAndForthToTheSecond) {
  const DateTime date{.year = 2024, .month = 2, .day = 29, .hour = 23, .minute = 5, .second = 9};
  CPlayerPrefs::SetDateTime("seen", date);
  EXPECT_EQ(CPlayerPrefs::GetDateTime("seen"), date);

  // Setting no date removes the key instead of storing an empty text.
  CPlayerPrefs::SetDateTime("seen", std::nullopt);
  EXPECT_FALSE(CPlayerPrefs::HasKey("seen"));
  EXPECT_EQ(CPlayerPrefs::GetDateTime("seen"), DateTime::FromUnix(1'700'000'000));

  // Well formed, but April has 30 days, so the fallback is returned.
  CPlayerPrefs::SetString("seen", "2023-04-31 10:00:00");
  EXPECT_EQ(CPlayerPrefs::GetDateTime("seen", date), date);
}

TEST_F(Settings, WindowsExtendFromTheLaterOfTheirEndAndNow) {
  const int now = TimeUtil::GetCurrentServerUnixTimeStamp();
  CPlayerPrefs::AddNoAdsEndTime();
  CPlayerPrefs::AddNoAdsEndTime();
  // Each call adds 300 seconds: the first counts from now, the second from the end already set.
  EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), now + 600);
  EXPECT_TRUE(CPlayerPrefs::IsInNoAdsTime());

  CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME, now - 100);
  EXPECT_EQ(CPlayerPrefs::GetNoAdsTimeLeft(), "00:00");
  CPlayerPrefs::AddNoAdsEndTime();
  // The window ended 100 seconds ago, so the 300 count from now; counted from the old end they
  // would give now + 200.
  EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), now + 300);

  CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME, now + 125);
  // 125 seconds are 2 x 60 + 5; the two windows show the same time in different formats.
  EXPECT_EQ(CPlayerPrefs::GetNoAdsTimeLeft(), "02:05");
  CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_FREE_COINS_END_TIME, now + 125);
  EXPECT_EQ(CPlayerPrefs::GetFreeCoinsTimeLeft(), "2min 5s");
}

TEST_F(Settings, CountersKeepTheirRules) {
  EXPECT_TRUE(CPlayerPrefs::IsOverInterstialInterval());  // Nothing shown since 1970.
  CPlayerPrefs::RecordInterstialShowTime();
  EXPECT_FALSE(CPlayerPrefs::IsOverInterstialInterval());

  auto catalogue = std::make_shared<FixedCatalogue>();
  Plug<LevelCataloguePort>(catalogue);
  catalogue->displayLevel = 30;
  CPlayerPrefs::RecordRewardedAdViewCount();
  catalogue->displayLevel = 31;
  CPlayerPrefs::RecordRewardedAdViewCount();
  // Two views were recorded but one counts: the view at display level 30 is left out, the one at
  // 31 is not.
  EXPECT_EQ(CPlayerPrefs::GetRewardedAdViewCount(), 1);

  EXPECT_EQ(CPlayerPrefs::GetFreeSkipLevelChance(), 3);
  CPlayerPrefs::RemoveFreeSkipLevelChance();
  EXPECT_EQ(CPlayerPrefs::GetFreeSkipLevelChance(), 2);
  // At zero another removal changes nothing, so the count cannot go negative.
  CPlayerPrefs::SetInt(PrefKeys::FREE_SKIP_LEVEL_COUNT, 0);
  CPlayerPrefs::RemoveFreeSkipLevelChance();
  EXPECT_EQ(CPlayerPrefs::GetFreeSkipLevelChance(), 0);

  // Marking it read twice leaves it read; the call is not a toggle.
  for (int read = 0; read < 2; ++read) CPlayerPrefs::SetChallengeNewChangeRead();
  EXPECT_FALSE(CPlayerPrefs::IsChallengeNewChange());
}

TEST_F(Settings, NamedOperationsSaveAtOnce) {
  CPlayerPrefs::SetUsedHint(true);
  CPlayerPrefs::AddFreeBoostTimes(2);
  // A second Prefs on the same file sees just what has been written there, and no save was asked
  // for here.
  Prefs reread(folder.Path() + "/settings.json");
  EXPECT_EQ(reread.GetInt(PrefKeys::PREF_KEY_EVER_USED_HINT), 1);
  // Adding 2 gives 3, so the count starts from 1 when nothing is stored.
  EXPECT_EQ(reread.GetInt(PrefKeys::PREF_FREE_BOOST_TIMES), 3);
}

}  // namespace
}  // namespace mirelune
