/*
 * Exercises the server clock, countdowns, delayed tasks and date helpers on simulated time. The
 * ServerTime fixture puts the clock and the countdown centre on one persistent node; its tests
 * feed in timestamps as text, advance time with Step or Wait, and read TimeUtil or the values the
 * callbacks collected. The plain TimeUtil tests need no engine and work on calendar dates alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "foundation/time/count_down_center.h"
#include "foundation/time/sync_time.h"
#include "foundation/time/time_util.h"
#include "foundation/time/timer.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class ServerTime : public EngineTest {
 protected:
  ServerTime() {
    Node& services = Stage::Current().Persistent().AddChild("Services");
    clock = services.Add<SyncTime>();
    center = services.Add<CountDownCenter>();
    Step();
  }

  Ref<SyncTime> clock;
  Ref<CountDownCenter> center;
};

TEST_F(ServerTime, RoundsToTheEvenNeighbourAfterASync) {
  clock->OnTimestampSynced("1700000000");
  Step(2.5);
  // The time is 2.5 s past the sync, a tie that goes to the even 2; one second later 3.5 goes to
  // 4. Rounding halves up would give 3 here.
  EXPECT_EQ(TimeUtil::GetCurrentServerUnixTimeStamp(), 1'700'000'002);
  Step(1);
  EXPECT_EQ(TimeUtil::GetCurrentServerUnixTimeStamp(), 1'700'000'004);
}

TEST_F(ServerTime, FollowsTheDeviceUntilTheHostAnswersAndIgnoresNonsense) {
  Step(0.75);
  EXPECT_EQ(TimeUtil::GetCurrentServerUnixTimeStamp(), 1'700'000'000);
  clock->OnTimestampSynced("soon");
  clock->OnTimestampSynced("");
  EXPECT_EQ(clock->syncedTimestamp, 0);
  clock->OnTimestampSynced("1800000000");
  EXPECT_EQ(TimeUtil::GetCurrentServerUnixTimeStamp(), 1'800'000'000);
  // Text with a trailing letter is refused as a whole rather than read as 12, so the earlier sync
  // stays in force.
  clock->OnTimestampSynced("12x");
  EXPECT_EQ(TimeUtil::GetCurrentServerUnixTimeStamp(), 1'800'000'000);
}

TEST_F(ServerTime, ACountdownHearsEachSecondOnceDownToZero) {
  std::vector<int> heard;
  center->StartCountDown(3, "wmengy", [&](int left) { heard.push_back(left); });
  Step();
  EXPECT_EQ(heard, std::vector<int>{3});
  // The starting value 3 came with the first step, and 2, 1 and 0 follow a second apart. The spare
  // half second shows that nothing is reported after zero.
  Wait(3.5);
  EXPECT_EQ(heard, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_FALSE(center->IsCounting("wmengy"));
}

TEST_F(ServerTime, ACountdownCanRestartItselfOrStopAnother) {
  std::vector<int> first, second;
  center->StartCountDown(5, "a", [&](int left) { first.push_back(left); });
  // Reusing the key replaces the 5-second countdown before it has reported, so no 5 is heard. The
  // sign tells the two callbacks apart: 1 arrives as -1.
  center->StartCountDown(1, "a", [&](int left) {
    first.push_back(-left);
    // Both calls change the set of countdowns from inside a callback, which the centre has to
    // tolerate. The null callback shows that a countdown may run without a listener.
    if (left == 0) center->StartCountDown(1, "a", nullptr);
    center->StopCountDown("b");
  });
  center->StartCountDown(9, "b", [&](int left) { second.push_back(left); });
  Wait(1.1);
  EXPECT_EQ(first, (std::vector<int>{-1, 0}));
  // The first report of "a" stops "b" before it has had a turn, so not even its starting 9 is
  // heard.
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(center->IsCounting("a"));
  EXPECT_FALSE(center->IsCounting("b"));
}

TEST_F(ServerTime, ATaskOfADestroyedOwnerNeverRuns) {
  Node& owner = canvas->AddChild("Owner");
  int runs = 0;
  Timer::Schedule(
      0.5f, [&] { ++runs; }, owner);
  // A zero delay still does not run inside Schedule, as the count of 0 below shows. This owner
  // lives on, so its task accounts for the single run.
  Timer::Schedule(
      0, [&] { ++runs; }, *canvas);
  EXPECT_EQ(runs, 0);
  owner.Destroy();
  Wait(1);
  EXPECT_EQ(runs, 1);
}

double Unix(int year, int month, int day, int hour, int minute) {
  return static_cast<double>(
      DateTime{.year = year, .month = month, .day = day, .hour = hour, .minute = minute}.ToUnix());
}

TEST(TimeUtil, FormatsMinutesAndSeconds) {
  EXPECT_EQ(TimeUtil::TimeFormatInMinSec(125), "02:05");
  EXPECT_EQ(TimeUtil::TimeFormatInMinSec(0), "00:00");
  // Minutes are not carried into hours: 6000 / 60 gives 100.
  EXPECT_EQ(TimeUtil::TimeFormatInMinSec(6000), "100:00");
}

TEST(TimeUtil, ALaterDayIsLaterAndALaterHourIsNot) {
  // Two minutes across midnight count as later, while 22 hours within one day do not.
  EXPECT_TRUE(TimeUtil::IsLater(Unix(2024, 5, 2, 0, 1), Unix(2024, 5, 1, 23, 59)));
  EXPECT_FALSE(TimeUtil::IsLater(Unix(2024, 5, 1, 23, 0), Unix(2024, 5, 1, 1, 0)));
  EXPECT_TRUE(TimeUtil::IsLater(Unix(2025, 1, 1, 0, 0), Unix(2024, 12, 31, 23, 0)));
  EXPECT_TRUE(TimeUtil::IsSameDay(Unix(2024, 5, 1, 0, 0), Unix(2024, 5, 1, 23, 59)));
}

TEST(TimeUtil, CountsDaysAcrossYearsFromAnyStartDate) {
  struct Case {
    DateTime end, start;
    std::int64_t days = 0;
  };
  // The leap day makes the difference: 29 February 2024 to 28 February 2025 is 365 days, to 1
  // March 366, and four years on it is 4 * 365 + 1 = 1461.
  const Case cases[] = {
      {{2024, 3, 10}, {2024, 3, 1}, 9},    {{2025, 1, 2}, {2024, 12, 31}, 2},
      {{2025, 3, 1}, {2024, 2, 29}, 366},  {{2028, 2, 29}, {2024, 2, 29}, 1461},
      {{2025, 2, 28}, {2024, 2, 29}, 365},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::CalculateDays(c.end, c.start), c.days)
        << c.start.year << "-" << c.start.month << "-" << c.start.day;
  }
}

}  // namespace
}  // namespace mirelune
