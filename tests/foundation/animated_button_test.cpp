/*
 * Presses an AnimatedButton with simulated fingers and steps time by hand, then reads the click
 * count, the image's colour and the node's scale to check the block after a click and the pressed
 * look.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"
#include "foundation_fixture.h"

namespace mirelune {
namespace {

class AnimatedButtons : public FoundationTest {
 protected:
  AnimatedButtons() {
    Node& node = canvas->AddChild("btnPlay").Sized({300, 150});
    image = node.Add<Image>();
    button = node.Add<AnimatedButton>();
    button->onClick.Add(*canvas, [this] { ++clicks; });
    Step();
  }

  Vec2 Centre() const { return button->Owner().ScreenRect().Center(); }

  Ref<Image> image;
  Ref<AnimatedButton> button;
  int clicks = 0;
};

TEST_F(AnimatedButtons, AClickBlocksTheButtonForHalfASecondOfRealTime) {
  Time::SetScale(0);
  Tap(Centre());
  Wait(0.2);
  Tap(Centre());
  EXPECT_EQ(clicks, 1);

  // Now about 0.55 s after the first tap but only 0.35 s after the refused one, so this click also
  // shows that a refused tap does not restart the block.
  Wait(0.35);
  Tap(Centre());
  EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtons, ShowingTheButtonAgainLiftsTheBlock) {
  Tap(Centre());
  button->Owner().SetActive(false);
  Step();
  // No wait comes before the next tap, so only the reactivation can have ended the block.
  button->Owner().SetActive(true);
  Step();
  Tap(Centre());
  EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtons, AQuickReleaseKeepsThePressedLookForItsShortestTime) {
  Finger(InputEvent::Kind::Down, Centre());
  EXPECT_FLOAT_EQ(image->color.r, AnimatedButton::PressedShade);
  Wait(0.1);
  EXPECT_NEAR(button->Owner().scale.y, AnimatedButton::PressedScale.y, 1e-4);

  Finger(InputEvent::Kind::Up, Centre());
  EXPECT_EQ(image->color, Color::White());  // Pressed for 0.1 s: restored at once.

  Wait(0.6);  // Past the click's block.
  Finger(InputEvent::Kind::Down, Centre());
  // Posted without a frame of its own, so the release arrives with the next step: the shade holds
  // at 0.03 and 0.06 s and is gone at 0.09 s.
  Input::Current().Post({InputEvent::Kind::Up, 0, Centre()});
  Step(0.03);
  EXPECT_FLOAT_EQ(image->color.r, AnimatedButton::PressedShade);
  Step(0.03);
  EXPECT_FLOAT_EQ(image->color.r, AnimatedButton::PressedShade);
  Step(0.03);
  EXPECT_EQ(image->color, Color::White());
  EXPECT_EQ(clicks, 2);
  Wait(0.5);
  EXPECT_NEAR(button->Owner().scale.x, 1, 1e-4);
}

// The get-coins box and the reward dialogs stop the game behind them while their buttons are used.
TEST_F(AnimatedButtons, AQuickTapOverAStoppedGameStillLiftsThePressedLook) {
  // Game time stands still here, so both the shortest press and the return to full scale have to
  // run on real time.
  Time::SetScale(0);
  Tap(Centre());
  Wait(0.2);
  EXPECT_EQ(image->color, Color::White()) << "it would look greyed for as long as the game stands";
  Wait(0.5);
  EXPECT_NEAR(button->Owner().scale.x, 1, 1e-4) << "and sunk";
}

TEST_F(AnimatedButtons, AnUnavailableButtonNeitherSinksNorClicks) {
  button->interactable = false;
  Finger(InputEvent::Kind::Down, Centre());
  // Checked while the finger is still down, as a release could restore the colour and hide a
  // change.
  EXPECT_EQ(image->color, Color::White());
  Finger(InputEvent::Kind::Up, Centre());
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace mirelune
