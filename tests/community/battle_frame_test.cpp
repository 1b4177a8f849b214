// The three-level run's progress frame, the blinds between its legs, and the robots and title
// of the match screen that the run is laid out for.
#include "community/battle/battle_performer.h"
#include "community/battle/blind_effect.h"
#include "community/battle/match_title_animation.h"
#include "community/battle/online_batter_robot.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

constexpr float SegmentWidth = 300;

// Builds the frame by hand: a bar of three segments, each 300 wide, and the player's marker. The
// references are wired before the first step, and Init is left to the tests, which choose the
// legs.
class Frame : public EngineTest {
 protected:
  Frame() {
    Node& bar = canvas->AddChild("battleFrame").Sized({3 * SegmentWidth, 60});
    frame = bar.Add<BattlePerformer>();
    for (int i = 0; i < 3; ++i) {
      Node& segment = bar.AddChild("segment").Sized({SegmentWidth, 60});
      BattleFrameItem& item = segment.Add<BattleFrameItem>();
      item.selfRect = segment;
      item.mark = segment.AddChild("mark").Sized({10, 60});
      frame->frameItemList.emplace_back(item);
    }
    Node& marker = bar.AddChild("userSelf").Sized({60, 60});
    // Deliberately off its place, so that the first test can see the frame move it to the origin
    // before any leg is set.
    marker.anchoredPosition = {123, 45};
    frame->userSelf = marker.Add<BattleUserItem>();
    frame->userSelf->selfRect = marker;
    Step();
  }

  BattleFrameItem& Segment(int i) { return *frame->frameItemList[i]; }
  float MarkerX() { return frame->userSelf->Owner().anchoredPosition.x; }

  Ref<BattlePerformer> frame;
};

TEST_F(Frame, ShowsOneSegmentALegWithEndMarksBetweenThem) {
  EXPECT_EQ(frame->userSelf->Owner().anchoredPosition, Vec2(0, 0));
  // Each number is the count of differences in one leg. A mark separates a leg from the next, so
  // the last leg in use shows none.
  frame->Init({5, 3, 4});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Segment(i).Owner().IsActive());
  EXPECT_TRUE(Segment(0).mark->IsActive());
  EXPECT_TRUE(Segment(1).mark->IsActive());
  EXPECT_FALSE(Segment(2).mark->IsActive());

  // A retried run is a single leg: one segment, no end mark.
  frame->Init({4});
  EXPECT_TRUE(Segment(0).Owner().IsActive());
  EXPECT_FALSE(Segment(0).mark->IsActive());
  EXPECT_FALSE(Segment(1).Owner().IsActive());
  EXPECT_FALSE(Segment(2).isInit);
}

TEST_F(Frame, MovesTheMarkerAStepAFindAndToTheNextSegmentAfterALeg) {
  frame->Init({5, 3, 4});
  // Leg 0 has five steps of 300 / 5 = 60, so two finds end at 120. The move takes about half a
  // second: a quarter in, the marker is still on its way.
  frame->SetBattleUserPos(0, 2);
  Wait(0.25);
  EXPECT_GT(MarkerX(), 0);
  EXPECT_LT(MarkerX(), SegmentWidth * 2 / 5);
  Wait(0.3);
  EXPECT_FLOAT_EQ(MarkerX(), SegmentWidth * 2 / 5);
  frame->SetBattleUserPos(1, 0);
  Wait(0.6);
  EXPECT_FLOAT_EQ(MarkerX(), SegmentWidth);
  // Two full segments and three of four steps: 600 + 225 = 825.
  frame->SetBattleUserPos(2, 3);
  Wait(0.6);
  EXPECT_FLOAT_EQ(MarkerX(), 2 * SegmentWidth + SegmentWidth * 3 / 4);
}

TEST_F(Frame, ASegmentWithoutDifferencesHasStepsOfNoLength) {
  // A leg of zero must not lead to a division by zero, so its steps have width 0. It still takes
  // up its 300 on the bar: one of two finds in the next leg stands at 300 + 150 = 450.
  frame->Init({0, 2});
  EXPECT_FALSE(Segment(0).isInit);
  EXPECT_FLOAT_EQ(Segment(0).ItemWidth(), 0);
  EXPECT_FLOAT_EQ(Segment(0).GetWidthByCount(3), 0);
  EXPECT_FLOAT_EQ(frame->PositionOf(0, 3), 0);
  EXPECT_FLOAT_EQ(frame->PositionOf(1, 1), SegmentWidth * 1.5f);
}

TEST_F(Frame, PlacesACompetitorByItsFindsAcrossTheSegments) {
  // A competitor has just one running count, which is used up leg by leg. Seven finds fill the
  // first leg of five and leave two of three: 300 + 200 = 500. Twelve fill the bar, and a larger
  // count stays at its end.
  frame->Init({5, 3, 4});
  OnlineBatterRobot robot(0, 0);
  const struct {
    int finds;
    float x;
  } cases[] = {{0, 0},
               {4, SegmentWidth * 4 / 5},
               {5, SegmentWidth},
               {7, SegmentWidth + SegmentWidth * 2 / 3},
               {11, 2 * SegmentWidth + SegmentWidth * 3 / 4},
               {12, 3 * SegmentWidth},
               {40, 3 * SegmentWidth}};
  for (const auto& c : cases) {
    robot.MatchedCount = c.finds;
    EXPECT_FLOAT_EQ(frame->GetMoveWidth(robot), c.x) << c.finds << " finds";
  }
}

