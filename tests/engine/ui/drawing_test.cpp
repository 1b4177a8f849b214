#include "support/engine_fixture.h"

namespace mirelune {
namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);
constexpr Color Background = Color::Black();

class Drawing : public EngineTest {};

TEST_F(Drawing, BlocksShowTheirColourInTheirRectangle) {
  Block(*canvas, {100, 200}, {200, 100}, Red);
  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, 200}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, 280}), Background));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-20, 200}), Background));
}

}  // namespace
}  // namespace mirelune
