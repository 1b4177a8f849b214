/*
 * Runs two of the home screen's animations on a bare canvas, step by step, and checks where they
 * move their nodes, without the game around them.
 */
#include "engine/ui/image.h"
#include "story/home/home_light_animation.h"
#include "story/home/home_play_btn_anim.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class HomeEffects : public EngineTest {};

TEST_F(HomeEffects, ALightDriftsRoundItsEllipseAndNeverWandersOff) {
  Node& light = canvas->AddChild("light").At({100, 200});
  auto& drift = light.Add<HomeLightAnimation>();
  drift.rect = light;
  drift.moveCircleWidth = 40;
  drift.moveCircleHeight = 20;
  // Starts outside any real position, so that the first frame sets both corners.
  Vec2 lowest{1e9, 1e9}, highest{-1e9, -1e9};
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const Vec2 at = light.anchoredPosition - Vec2(100, 200);
    lowest = {std::min(lowest.x, at.x), std::min(lowest.y, at.y)};
    highest = {std::max(highest.x, at.x), std::max(highest.y, at.y)};
  }
  // It trails its point, at two radians a second a good deal, but it circles and stays inside.
  EXPECT_GT(highest.x - lowest.x, 32);
  // The widths are radii: 40 allows -40 to 40, with 0.01 for rounding.
  EXPECT_LE(highest.x, 40.01f);
  EXPECT_GE(lowest.x, -40.01f);
  EXPECT_GT(highest.y - lowest.y, 16);
  EXPECT_LE(highest.y, 20.01f);
  EXPECT_GE(lowest.y, -20.01f);
}

TEST_F(HomeEffects, ThePlayButtonsLightStartsEachRoundFromWhereTheFirstBegan) {
  Node& button = canvas->AddChild("play").Sized({600, 150});
  Node& glint = button.AddChild("light");
  auto& glow = glint.Add<Image>();
  glow.color.a = 0;
  Node& band = button.AddChild("progress").At({-HomePlayBtnAnim::ProgressEndX, 0});
  auto& calling = button.Add<HomePlayBtnAnim>();
  calling.light = glow;
  calling.progress = band;

  Wait(1.5);  // The band slides across after the glint.
  EXPECT_GT(band.anchoredPosition.x, -HomePlayBtnAnim::ProgressEndX);
  Wait(2.2);  // A round lasts 3.6 s.
  // 3.7 s in, just past the first round, so the band has begun again from the left.
  EXPECT_LT(band.anchoredPosition.x, 0) << "back at the left for the next round";
  // The button's swelling stays between its own size and a tenth more.
  EXPECT_GE(button.scale.x, 1);
  EXPECT_LE(button.scale.x, 1.1f);
}

}  // namespace
}  // namespace mirelune
