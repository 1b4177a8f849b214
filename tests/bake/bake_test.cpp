/*
 * Bakes a scratch content folder and checks which files come out and what is reported. The tests
 * write sources with Write(), run Bake(), whose text is empty when there is no problem, and look
 * at the results through Baked() or the count in `outcome`. The loop test stands apart and calls
 * FoldIntoLoop on a track in memory.
 */
#include "bake/kitchen.h"
#include "bake/sound/track.h"

namespace mirelune::bake {
namespace {

using testing::HasSubstr;
using Baking = Kitchen;

// A new colour reaches the baked door through two references, from the sheet to the door and from
// the door to its paint.
std::string Shared(const char* colour) {
  return fmt::format(R"svg(<svg><defs>
    <linearGradient id="paint"><stop stop-color="{}"/></linearGradient>
    <rect id="door" width="8" height="8" fill="url(#paint)"/>
  </defs></svg>)svg",
                     colour);
}

TEST_F(Baking, OnlyWhatChangedIsBakedAndWhatIsGoneIsRemoved) {
  Write("shared/house.svg", Shared("red"));
  Write("art/Wall.svg", R"(<svg width="8" height="8" data-opaque="true"/>)");
  Write("art/Icons.svg", R"(<svg data-sheet="true">
    <use id="door" href="#door" width="8" height="8"/>
    <use id="pot" href="#prop-a" width="8" height="8"/></svg>)");
  ASSERT_EQ(Bake(), "");
  // The wall, the door and the pot.
  EXPECT_EQ(outcome.baked, 3);
  const std::string redDoor = ReadFile(Baked("Icons/door.png"));

  // The pot is drawn from a prop in this file, so an empty report afterwards shows that the pot
  // was left alone and just the door was baked again.
  std::filesystem::remove(folder / "props/icons.json");
  Write("shared/house.svg", Shared("blue"));
  ASSERT_EQ(Bake(), "") << "the props are not read for what has not changed";
  EXPECT_EQ(outcome.baked, 1);
  EXPECT_NE(ReadFile(Baked("Icons/door.png")), redDoor);

  // One output is lost while its source stays, and one source is lost while its outputs stay: the
  // first must come back and the second must go.
  std::filesystem::remove(Baked("Wall.jpg"));
  std::filesystem::remove(folder / "content/art/Icons.svg");
  ASSERT_EQ(Bake(), "");
  EXPECT_TRUE(exists(Baked("Wall.jpg")));
  EXPECT_FALSE(exists(Baked("Icons/door.png")));
}

TEST_F(Baking, ABrokenSourceIsReportedByLineEveryTimeAndStopsNothingElse) {
  const auto art = [](const char* line) {
    return fmt::format("<svg width='8' height='8'>\n{}\n</svg>", line);
  };
  Write("art/fine.svg", art(""));
  Write("art/xml.svg", art("<g x=1/>"));
  Write("art/prop.svg", art("<use href='#prop-tepot'/>"));
  Write("art/id.svg", art("<g fill='url(#gone)'/>"));
  Write("art/shadow.svg", art("<filter><feDropShadow/></filter>"));
  Write("art/sheet.svg", "<svg data-sheet='true'>\n<svg id='../up' width='8' height='8'/></svg>");
  Write("documents/list.json", "[1,\n2 3]");
  Write("sound/tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n");
  // The second run meets unchanged sources, so a failed bake must not count as done.
  for (int run = 0; run < 2; ++run) {
    const std::string report = Bake();
    for (const char* complaint :
         {"xml.svg:2: ", "prop.svg:2: unknown prop 'tepot'", "id.svg:2: unknown id 'gone'",
          "shadow.svg:2: feDropShadow", "sheet.svg:2: ", "list.json:2: ", "tune.abc:5: "}) {
      EXPECT_THAT(report, HasSubstr(complaint));
    }
  }
  EXPECT_TRUE(exists(Baked("fine.png")));
}

TEST_F(Baking, ATuneBecomesAnOggFile) {
  Write("sound/ding.abc", "X:1\nM:none\nL:1/8\nK:C\nc\n");
  ASSERT_EQ(Bake(), "");
  EXPECT_THAT(ReadFile(Baked("Sounds/ding.ogg")), testing::StartsWith("OggS"));
}

TEST(Loop, WhatRingsPastTheEndIsHeardAtTheStart) {
  // With a loop of three frames the fourth, (10, 5), is added to the first: 1 + 10 = 11 on the
  // left and 0 + 5 = 5 on the right.
  Track track{{1, 0}, {2, 0}, {3, 0}, {10, 5}};
  FoldIntoLoop(track, 3);
  ASSERT_EQ(track.size(), 3U);
  EXPECT_EQ(track[0].left, 11);
  EXPECT_EQ(track[0].right, 5);
  EXPECT_EQ(track[1].left, 2);
}

}  // namespace
}  // namespace mirelune::bake
