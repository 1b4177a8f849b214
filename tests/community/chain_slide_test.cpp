// The daily chain's slide from one level's pictures to the next, and the arrows of the match
// screen.
#include <map>

#include "community/battle/challenge_level_animation.h"
#include "community/battle/match_title_animation.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class Slide : public EngineTest {
 protected:
  Node& Picture(const char* name, Vec2 at) {
    Node& node = canvas->AddChild(name).Sized({1024, 700});
    node.anchoredPosition = at;
    return node;
  }
};

TEST_F(Slide, ANewPictureStartsBesideOrAboveItsPlaceInFiveEquallyLikelyWays) {
  Node& rect = Picture("up", {10, 20});
  std::map<std::pair<int, int>, int> seen;
  constexpr int Draws = 5000;
  for (int i = 0; i < Draws; ++i) {
    const Vec2 start = ChallengeLevelAnimation::GetAnchoredPosiotion(rect);
    const Vec2 offset = start - rect.anchoredPosition;
    ++seen[{static_cast<int>(std::lround(offset.x / 1024)),
            static_cast<int>(std::lround(offset.y / 700))}];
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_FALSE(seen.contains({0, 0}));
  for (const auto& [offset, count] : seen) {
    EXPECT_GE(offset.second, 0);
    EXPECT_NEAR(count, Draws / 5.0, Draws / 25.0) << offset.first << ", " << offset.second;
  }
}

TEST_F(Slide, BothWaysEndAfterHalfASecondWithTheNewPicturesInPlace) {
  for (int i = 0; i < 8; ++i) {
    Node& old1 = Picture("old1", {});
    Node& old2 = Picture("old2", {0, -720});
    Node& up = Picture("up", {1024, 700});
    Node& down = Picture("down", {-1024, -700});
    int completed = 0;
    ChallengeLevelAnimation::ShowAnimation(old1, old2, up, down, [&] { ++completed; });
    Wait(0.45);
    EXPECT_EQ(completed, 0);
    Wait(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(up.anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(down.anchoredPosition, Vec2(0, 0));
    // The old pair was pushed away or shrunk.
    EXPECT_TRUE(old1.scale.x < 0.81f || old1.anchoredPosition == Vec2(-1024, -700));
    for (Node* node : {&old1, &old2, &up, &down}) node->Destroy();
    Step();
  }
}

TEST_F(Slide, ArrowsOfARowFollowEachOtherThroughTheMask) {
  Node& mask = canvas->AddChild("maskRect").Sized({400, 80});
  std::vector<Node*> arrows;
  for (int index = 0; index < 2; ++index) {
    Node& holder = mask.AddChild("arrowAnim").Fill();
    holder.SetActive(false);
    Node& arrow = holder.AddChild("arrow").Sized({40, 60});
    BattleArrowAnim& anim = holder.Add<BattleArrowAnim>();
    anim.maskRect = mask;
    anim.arrow = arrow.Add<Image>();
    anim.index = index;
    holder.SetActive(true);
    arrows.push_back(&arrow);
  }
  Step();
  EXPECT_NEAR(arrows[0]->anchoredPosition.x, -220, 6);
  Wait(0.25);
  // Half an interval in, the first has gone a twelfth of the way; the second has not set off.
  EXPECT_NEAR(arrows[0]->anchoredPosition.x, -220 + 440.f / 12, 6);
  EXPECT_EQ(arrows[1]->anchoredPosition.x, -220);
  Wait(0.5);
  EXPECT_NEAR(arrows[1]->anchoredPosition.x, -220 + 440.f / 12, 6);
  Wait(2.5);
  // The first pass has ended and the next begins again at the start.
  EXPECT_LT(arrows[0]->anchoredPosition.x, -220 + 440.f / 6);
}

}  // namespace
}  // namespace mirelune
