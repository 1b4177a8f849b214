/*
 * Tests the progress bar, flight paths, picture sequence and scan lights, along with static
 * helpers for shuffling, colours, hashes and ranges. The widget tests mostly hang components on
 * the fixture's canvas, advance frames, and read the sizes, sprites or positions left behind. The
 * Utilities tests call the helpers directly, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "foundation/collection_helper.h"
#include "foundation/custom_util.h"
#include "foundation/graphic_util.h"
#include "foundation/widgets/animator_sequence.h"
#include "foundation/widgets/effects.h"
#include "foundation/widgets/get_move_path.h"
#include "foundation/widgets/progress_bar.h"
#include "foundation/widgets/scan_lights.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, ABarCompletesItsLastChangeBeforeTheNext) {
  Node& bar = canvas->AddChild("bar").Pin(anchor::BottomLeft).Sized({100, 40});
  auto& progress = canvas->Add<ProgressBar>();
  progress.progressImg = bar;
  progress.progressMinSize = 100;
  progress.progressMaxSize = 500;
  int done = 0;
  progress.SetValue(
      {.value = 0.5f, .duration = 1, .isWithAnimation = true, .onComplete = [&] { ++done; }});
  Wait(0.2);
  // Value 0.5 aims at 100 + 0.5 * (500 - 100) = 300, so partway through the width lies between 100
  // and 300.
  EXPECT_GT(bar.Width(), 100);
  EXPECT_LT(bar.Width(), 300);
  // The new value first ends the running change: the callback fires once and the bar jumps to 300
  // at once. The new value itself, 500 at full, shows only after the next step.
  progress.SetValue({.value = 1, .duration = 1, .isWithAnimation = false});
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(bar.Width(), 300);
  Step();
  EXPECT_FLOAT_EQ(bar.Width(), 500);
  EXPECT_FLOAT_EQ(bar.Height(), 40);
}

TEST_F(Widgets, AFlightPathReachesTheEndAfterItsStepsAndHoldsIt) {
  // The 25 sets the number of steps, so index 24 is the first point at the end. The rest of the
  // 100 points repeat it, which keeps the path's length fixed.
  const std::vector<Vec2> path = GetMovePath::CurvePoints({0, 0}, {-2, 3}, {4, 0}, 25.0f);
  ASSERT_EQ(path.size(), 100u);
  EXPECT_NE(path[23], (Vec2{4, 0}));
  EXPECT_EQ(path[24], (Vec2{4, 0}));
  EXPECT_EQ(path[99], (Vec2{4, 0}));

  // The call is repeated so that the bounds are tried on many curves and not on one lucky result.
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<Vec2> curve =
        GetMovePath::GetDiamondMovePath({0, 0}, {4, 0}, ParticleMoveType::RightUpSmall);
    ASSERT_EQ(curve.size(), 100u);
    EXPECT_EQ(curve.back(), (Vec2{4, 0}));
    // The curve bows up and to the right of the straight line: its control point lies there.
    const Vec2 top = *std::ranges::max_element(curve, {}, &Vec2::y);
    EXPECT_GT(top.y, 0);
    // With both ends at y = 0, a quadratic curve peaks at half its control point's height. A
    // control point at most 0.5 * 2 = 1 high therefore gives a peak of at most 0.5, plus float
    // tolerance.
    EXPECT_LE(top.y, 0.5f * 2 / 2 + 1e-4f);
  }
}

TEST_F(Widgets, APictureSequenceShowsEachFrameInTurnAndStartsOver) {
  Node& node = canvas->AddChild("flame").Sized({10, 10});
  auto& image = node.Add<Image>();
  auto& frames = node.Add<AnimatorSequence>();
  for (int width = 1; width <= 3; ++width) frames.sprites.emplace_back(Bitmap::Blank(width, 1));
  frames.Play(0.02f);
  // The pictures are 1, 2 and 3 pixels wide, so the width names the one on show; 0 means no sprite
  // yet.
  const auto shown = [&] { return image.sprite ? image.sprite.texture->Pixels().width : 0; };
  std::vector<int> seen;
  for (int frame = 0; frame < 8; ++frame) {
    Step(0.01);
    // Only changes are noted. At 0.02 s a picture and 0.01 s a step, eight steps lead from blank
    // through 1, 2 and 3 and back to 1.
    if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 1}));
}

TEST_F(Widgets, ScanLightsRestBetweenSweeps) {
  struct Case {
    bool clue;
    double period;
  };
  for (const Case c : {Case{false, 2.6}, Case{true, 3.6}}) {
    Node& mask = canvas->AddChild("mask").Sized({400, 100});
    Node& light = mask.AddChild("light").Sized({50, 100});
    BaseScanLight& scan =
        c.clue ? static_cast<BaseScanLight&>(mask.Add<ClueScanLight>()) : mask.Add<BaseScanLight>();
    scan.maskRect = mask;
    scan.scanRect = light;
    // Switched off and on after both rectangles are assigned, so that the activation happens with
    // them in place.
    mask.SetActive(false);
    mask.SetActive(true);
    Step();
    std::vector<double> sweepsBegin;  // When the light jumps back to its start.
    float last = light.anchoredPosition.x;
    // This covers 8 s at 60 frames a second, enough for two restarts even at the longer period: 2
    // * 3.6 = 7.2 s.
    for (int frame = 0; frame < 60 * 8; ++frame) {
      Step();
      // Within a sweep x does not drop this far between two frames, so a fall of more than 100
      // marks a restart. The gap between two restarts is one sweep plus its rest.
      if (light.anchoredPosition.x < last - 100) sweepsBegin.push_back(Time::Now());
      last = light.anchoredPosition.x;
    }
    ASSERT_GE(sweepsBegin.size(), 2u) << c.clue;
    EXPECT_NEAR(sweepsBegin[1] - sweepsBegin[0], c.period, 0.05) << c.clue;
    mask.Destroy();
  }
}

TEST(Utilities, ShuffleLeavesShortListsAndRepeatsASeed) {
  std::vector<int> none, one{7};
  CollectionHelper::Shuffle(none);
  CollectionHelper::Shuffle(one, 5);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});

  std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8}, second = first;
  CollectionHelper::Shuffle(first, 42);
  CollectionHelper::Shuffle(second, 42);
  EXPECT_EQ(first, second);
  // Sorting back to 1 to 8 shows that the shuffle neither lost nor repeated an element.
  std::ranges::sort(second);
  EXPECT_EQ(second, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Utilities, SmallAnswers) {
  EXPECT_EQ(GraphicUtil::FormatColor("FFE900"), Color::Hex(0xFFE900));
  // The digits are expected bare: a leading # is refused just like a word, and the result is empty
  // rather than some fallback colour.
  EXPECT_EQ(GraphicUtil::FormatColor("#FFE900"), std::nullopt);
  EXPECT_EQ(GraphicUtil::FormatColor("pearl"), std::nullopt);
  EXPECT_EQ(GraphicUtil::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The upper bound is excluded for integers but included for floats, so the same 5 in the range 1
  // to 5 gets two answers.
  EXPECT_FALSE(CustomUtil::InBetween(5, 1, 5));
  EXPECT_TRUE(CustomUtil::InBetween(5.0f, 1.0f, 5.0f));
  // An empty list counts as contained in another. In the next check 3 is missing, and one missing
  // element is enough to fail.
  EXPECT_TRUE(CustomUtil::ContainsList(std::vector<int>{1, 2}, std::vector<int>{}));
  EXPECT_FALSE(CustomUtil::ContainsList(std::vector<int>{1, 2}, std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace mirelune
