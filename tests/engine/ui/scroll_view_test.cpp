#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

using Kind = InputEvent::Kind;

// A view of 400 x 400 in the middle of the canvas on a list three times as tall.
class Scrolling : public EngineTest {
 protected:
  Scrolling() {
    Node& node = canvas->AddChild("scrollView").Sized({400, 400});
    view = node.Add<ScrollView>();
    Node& list = node.AddChild("content").Pin(anchor::Top).Sized({400, 1200});
    view->content = list;
    view->onValueChanged.Add(node, [this](Vec2 position) { positions.push_back(position); });
    // Two buttons: one at the top and one below the view, until the list moves up.
    for (const float from : {0, -400}) {
      Node& button = Block(list, {}, {400, 200}, Color::White()).Pin(anchor::Top, {0, from});
      button.Add<Button>().onClick.Add(button, [this] { ++clicks; });
    }
  }

  float Offset() const { return view->content->anchoredPosition.y; }

  // A finger drawn up the view in steps of 20 pixels, one a frame.
  void Swipe(float pixels, bool lift = true) {
    Vec2 at = OnScreen({0, 100});
    Finger(Kind::Down, at);
    for (int step = 0; step * 20.f < pixels; ++step) Finger(Kind::Move, at += Vec2(0, 20));
    if (lift) Finger(Kind::Up, at);
  }

  Ref<ScrollView> view;
  std::vector<Vec2> positions;
  int clicks = 0;
};

TEST_F(Scrolling, AFingerMovesTheContentAndTheTapOnItsButtonIsLost) {
  view->inertia = false;
  Swipe(200);
  EXPECT_NEAR(Offset(), 200, 0.01);
  EXPECT_EQ(clicks, 0);
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back().y, 0.75f, 1e-4) << "a quarter of the way down";
  Tap(OnScreen({0, -100}));
  EXPECT_EQ(clicks, 1) << "the lower button has come up under the finger";
}

TEST_F(Scrolling, AFlingGoesOnSlowsAndStops) {
  Swipe(200);
  const float released = Offset();
  Step();
  EXPECT_GT(Offset(), released);
  Wait(3);
  const float rested = Offset();
  Wait(0.5);
  EXPECT_EQ(Offset(), rested);
  EXPECT_EQ(view->velocity, Vec2());
}

TEST_F(Scrolling, TheContentNeverLeavesAGap) {
  Swipe(2000);
  Wait(2);
  EXPECT_NEAR(Offset(), 800, 0.01);
  EXPECT_EQ(view->NormalizedPosition().y, 0);

  view->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(Offset(), 0, 0.01);
  view->content->anchoredPosition.y = -300;  // Put out of range by hand.
  Step();
  EXPECT_NEAR(Offset(), 0, 0.01);

  view->content->Sized({400, 100});  // Shorter than the view: it rests at the top.
  Swipe(200);
  EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(Scrolling, TheWheelTurnsTheListByNotches) {
  Input::Current().Post({.kind = Kind::Wheel, .position = OnScreen({0, 0}), .notches = -2});
  Step();
  EXPECT_NEAR(Offset(), 2 * ScrollView::WheelStep, 0.01);
  EXPECT_TRUE(Input::Current().Touches().empty()) << "no pinch over a list";
  Input::Current().Post({.kind = Kind::Wheel, .position = OnScreen({0, 0}), .notches = 1});
  Step();
  EXPECT_NEAR(Offset(), ScrollView::WheelStep, 0.01);
}

TEST_F(Scrolling, TheViewClipsItsContent) {
  Block(*view->content, {}, {400, 200}, Color::Hex(0xff0000)).Pin(anchor::Top, {0, -1000});
  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 100}), Color::White()));
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, -900}), Color::Black())) << "below the view";
  view->SetNormalizedPosition({0, 0});
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {0, -150}), Color::Hex(0xff0000)));
}

}  // namespace
}  // namespace mirelune
