// Zoom and pan of a level's pictures: the two move together, and each always covers its place.
#include "foundation/events/game_events.h"
#include "play/pictures/picture_area.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// Two pictures stand in places of their own size, one above the other, and zoom and pan inside
// them. Tests drive them with posted fingers, the wheel or direct calls, then compare the two
// scales and use Covers to check that no edge of a place is left bare.
class Zoom : public EngineTest {
 protected:
  Zoom() {
    for (Ref<PictureArea>* area : {&up, &down}) {
      Node& place = canvas->AddChild("place").Sized({1024, 700});
      Node& picture = place.AddChild("picture").Sized({1024, 700});
      picture.Add<Image>().takesHits = true;
      *area = picture.Add<PictureArea>();
    }
    // At 700 high and 400 from the middle, the places leave a strip 100 high between them that
    // belongs to neither picture.
    canvas->Child(0).At({0, 400});
    canvas->Child(1).At({0, -400});
    Step();
  }

  // Whether the picture's scaled rectangle covers the unscaled place it stands in.
  static bool Covers(const PictureArea& area) {
    const Node& picture = area.Owner();
    const Rect place = picture.Parent()->LocalRect();
    // Bounds puts the corners back in order, so the check also holds for a picture with a negative
    // scale.
    const Rect shown = picture.ToParent().Bounds(picture.LocalRect());
    return shown.min.x <= place.min.x + 0.01f && shown.min.y <= place.min.y + 0.01f &&
           shown.max.x >= place.max.x - 0.01f && shown.max.y >= place.max.y - 0.01f;
  }

  void Pinch(Vec2 centre, float from, float to) {
    Finger(InputEvent::Kind::Down, centre - Vec2(from / 2, 0), 0);
    Finger(InputEvent::Kind::Down, centre + Vec2(from / 2, 0), 1);
    for (float gap = from; gap != to;) {
      // Clamping makes the last gap exactly equal to the target, which the loop's != depends on.
      // From 200 to 600 takes ten steps.
      gap = from < to ? std::min(to, gap + 40) : std::max(to, gap - 40);
      // Both moves are posted before the step, so the picture sees the two fingers change in the
      // same frame.
      Input::Current().Post({InputEvent::Kind::Move, 0, centre - Vec2(gap / 2, 0)});
      Input::Current().Post({InputEvent::Kind::Move, 1, centre + Vec2(gap / 2, 0)});
      Step();
    }
    Finger(InputEvent::Kind::Up, centre, 0);
    Finger(InputEvent::Kind::Up, centre, 1);
  }

  Ref<PictureArea> up, down;
};

TEST_F(Zoom, APinchZoomsBothPicturesTogetherWithinOneAndTwo) {
  const Vec2 upper = Canvas::ReferenceResolution / 2 + Vec2(100, 400);
  Pinch(upper, 200, 600);
  // Zoom follows the change of the gap, not its ratio: 400 more units add 0.4, where the ratio
  // would give 3.
  EXPECT_NEAR(up->Owner().scale.x, 1.4f, 0.02f);
  EXPECT_FLOAT_EQ(down->Owner().scale.x, up->Owner().scale.x);
  EXPECT_TRUE(Covers(*up));
  EXPECT_TRUE(Covers(*down));
  Pinch(upper, 100, 1000);
  EXPECT_FLOAT_EQ(up->Owner().scale.x, 2);
  // The gap shrinks by 1020, which would take the scale from 2 to 0.98; it stops at 1.
  Pinch(upper, 1060, 40);
  EXPECT_FLOAT_EQ(up->Owner().scale.x, 1);
  EXPECT_TRUE(Covers(*up));
}

TEST_F(Zoom, ASecondPinchElsewhereOnAZoomedPictureLeavesWhatIsUnderItInPlace) {
  const Vec2 centre = Canvas::ReferenceResolution / 2 + Vec2(0, 400);
  Pinch(centre + Vec2(150, 100), 200, 600);
  ASSERT_GT(up->Owner().scale.x, 1.2f);
  // Far from the first pinch on purpose: growing from 1.4 to 1.44 about the old centre would move
  // this point by about 13 units, well past the tolerance of 1.
  const Vec2 second = centre + Vec2(-250, -150);
  const Vec2 under = up->ScreenToPicture(second);
  Pinch(second, 400, 440);
  EXPECT_GT(up->Owner().scale.x, 1.4f);
  EXPECT_NEAR(Distance(up->PictureToScreen(under), second), 0, 1);
  EXPECT_TRUE(Covers(*up));
}

// The picture that follows a pinch on the other one knows its zoom as well as the pinched one.
TEST_F(Zoom, BothPicturesZoomBackOutAfterAPinchOnOne) {
  Pinch(Canvas::ReferenceResolution / 2 + Vec2(100, 400), 200, 600);
  ASSERT_GT(down->Owner().scale.x, 1.2f);
  for (PictureArea* area : {up.Get(), down.Get()}) area->ZoomOut();
  Wait(1);
  for (PictureArea* area : {up.Get(), down.Get()}) {
    EXPECT_FLOAT_EQ(area->Owner().scale.x, 1);
    EXPECT_EQ(area->Owner().anchoredPosition, Vec2());
  }
}

