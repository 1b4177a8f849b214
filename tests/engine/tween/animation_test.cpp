/*
 * Checks the Animation component, whose function fills a Sequence that plays once the node starts,
 * and which stops, runs on or ignores game time as the component says.
 */
#include "engine/tween/animation.h"

#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class Animating : public EngineTest {};

TEST_F(Animating, PlaysItsTimelineFromTheStartAndCallsAtItsMoment) {
  Node& node = canvas->AddChild("title");
  int ends = 0;
  node.Add<Animation>([&](Sequence& timeline) {
    timeline.Append(DoScale(node, 2.f, 1.f).SetEase(Ease::Linear)).AppendCallback([&] { ++ends; });
  });
  EXPECT_EQ(node.scale.x, 1) << "nothing moves before the node starts";
  Wait(0.5);
  // Halfway through one second the scale is near 1.5; the bounds leave room for the frame on which
  // the node starts.
  EXPECT_GT(node.scale.x, 1.3f);
  EXPECT_LT(node.scale.x, 1.7f);
  Wait(1);
  EXPECT_EQ(node.scale.x, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(node.Get<Animation>()->IsPlaying());
}

TEST_F(Animating, TakingTheComponentOffStopsTheTimelineWhereItStands) {
  Node& node = canvas->AddChild("title");
  int ends = 0;
  auto& animation = node.Add<Animation>([&](Sequence& timeline) {
    timeline.Append(DoScale(node, 2.f, 1.f)).AppendCallback([&] { ++ends; });
  });
  Wait(0.3);
  EXPECT_TRUE(animation.IsPlaying());
  animation.Remove();
  const float stopped = node.scale.x;
  // Runs past the full second, where the callback would have been due.
  Wait(1);
  EXPECT_EQ(node.scale.x, stopped);
  EXPECT_EQ(ends, 0);
}

TEST_F(Animating, ARealtimeAnimationPlaysWhileTheGameStandsStill) {
  Node& node = canvas->AddChild("title");
  Time::SetScale(0);
  auto& animation =
      node.Add<Animation>([&](Sequence& timeline) { timeline.Append(DoScale(node, 2.f, 0.5f)); });
  // Set before the first frame, so the timeline never depends on the stopped game time.
  animation.realtime = true;
  Wait(1);
  EXPECT_EQ(node.scale.x, 2);
}

}  // namespace
}  // namespace mirelune
