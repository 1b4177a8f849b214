// The scratch-off mask: what a stroke clears, when the whole surface gives way, and that a small
// surface never does.
#include <gmock/gmock.h>

#include "play/score/eraser_texture.h"

namespace mirelune {
namespace {

TEST(ScratchMask, AStrokeClearsItsDiscWithinTheMaskOnly) {
  ScratchMask mask(300, 300);
  mask.Clear({150, 150}, 10);
  EXPECT_EQ(mask.At(150, 150), 0);
  EXPECT_EQ(mask.At(157, 157), 0);    // 9.9 away.
  EXPECT_EQ(mask.At(158, 158), 255);  // 11.3 away.
  EXPECT_EQ(mask.At(150, 161), 255);

  // Off the surface, nothing; across its corner, only what lies on it.
  const ScratchMask::Span outside = mask.Clear({-100, 400}, 20);
  EXPECT_TRUE(outside.Empty());
  const ScratchMask::Span corner = mask.Clear({2, 2}, 10);
  EXPECT_EQ(corner.x0, 0);
  EXPECT_EQ(corner.y0, 0);
  EXPECT_EQ(mask.At(0, 0), 0);
}

TEST(ScratchMask, TheCentreSquareDecidesAndASmallSurfaceNeverCompletes) {
  ScratchMask mask(400, 300);
  // A stroke of radius 1 clears its own row and the one below: rows 50 to 228 of the centre
  // square are 179 rows of 200, 35,800 pixels.
  const auto row = [&mask](int y) {
    for (int x = 100; x < 300; ++x) mask.Clear({static_cast<float>(x), static_cast<float>(y)}, 1);
  };
  for (int y = 51; y < 229; ++y) row(y);
  EXPECT_EQ(mask.CountCleared(), 35800);
  EXPECT_FALSE(mask.IsComplete());
  row(229);
  EXPECT_EQ(mask.CountCleared(), 36000);
  EXPECT_TRUE(mask.IsComplete());

  ScratchMask small(150, 150);
  small.ClearAll();
  EXPECT_EQ(small.CountCleared(), 150 * 150);
  EXPECT_FALSE(small.IsComplete());
}

}  // namespace
}  // namespace mirelune
