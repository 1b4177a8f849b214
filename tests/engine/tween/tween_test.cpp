/*
 * Checks tweens and sequences against values worked out by hand, mostly with linear easing, so
 * that a value follows from the time passed alone. Step runs one frame, of a given length if
 * asked, while Wait runs frames until its time is over. Many tweens write to locals by reference,
 * so these must outlive the tween or the tween must end first. A Ref to a tween reads as empty
 * once it has ended.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class Tweening : public EngineTest {
 protected:
  Node& Thing() { return canvas->AddChild("thing"); }
};

TEST_F(Tweening, EndValuesAreExactAndLeftOverTimeCarriesOn) {
  Node& node = Thing();
  float x = 0;
  NewSequence(node)
      .Append(DoField(node, x, 10.f, 0.1f).SetEase(Ease::Linear))
      .Append(DoField(node, x, 20.f, 0.1f).SetEase(Ease::Linear));
  // One frame of 0.15 overshoots the first tween by 0.05, which is carried into the second: 10 +
  // 10 * 0.05 / 0.1 = 15.
  Step(0.15);
  EXPECT_NEAR(x, 15, 1e-4);
  Step(0.3);
  EXPECT_EQ(x, 20);
}

TEST_F(Tweening, ASequenceAppendsJoinsInsertsWaitsAndCalls) {
  Node& node = Thing();
  float a = 0, b = 0, c = 0;
  std::vector<std::string> calls;
  // The timeline: a runs from 0 to 0.2, the wait lasts until 0.5, where the callback fires and b
  // and c start; c ends at 0.6 and b at 0.7. The inserted callback sits at 0.1 whatever was
  // appended before it. The checks fall at 0.15, 0.45, 0.55 and 0.75.
  NewSequence(node)
      .Append(DoField(node, a, 1.f, 0.2f).SetEase(Ease::Linear))
      .AppendInterval(0.3f)
      .AppendCallback([&] { calls.emplace_back("after the wait"); })
      .Append(DoField(node, b, 1.f, 0.2f).SetEase(Ease::Linear))
      .Join(DoField(node, c, 2.f, 0.1f).SetEase(Ease::Linear))
      .InsertCallback(0.1f, [&] { calls.emplace_back("early"); })
      .OnComplete([&] { calls.emplace_back("done"); });
  Wait(0.15);
  EXPECT_NEAR(a, 0.75f, 1e-4);
  EXPECT_EQ(calls, std::vector<std::string>{"early"});
  Wait(0.3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0) << "still waiting";
  Wait(0.1);
  EXPECT_NEAR(b, 0.25f, 1e-4);
  EXPECT_NEAR(c, 1, 1e-4) << "joined: starts with the step appended last";
  EXPECT_EQ(calls.back(), "after the wait");
  Wait(0.2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(calls.back(), "done");
}

TEST_F(Tweening, AYoyoLoopComesBackAndAPausedTweenWaits) {
  Node& node = Thing();
  float x = 0;
  Tween& tween = DoField(node, x, 4.f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Wait(0.75);
  // The way out takes 0.5 and the remaining 0.25 is half of the way back, from 4 to 2.
  EXPECT_NEAR(x, 2, 1e-4);
  tween.Pause();
  Wait(1);
  EXPECT_NEAR(x, 2, 1e-4);
  tween.Play();
  Wait(0.5);
  EXPECT_EQ(x, 0);
}

TEST_F(Tweening, ASequenceWithAnEndlessStepKeepsFiniteValues) {
  Node& node = Thing();
  float swing = 0, slide = 0;
  NewSequence(node)
      .Append(DoField(node, swing, 1.f, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::Forever, LoopType::Yoyo))
      .Join(DoField(node, slide, 4.f, 1.f).SetEase(Ease::Linear));
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    // Looked at on each frame, since a step without a finite length could spoil the arithmetic of
    // any one of them, its own or the joined step's.
    ASSERT_TRUE(std::isfinite(swing) && std::isfinite(slide)) << "frame " << frame;
  }
  EXPECT_EQ(slide, 4);
  EXPECT_GE(swing, 0);
  EXPECT_LE(swing, 1);
}

TEST_F(Tweening, CompletingFromItsOwnUpdateEndsOnceAtTheEnd) {
  Node& node = Thing();
  float x = 0;
  int updates = 0, completions = 0, kills = 0;
  Tween& tween = DoField(node, x, 5.f, 1.f);
  tween.OnUpdate([&] {
    ++updates;
    tween.Complete();
  });
  tween.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  Step();
  Step();
  EXPECT_EQ(x, 5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kills, 1);
  // Completing may call the update callback once more from within itself, so two calls are
  // allowed, but no endless recursion.
  EXPECT_LE(updates, 2);
}

TEST_F(Tweening, OnKillRunsOnceHoweverTheTweenEnds) {
  struct Case {
    const char* how;
    std::function<void(Node&, Tween&)> end;
  };
  const Case cases[] = {
      {"completed", [](Node&, Tween& tween) { tween.Complete(); }},
      {"killed", [](Node&, Tween& tween) { tween.Kill(); }},
      {"with its owner", [](Node& node, Tween&) { node.Destroy(); }},
      {"played out", [](Node&, Tween&) {}},
  };
  for (const Case& c : cases) {
    Node& node = Thing();
    float x = 0;
    int kills = 0;
    // Longer than a frame, because the tween is used by reference after one step, and short enough
    // to play out within the wait, before the locals it writes to are gone.
    Tween& tween = DoField(node, x, 1.f, 0.05f).OnKill([&] { ++kills; });
    Step();
    c.end(node, tween);
    Wait(0.2);
    EXPECT_EQ(kills, 1) << c.how;
  }
  int kills = 0;
  float x = 0;
  DoField(Thing(), x, 1.f, 5.f).OnKill([&] { ++kills; });
  Restart();
  EXPECT_EQ(kills, 1) << "with the app";
}

TEST_F(Tweening, ALoopStartsAgainFromTheValuesReadWhenItBegan) {
  Node& node = Thing();
  node.anchoredPosition = {3, 0};
  const Ref<Tween> tween =
      DoAnchorPosX(node, 5, 0.5f).SetEase(Ease::Linear).SetLoops(3).SetDelay(0.2f);
  node.anchoredPosition.x = 1;  // Read when the step begins, not when it is made.
  Wait(0.2 + 0.25);
  // The start value is 1, so halfway to 5 is 3; had it been read when the tween was made, this
  // would be 4.
  EXPECT_NEAR(node.anchoredPosition.x, 3, 1e-4);
  Wait(0.5);
  // Halfway through the second pass, which began at 1 again and not at the 5 where the first
  // ended.
  EXPECT_NEAR(node.anchoredPosition.x, 3, 1e-4);
  Wait(1);
  EXPECT_EQ(node.anchoredPosition.x, 5);
  EXPECT_FALSE(tween);
}

TEST_F(Tweening, AnEndlessLoopThatTakesNoTimeMakesOnePassAFrame) {
  Node& node = Thing();
  int passes = 0;
  NewSequence(node).AppendCallback([&] { ++passes; }).SetLoops(Tween::Forever);
  Wait(10 * FrameSeconds);
  // Without a limit of one pass a frame, a loop of no length would never let the frame end. Ten
  // frames may give one pass more or less.
  EXPECT_GE(passes, 9);
  EXPECT_LE(passes, 11);
}

TEST_F(Tweening, RealTimeTweensPlayWhileTheGameStandsStill) {
  Node& node = Thing();
  float game = 0, real = 0;
  DoField(node, game, 1.f, 0.5f);
  DoField(node, real, 1.f, 0.5f).SetRealtime();
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
}

TEST_F(Tweening, EasesStartAtZeroAndEndAtOne) {
  // Relies on InOutFlash being the last ease and on the values running on from 0; an ease added
  // after it would go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutFlash); ++ease) {
    EXPECT_EQ(Eased(static_cast<Ease>(ease), 0), 0) << ease;
    EXPECT_EQ(Eased(static_cast<Ease>(ease), 1), 1) << ease;
  }
  EXPECT_NEAR(Eased(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
  EXPECT_LT(Eased(Ease::InBack, 0.2f), 0) << "the default overshoot pulls back first";
}

TEST_F(Tweening, ShakesAndJumpsEndWhereTheyShould) {
  Node& node = Thing();
  node.anchoredPosition = {10, 20};
  node.rotation.z = 30;
  DoShakeAnchorPos(node, 0.5f, {.strength = {30, 30}});
  DoShakeRotation(node, 0.5f, {.strength = {10, 0}});
  Wait(0.25);
  EXPECT_NE(node.anchoredPosition, Vec2(10, 20));
  Wait(0.5);
  // Compared exactly: a shake must leave no remainder behind on the place or the turn it started
  // from.
  EXPECT_EQ(node.anchoredPosition, Vec2(10, 20));
  EXPECT_EQ(node.rotation.z, 30);

  Node& ball = Thing();
  const Vec2 start = ball.WorldPosition();
  const Vec2 end = start + Vec2(2, 0);
  float highest = -1e9f;
  // The peak is sampled once a frame and may fall between two frames, hence the tolerance of 0.02
  // below.
  DoJump(ball, end, 1, 1, 1).OnUpdate([&] { highest = std::max(highest, ball.WorldPosition().y); });
  Wait(1.1);
  EXPECT_NEAR(highest - start.y, 1, 0.02);
  EXPECT_NEAR(Distance(ball.WorldPosition(), end), 0, 1e-4);
}

TEST_F(Tweening, TypedTextAndPathsKeepToTheirCourse) {
  Node& node = Thing();
  Text& text = node.Add<Text>("", 40);
  DoText(text, "héllo", 1).SetEase(Ease::Linear);
  Wait(0.4);
  // Two of five letters at 0.4. The é takes two bytes in UTF-8, so counting bytes would cut it in
  // half.
  EXPECT_EQ(text.text, "hé");
  Wait(1);
  EXPECT_EQ(text.text, "héllo");

  const Vec2 start = node.WorldPosition();
  DoPath(node, {start + Vec2(3, 0), start + Vec2(3, 1)}, 1).SetEase(Ease::Linear);
  Wait(0.5);
  // Progress goes by length, not by leg: half of 3 + 1 is 2 along the first leg, whereas equal
  // time for each leg would put the node at the corner.
  EXPECT_NEAR(Distance(node.WorldPosition(), start + Vec2(2, 0)), 0, 0.05);
  Wait(0.6);
  EXPECT_NEAR(Distance(node.WorldPosition(), start + Vec2(3, 1)), 0, 1e-4);
}

}  // namespace
}  // namespace mirelune