class Blinds : public EngineTest {
 protected:
  static constexpr float CellSize = 200;

  Blinds() {
    // Show builds the effect from a template, so one is registered under its path with a
    // container, a slat factory and a slant of 30 degrees.
    Templates::Current().Add(BlindEffect::TemplatePath, [](Node& parent) -> Node& {
      Node& node = parent.AddChild("BlindEffect");
      BlindEffect& effect = node.Add<BlindEffect>();
      effect.selfRect = node;
      effect.container = node.AddChild("container").Fill();
      effect.cellPrefab = [](Node& at) -> Node& {
        Node& slat = at.AddChild("slat");
        slat.Add<Image>();
        return slat;
      };
      effect.rotation = 30;
      return node;
    });
    target = canvas->AddChild("pictures").Sized({1100, 800});
  }

  Ref<Node> target;
};

TEST_F(Blinds, CloseAfterTheirDelayChangeTheLevelBehindThemAndOpenAgain) {
  int closed = 0, opened = 0;
  // Below any real angle, so that a list without slats fails the check for 0 too.
  float steepest = -1;
  Ref<BlindEffect> effect;
  // The callbacks capture this reference by address and read it later, after the start delay, when
  // Show has long returned and filled it.
  effect = BlindEffect::Show(
      *target, {100, 100},
      [&] {
        ++closed;
        for (const Ref<Image>& slat : effect->cellList) {
          steepest = std::max(steepest, std::abs(slat->Owner().rotation.y));
        }
      },
      [&] { ++opened; });
  ASSERT_TRUE(effect);
  // The second argument is taken off the target's size: 1100 - 100 by 800 - 100.
  EXPECT_EQ(effect->Owner().Size(), Vec2(1000, 700));
  Step();
  // The diagonal of 1000 x 700 is about 1221 units: seven slats of 200.
  const int slats = 7;
  // The slats start one after another, so the closing ends when the last of them has waited six
  // staggers and then made its turn.
  const double closing =
      BlindEffect::StartDelay + BlindEffect::TurnSeconds + (slats - 1) * BlindEffect::SlatStagger;
  Wait(closing - 0.05);
  EXPECT_EQ(effect->cellList.size(), static_cast<std::size_t>(slats));
  EXPECT_EQ(closed, 0);
  Wait(0.1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opened, 0);
  EXPECT_FLOAT_EQ(steepest, 0);
  // Opening takes as long as closing but has no delay before it. The effect then removes itself,
  // which empties the reference.
  Wait(closing - BlindEffect::StartDelay);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(effect);
}

class Robots : public EngineTest {};

TEST_F(Robots, EachFindsAgainThreeToFiveSecondsAfterItsLast) {
  OnlineBatterRobot robot(2, 10);
  EXPECT_EQ(robot.Order, 2);
  float last = 10;
  for (int find = 1; find <= 20; ++find) {
    // Read again each round, because a find draws a new interval. The small margins keep float
    // rounding from deciding the result.
    const float interval = robot.operationInterval;
    EXPECT_GE(interval, 3);
    EXPECT_LE(interval, 5);
    EXPECT_FALSE(robot.Seek(last + interval - 0.01f));
    EXPECT_TRUE(robot.Seek(last + interval + 0.001f));
    EXPECT_EQ(robot.MatchedCount, find);
    last = robot.lastOperationTimeStamp;
  }
}

TEST_F(Robots, TheServerCountsThreeRobotsOnRealTime) {
  Node& node = canvas->AddChild("server");
  OnlineBatterServer& server = node.Add<OnlineBatterServer>();
  Step();
  ASSERT_EQ(server.robots.size(), 3u);
  Wait(2.9);
  for (const OnlineBatterRobot& robot : server.robots) EXPECT_EQ(robot.MatchedCount, 0);
  // 14.9 s have now passed. At 5 s a find the slowest robot has two, at 3 s the fastest has four;
  // the upper bound leaves one to spare.
  Wait(12);
  for (const OnlineBatterRobot& robot : server.robots) {
    EXPECT_GE(robot.MatchedCount, 2);
    EXPECT_LE(robot.MatchedCount, 5);
  }
}

TEST_F(Robots, TheTitleCountsItsDotsUpEveryFourTenthsOfASecond) {
  Node& node = canvas->AddChild("title").Sized({600, 100});
  Text& text = node.Add<Text>("Finding players", 40);
  node.Add<MatchTitleAnimation>();
  Step();
  // Puts every sample 0.05 s before a change, well away from the edge. The first change already
  // shows two dots, and after three the count begins again at none.
  Wait(0.35);
  EXPECT_EQ(text.text, "Finding players");
  const char* steps[] = {"..", "...", "", ".", ".."};
  for (const char* dots : steps) {
    Wait(0.4);
    EXPECT_EQ(text.text, std::string("Finding players") + dots);
  }
}

}  // namespace
}  // namespace mirelune
