// The result page's stars: the earned ones land on the panel one by one and fly off together.
#include "play/results/win_stars.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class WinStars : public EngineTest {};

TEST_F(WinStars, TheEarnedStarsLandThenFlyIntoTheBar) {
  Node& panel = canvas->AddChild("panel").Sized({600, 400});
  WinDialogAnimation& row = panel.Add<WinDialogAnimation>();
  row.tileGroup = panel;
  row.proStarPos = canvas->AddChild("bar").At({0, 800});
  std::vector<Ref<Node>> nodes;
  for (int i = 0; i < 3; ++i) {
    Node& star = panel.AddChild("star").Sized({100, 100});
    row.stars.emplace_back(star.Add<Image>());
    Node& glow = star.AddChild("frame").Sized({100, 100});
    WinStarAnim& anim = star.Add<WinStarAnim>();
    anim.star = star.Get<Image>();
    anim.starFrame = glow.Add<Image>();
    row.starAnim.emplace_back(anim);
    nodes.emplace_back(star);
  }
  row.SetStars(2);
  EXPECT_FLOAT_EQ(nodes[0]->scale.x, WinDialogAnimation::StartScale);
  EXPECT_GT(nodes[0]->anchoredPosition.Length(), 100);  // Out beyond the panel, to come in.
  EXPECT_FALSE(nodes[2]->IsActive());
  Wait(1.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(nodes[i]->anchoredPosition.Length(), 0, 0.5f) << i;
    EXPECT_NEAR(nodes[i]->scale.x, 1, 0.15f) << i;  // Breathing about its own size.
  }
  bool collected = false;
  row.CollectStarAnimation([&] { collected = true; });
  Wait(2);
  EXPECT_TRUE(collected);
  EXPECT_FALSE(nodes[0]);
  EXPECT_FALSE(nodes[1]);
  EXPECT_TRUE(nodes[2]);
}

}  // namespace
}  // namespace mirelune