TEST_F(Zoom, TheMouseWheelZoomsAboutThePointer) {
  const Vec2 upper = Canvas::ReferenceResolution / 2 + Vec2(100, 400);
  for (int notch = 0; notch < 4; ++notch) {
    // No finger is down, so the pointer's position alone picks the picture.
    Input::Current().Post({.kind = InputEvent::Kind::Wheel, .position = upper, .notches = 1});
    Step();
  }
  Step();
  EXPECT_GT(up->Owner().scale.x, 1.05f);
  EXPECT_FLOAT_EQ(down->Owner().scale.x, up->Owner().scale.x);
  EXPECT_TRUE(Covers(*up));
}

TEST_F(Zoom, APinchBetweenThePicturesStartsNothing) {
  // Both fingers stay in the strip between the places.
  Pinch(Canvas::ReferenceResolution / 2, 200, 600);
  EXPECT_FLOAT_EQ(up->Owner().scale.x, 1);
  EXPECT_FLOAT_EQ(down->Owner().scale.x, 1);
}

TEST_F(Zoom, DraggingCannotShowWhatLiesBeyondAZoomedPicture) {
  up->HandleImageScaleChange(2);
  down->HandleImageScaleChange(2);
  const Vec2 from = Canvas::ReferenceResolution / 2 + Vec2(0, 400);
  Finger(InputEvent::Kind::Down, from);
  // The drag adds up to (1200, -800), while a picture at scale 2 can move only 512 sideways and
  // 350 up or down before its edge shows.
  for (int i = 1; i <= 20; ++i) Finger(InputEvent::Kind::Move, from + Vec2(60.f * i, -40.f * i));
  Finger(InputEvent::Kind::Up, from + Vec2(1200, -800));
  EXPECT_TRUE(Covers(*up));
  EXPECT_TRUE(Covers(*down));
  // Without this, a picture that ignored the drag would pass as well.
  EXPECT_NE(up->Owner().anchoredPosition, Vec2());
}

TEST_F(Zoom, ZoomingInOnACornerStopsAtThePicturesEdge) {
  const Vec2 world = up->ZoomIn({500, 340});
  Wait(1);
  EXPECT_FLOAT_EQ(up->Owner().scale.x, 2);
  // Centring the corner would need an offset of (-1000, -680). At scale 2 the picture overhangs
  // its place by 512 and 350 on each side, so the offset stops there.
  EXPECT_NEAR(up->Owner().anchoredPosition.x, -512, 0.01f);
  EXPECT_NEAR(up->Owner().anchoredPosition.y, -350, 0.01f);
  EXPECT_TRUE(Covers(*up));
  // The hint flies to where the corner stands after the zoom.
  EXPECT_NEAR(Distance(world, up->Owner().LocalToWorld({500, 340})), 0, 0.01f);
  up->ZoomOut();
  Wait(1);
  EXPECT_FLOAT_EQ(up->Owner().scale.x, 1);
  EXPECT_EQ(up->Owner().anchoredPosition, Vec2());
}

// In a Turns level the lower picture is mirrored; it zooms and pans with the upper one all the
// same.
TEST_F(Zoom, TheMirroredPictureZoomsInOnTheSamePlaceAndCoversItsFrame) {
  // Setup gives the picture its resting scale. Zoom multiplies it, and zooming out returns to (-1,
  // 1) rather than to (1, 1).
  down->Setup({-1, 1});
  down->Owner().scale = {-1, 1};
  const Vec2 world = down->ZoomIn({500, 340});
  Wait(1);
  EXPECT_EQ(down->Owner().scale, Vec2(-2, 2));
  EXPECT_TRUE(Covers(*down));
  EXPECT_NEAR(Distance(world, down->Owner().LocalToWorld({500, 340})), 0, 0.01f);
  down->ZoomOut();
  Wait(1);
  EXPECT_EQ(down->Owner().scale, Vec2(-1, 1));
  EXPECT_EQ(down->Owner().anchoredPosition, Vec2());

  const Vec2 lower = Canvas::ReferenceResolution / 2 - Vec2(-200, 400);
  Pinch(lower, 200, 600);
  EXPECT_LT(down->Owner().scale.x, -1.2f);
  // The mirrored picture is the pinched one this time. The other takes over the amount of zoom but
  // keeps its own sign.
  EXPECT_FLOAT_EQ(up->Owner().scale.x, -down->Owner().scale.x);
  EXPECT_TRUE(Covers(*down));
  EXPECT_TRUE(Covers(*up));
}

}  // namespace
}  // namespace mirelune
