#include <SDL.h>

#include "engine/draw/fonts.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/unicode.h"
#include "engine/tween/tweens.h"
#include "engine/ui/line.h"
#include "engine/ui/particles.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/render_target.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);
constexpr Color White = Color::White();
constexpr Color Background = Color::Black();

// A square picture whose pixels `paint` gives, from the lower left.
Sprite Painted(int side, const std::function<Color(int x, int y)>& paint) {
  Bitmap bitmap = Bitmap::Blank(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Color c = paint(x, side - 1 - y);
      std::uint8_t* p = bitmap.At(x, y);
      for (int i = 0; const float channel : {c.r, c.g, c.b, c.a})
        p[i++] = std::lround(channel * 255);
    }
  }
  return Sprite(std::move(bitmap));
}

class Drawing : public EngineTest {
 protected:
  Image& ImageOf(Node& node) { return *node.Get<Image>(); }
};

TEST_F(Drawing, BlocksShowTheirColourInTheirRectangle) {
  Block(*canvas, {100, 200}, {200, 100}, Red);
  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, 200}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, 280}), Background));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-20, 200}), Background));
}

TEST_F(Drawing, LaterSiblingsAndHigherLayersDrawOnTop) {
  // The dialog's canvas comes first in the tree, yet its layer puts it above the other.
  Node& dialog = Stage::Current().SceneRoot().AddChild("dialog");
  dialog.SetSiblingIndex(0);
  dialog.Add<Canvas>().sortingLayer = SortingLayer::Dialog;
  Block(dialog, {-200, 0}, {200, 200}, Blue);

  Block(*canvas, {-200, 0}, {300, 300}, Red);
  Block(*canvas, {200, 0}, {300, 300}, Red);
  Block(*canvas, {200, 0}, {200, 200}, Green);

  Node& above = canvas->AddChild("above");
  above.Add<Canvas>().sortingOrder = 5;
  Node& below = canvas->AddChild("below");
  below.Add<Canvas>().sortingOrder = -5;
  Block(above, {0, 500}, {200, 200}, Green);
  Block(below, {0, 500}, {300, 300}, Blue);

  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-200, 0}), Blue)) << "the dialog layer";
  EXPECT_TRUE(SameColor(PixelAt(shot, {200, 0}), Green)) << "the later sibling";
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 500}), Green)) << "the higher order";
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 630}), Blue)) << "the lower order still shows beside";
}

TEST_F(Drawing, GreyFadesAndTintsChangeTheLook) {
  const Sprite red = Painted(4, [](int, int) { return Red; });
  Node& grey = canvas->AddChild("grey").Sized({200, 200}).At({-300, 0});
  grey.Add<Image>(red).grey = true;
  Node& faded = Block(*canvas, {0, 0}, {200, 200}, White);
  faded.Add<FadeGroup>().alpha = 0.5f;
  Node& tinted = canvas->AddChild("tinted").Sized({200, 200}).At({300, 0});
  tinted.Add<Image>(Painted(4, [](int, int) { return White; })).color = Green;

  const Bitmap shot = Shot();
  const float luma = 77.f / 256;
  EXPECT_TRUE(SameColor(PixelAt(shot, {-300, 0}), {luma, luma, luma, 1}));
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 0}), {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(SameColor(PixelAt(shot, {300, 0}), Green));
}

TEST_F(Drawing, NineSliceKeepsItsRimAndStretchesItsMiddle) {
  // Corners red, edges green, the middle blue, in a picture of 120 with a rim of 40.
  const Sprite frame = Painted(120, [](int x, int y) {
    const int edges = (x < 40 || x >= 80) + (y < 40 || y >= 80);
    return edges == 2 ? Red : edges == 1 ? Green : Blue;
  });
  Sprite sliced = frame;
  sliced.border = 40;
  canvas->AddChild("sliced").Sized({600, 600}).At({0, 0}).Add<Image>(sliced);
  // A frame without its middle leaves what lies behind it in sight.
  canvas->AddChild("rim").Sized({300, 300}).At({0, -600}).Add<Image>(sliced).fillCenter = false;

  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-280, 280}), Red)) << "a corner keeps its size";
  EXPECT_TRUE(SameColor(PixelAt(shot, {-200, 200}), Blue)) << "stretched, this would be a corner";
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 280}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-280, 0}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 0}), Blue));
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, -600}), Background)) << "the rim's middle is left out";
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, -470}), Green)) << "its rim is drawn";
}

TEST_F(Drawing, FillsShowTheirShare) {
  Image& bar = ImageOf(Block(*canvas, {0, 500}, {400, 100}, Red));
  bar.fill = Image::Fill::Horizontal;
  bar.fillAmount = 0.25f;
  Image& dial = ImageOf(Block(*canvas, {0, -300}, {400, 400}, Green));
  dial.fill = Image::Fill::Radial;
  dial.fillAmount = 0.25f;  // Clockwise from the top: the upper right quarter.

  Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-180, 500}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-80, 500}), Background));
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, -200}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-100, -200}), Background));
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, -400}), Background));

  dial.fillAmount = 0.6f;
  shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {100, -400}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-50, -450}), Green)) << "just past half";
  EXPECT_TRUE(SameColor(PixelAt(shot, {-100, -200}), Background));
}

TEST_F(Drawing, MasksShowTheirChildrenOnlyWithinThem) {
  Node& box = canvas->AddChild("box").Sized({200, 200}).At({-250, 0});
  box.Add<RectMask>();
  Block(box, {0, 0}, {600, 600}, Red);

  // A disc of 200 across cuts a square of green.
  Node& round = canvas->AddChild("round").Sized({200, 200}).At({250, 0});
  round.Add<Image>(Painted(64, [](int x, int y) {
    return Distance(Vec2(x + 0.5f, y + 0.5f), Vec2(32, 32)) < 32 ? White : Color::Clear();
  }));
  round.Add<ShapeMask>();
  Block(round, {0, 0}, {400, 400}, Green);
  Block(*canvas, {250, 300}, {100, 100}, Blue);  // After the mask: drawn as ever.

  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-250, 0}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-250, 150}), Background));
  EXPECT_TRUE(SameColor(PixelAt(shot, {250, 0}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {250 + 85, 85}), Background)) << "the disc's corner";
  EXPECT_TRUE(SameColor(PixelAt(shot, {250 + 50, 50}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {250, 300}), Blue));
}

TEST_F(Drawing, RawImagesShowThePartAsked) {
  Bitmap halves = Bitmap::Blank(2, 1);
  for (int c : {0, 3}) halves.At(0, 0)[c] = 255;  // Red, then green.
  for (int c : {1, 3}) halves.At(1, 0)[c] = 255;
  RawImage& picture = canvas->AddChild("picture").Sized({400, 200}).Add<RawImage>();
  picture.SetPixels(std::move(halves));
  Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-180, 0}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {180, 0}), Green));

  picture.shownPart = {{0.75f, 0}, {1, 1}};
  shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-180, 0}), Green));
}

TEST_F(Drawing, LinesAndParticlesDrawWhereTheyAre) {
  Line& line = canvas->AddChild("line").Add<Line>();
  line.points = {{-400, 300}, {0, 300}, {0, 600}};
  line.width = 20;
  line.color = Red;

  Line& faint = canvas->AddChild("faint").Add<Line>();
  faint.points = {{200, 0}, {400, 0}, {400, 200}};
  faint.width = 40;
  faint.color = White.WithAlpha(0.5f);

  Particles& sparks = canvas->AddChild("sparks").At({0, -400}).Add<Particles>();
  sparks.burst = 30;
  sparks.rate = 0;
  sparks.speed = {0, 0};
  sparks.size = {40, 40};
  sparks.endColor = White;
  sparks.color = Green;
  Step();
  EXPECT_EQ(sparks.Count(), 30);

  const Bitmap shot = Shot();
  EXPECT_TRUE(SameColor(PixelAt(shot, {-200, 300}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, 450}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-200, 340}), Background));
  for (const Vec2 point :
       {Vec2(300, 0), Vec2(400, 0), Vec2(410, -10), Vec2(400, 100), Vec2(190, 0)}) {
    EXPECT_TRUE(SameColor(PixelAt(shot, point), {0.5f, 0.5f, 0.5f, 1}))
        << "drawn once at " << point.x << ", " << point.y;
  }
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, -400}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {0, -300}), Background));

  Wait(1.1);
  EXPECT_EQ(sparks.Count(), 0);
  EXPECT_FALSE(sparks.IsBusy());
}

TEST_F(Drawing, APictureOfOneNodeLeavesTheRestOut) {
  Block(*canvas, {0, 0}, {1080, 1920}, Blue);
  Node& card = Block(*canvas, {5000, 0}, {200, 100}, Red);  // Far off the screen.
  Block(card, {50, 0}, {100, 100}, Green);
  card.Add<FadeGroup>();
  canvas->Add<FadeGroup>().alpha = 0;  // What is above the node has no say.

  const Bitmap picture = DrawToBitmap(card, 40, 20);
  ASSERT_EQ(picture.width, 40);
  ASSERT_EQ(picture.height, 20);
  const auto at = [&](int x, int y) {
    return Color{picture.At(x, y)[0] / 255.f, picture.At(x, y)[1] / 255.f,
                 picture.At(x, y)[2] / 255.f, 1};
  };
  EXPECT_TRUE(SameColor(at(5, 10), Red));
  EXPECT_TRUE(SameColor(at(35, 10), Green));
  EXPECT_EQ(picture.At(5, 10)[3], 255);

  Node& empty = canvas->AddChild("empty").Sized({100, 100});
  EXPECT_EQ(DrawToBitmap(empty, 8, 8).At(4, 4)[3], 0) << "nothing drawn stays transparent";
}

// Frames that start the same way are partly copied from the last; whatever changes shows.
TEST_F(Drawing, EveryFrameShowsWhatChangedUnderWhatMoves) {
  Block(*canvas, {0, 0}, {1080, 1920}, Blue);
  Node& spot = Block(*canvas, {-300, 600}, {200, 200}, Red);
  Node& picture = canvas->AddChild("picture").Sized({200, 200}).At({300, 600});
  const Sprite red = Painted(4, [](int, int) { return Red; });
  picture.Add<Image>(red);
  Node& mover = Block(*canvas, {0, -600}, {100, 100}, Green);

  const auto frames = [&](int count) {
    Bitmap shot;
    for (int i = 0; i < count; ++i) {
      mover.At(mover.anchoredPosition + Vec2(20, 0));
      shot = Shot();
    }
    return shot;
  };
  Bitmap shot = frames(4);
  EXPECT_TRUE(SameColor(PixelAt(shot, {-300, 600}), Red));
  EXPECT_TRUE(SameColor(PixelAt(shot, {80, -600}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {-40, -600}), Blue)) << "where the mover was";

  spot.Get<Image>()->color = White;
  EXPECT_TRUE(SameColor(PixelAt(frames(1), {-300, 600}), White)) << "a new colour";
  EXPECT_TRUE(SameColor(PixelAt(frames(3), {-300, 600}), White));

  Bitmap& pixels = red.texture->Edit();
  for (std::size_t i = 0; i < pixels.pixels.size(); i += 4)
    pixels.pixels[i] = 0, pixels.pixels[i + 1] = 255;
  EXPECT_TRUE(SameColor(PixelAt(frames(1), {300, 600}), Green)) << "a picture drawn anew";

  const Bitmap aside = DrawToBitmap(spot, 8, 8);
  EXPECT_TRUE(SameColor(
      Color{aside.At(4, 4)[0] / 255.f, aside.At(4, 4)[1] / 255.f, aside.At(4, 4)[2] / 255.f, 1},
      White));
  spot.SetActive(false);
  shot = frames(2);
  EXPECT_TRUE(SameColor(PixelAt(shot, {-300, 600}), Blue)) << "a hidden node";
  EXPECT_TRUE(SameColor(PixelAt(shot, {300, 600}), Green));
  EXPECT_TRUE(SameColor(PixelAt(shot, {180, -600}), Green));
}

// A frame that would show what the screen shows already is not presented; whatever changes, and
// a window that has lost its picture, is shown on the next frame.
TEST_F(Drawing, OnlyAFrameThatChangedIsShown) {
  Block(*canvas, {0, 0}, {1080, 1920}, Blue);
  Node& mover = Block(*canvas, {0, -600}, {100, 100}, Green);
  Text& label = canvas->AddChild("label").Sized({600, 200}).At({0, 400}).Add<Text>("STILL", 80);
  Image& frame = canvas->AddChild("video")
                     .Sized({200, 200})
                     .At({300, 0})
                     .Add<Image>(Painted(8, [](int x, int) { return x < 4 ? Red : Green; }));
  Node& dialog = canvas->AddChild("dialog");
  dialog.Add<FadeGroup>();
  Block(dialog, {0, 200}, {300, 100}, White);
  const auto windowEvent = [&](SDL_WindowEventID id) {
    return [&, id] {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.event = id;
      SDL_PushEvent(&event);
      screen.PumpEvents(engine->input);
    };
  };
  const auto shows = [&] {
    clock.Advance(FrameSeconds);
    return engine->Frame(true);
  };
  EXPECT_TRUE(shows()) << "the first frame";
  EXPECT_FALSE(shows());
  EXPECT_FALSE(shows());

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a move",
       [&] {
         mover.At({20, -600});
       }},
      {"a colour", [&] { mover.Get<Image>()->color = Red; }},
      {"a text", [&] { label.text = "MOVED"; }},
      {"a hidden node", [&] { mover.SetActive(false); }},
      {"a window that has lost its picture", [] { Renderer::Current().Invalidate(); }},
      {"a video's next frame, drawn over the last one's pixels",
       [&] {
         for (Uint8& byte : frame.sprite.texture->Edit().pixels) byte = 255 - byte;
       }},
      {"a dialog's fade", [&] { dialog.Get<FadeGroup>()->alpha = 0.5f; }},
      {"a window uncovered", windowEvent(SDL_WINDOWEVENT_EXPOSED)},
      {"a window shown", windowEvent(SDL_WINDOWEVENT_SHOWN)},
      {"a window restored", windowEvent(SDL_WINDOWEVENT_RESTORED)},
      {"a window resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)},
  };
  for (const auto& [what, make] : changes) {
    make();
    EXPECT_TRUE(shows()) << what;
    EXPECT_FALSE(shows()) << "after " << what;
  }

  const Ref<Tween> slide = DoAnchorPosX(label.Owner(), 200, 0.1f);
  for (int frame = 0; slide && frame < 10; ++frame) EXPECT_TRUE(shows()) << "frame " << frame;
  EXPECT_FALSE(slide) << "the tween has ended";
  EXPECT_FALSE(shows()) << "after the tween";
}

// While something moves by less than can be seen, the screen keeps the frame it shows; the change
// is measured against that frame, so that it is shown once it adds up, and where the movement
// stops, the frame it stops on is shown as it is.
TEST_F(Drawing, AMovementTooSmallToSeeIsShownOnceItAddsUp) {
  Block(*canvas, {0, 0}, {1080, 1920}, Blue);
  Node& mover = Block(*canvas, {0, -600}, {100, 100}, Green);
  Image& glow = *Block(*canvas, {0, 600}, {100, 100}, Red).Get<Image>();
  glow.color.a = 0.5f;
  const float windowPixel = static_cast<float>(screen.Pixels().x) / Shot().width;
  const auto shows = [&] {
    clock.Advance(FrameSeconds);
    return engine->Frame(true);
  };
  const auto nudge = [&](float windowPixels) {
    mover.At(mover.anchoredPosition + Vec2(windowPixels * windowPixel, 0));
  };
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());

  const std::pair<const char*, std::function<bool()>> steps[] = {
      {"a tenth of a pixel", [&] { return nudge(0.1f), shows(); }},
      {"two tenths, from the frame shown", [&] { return nudge(0.1f), shows(); }},
      {"three tenths", [&] { return nudge(0.1f), shows(); }},
      {"nothing moves", shows},
      {"a tenth again", [&] { return nudge(0.1f), shows(); }},
      {"it rests there", shows},
      {"and stays", shows},
      {"a colour a step away", [&] { return glow.color.a = 0.5f + 1 / 255.f, shows(); }},
      {"two steps from the frame shown", [&] { return glow.color.a = 0.5f + 2 / 255.f, shows(); }},
      {"and stays", shows},
  };
  const bool shown[] = {false, false, true, false, false, true, false, false, true, false};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(steps[i].second(), shown[i]) << steps[i].first;
  }
}

// Where the window keeps its picture, a frame draws again only where it changed, and looks to the
// pixel as if it had been drawn whole.
TEST_F(Drawing, AFrameDrawnInPartLooksAsOneDrawnWhole) {
  // An opaque sky under everything, shown in the second round: the frames then start the same way,
  // and that start is kept and copied in.
  Node& sky = canvas->AddChild("sky").Sized({1080, 1920});
  sky.Add<Image>(Painted(16, [](int x, int y) { return Color{0.2f, x / 16.f, y / 16.f, 1}; }));
  // Short of the screen's foot, so that what changes there is covered by nothing opaque.
  canvas->AddChild("backdrop").Sized({1080, 1600}).Add<Image>(Painted(16, [](int x, int y) {
    return Color{x / 16.f, y / 16.f, 0.5f, 1};
  }));
  Node& pulse = Block(*canvas, {300, 700}, {150, 150}, Green);
  Node& round = canvas->AddChild("round").Sized({400, 400}).At({-200, 0});
  round.Add<Image>(Painted(64, [](int x, int y) {
    return Distance(Vec2(x + 0.5f, y + 0.5f), Vec2(32, 32)) < 32 ? White : Color::Clear();
  }));
  round.Add<ShapeMask>();
  Node& inside = Block(round, {0, 0}, {300, 300}, Red);
  inside.Turned(30);
  Node& corner = Block(*canvas, {-400, -800}, {80, 80}, White);
  // A veil over most of the screen, yet not all of it, which now and then brightens.
  Image& veil = *Block(*canvas, {0, 100}, {1080, 1200}, {1, 1, 1, 0.1f}).Get<Image>();
  // A rim about the whole screen, clear within, which fades in and out as a warning does: it
  // changes the window along its four edges alone.
  Image& rim =
      canvas->AddChild("rim").Sized({1080, 1920}).Add<Image>(Painted(256, [](int x, int y) {
        return std::min({x, y, 255 - x, 255 - y}) < 8 ? Red : Color::Clear();
      }));
  Block(*canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});  // A shade over everything.
  canvas->AddChild("title").Sized({800, 200}).At({0, 600}).Add<Text>("PAUSED", 100);
  Block(*canvas, {0, -300}, {500, 300}, White);
  std::vector<Node*> sparks;
  sparks.reserve(6);
  for (int i = 0; i < 6; ++i) {
    sparks.push_back(&Block(*canvas, {-450 + 180.f * static_cast<float>(i), 880}, {20, 20}, Blue));
  }

  // Each round under the sky or not, and with the masked round shown or not: each part drawn
  // again opens a layer of the window's size for the mask, so without it a change over most of the
  // window is drawn in part as well.
  for (const auto& [kept, masked] :
       {std::pair(false, true), std::pair(true, true), std::pair(true, false)}) {
    SCOPED_TRACE(std::string(kept ? "over a kept start" : "with nothing kept") +
                 (masked ? ", masked" : ", without a mask"));
    sky.SetActive(kept);
    round.SetActive(masked);
    for (int frame = 0; frame < 8; ++frame) {
      pulse.Scaled(1 + 0.04f * static_cast<float>(frame % 4));
      inside.At({-60 + 15.5f * static_cast<float>(frame), 0});
      if (frame % 3 == 2) corner.At(corner.anchoredPosition + Vec2(0, 7.3f));
      const Bitmap drawn = Shot();
      Renderer::Current().Invalidate();
      const Bitmap whole = Shot();
      ASSERT_EQ(drawn.pixels, whole.pixels) << "frame " << frame;
    }
    // The rim fades while spots within it move, first a few, then more than are drawn again
    // apart, which are joined; and now and then the veil over most of the screen changes too.
    const std::vector<float> alphas{0.3f, 0.5f, 0.9f, 0.f,  1.f,  0.4f,
                                    0.7f, 0.2f, 0.6f, 0.8f, 0.35f};
    for (std::size_t frame = 0; frame < alphas.size(); ++frame) {
      rim.color.a = alphas[frame];
      if (frame % 4 == 1) veil.color.a = 0.05f * static_cast<float>(frame);
      if (frame > 4) {
        pulse.Scaled(1 + 0.05f * static_cast<float>(frame % 3));
        inside.At({-60 + 9.5f * static_cast<float>(frame), 0});
        corner.At(corner.anchoredPosition + Vec2(3.4f, 0));
      }
      for (std::size_t i = 0; i < (frame > 7 ? sparks.size() : 0); ++i) {
        sparks[i]->At(sparks[i]->anchoredPosition + Vec2(0, -5.5f));
      }
      const Bitmap drawn = Shot();
      Renderer::Current().Invalidate();
      ASSERT_EQ(drawn.pixels, Shot().pixels) << "frame " << frame << " of the rim's fading";
    }
  }
}

// What an opaque layer over the whole screen hides is not drawn; a layer that lets anything
// through hides nothing.
TEST_F(Drawing, OnlyWhatIsWhollyCoveredIsHidden) {
  // Pictures of their own, each drawn in a batch of its own.
  const auto layer = [&](Vec2 size, Color color) -> Image& {
    return canvas->AddChild("layer").Sized(size).Add<Image>(
        Painted(4, [color](int, int) { return color; }));
  };
  Block(*canvas, {-440, 860}, {200, 200}, Red);  // In the upper left corner.
  Image& diamond = layer({1500, 1500}, Blue);
  diamond.Owner().Turned(45);  // Its box covers the screen; it leaves the corners free.
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {-440, 860}), Red)) << "beside a turned layer";
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {0, 0}), Blue));

  Image& veil = layer({1080, 1920}, White);
  veil.color.a = 0.5f;
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {-440, 860}), {1, 0.5f, 0.5f, 1})) << "under a veil";
  veil.color.a = 1;
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {-440, 860}), White));
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {0, 0}), White));

  layer({200, 200}, Green).Owner().At({-440, 860});  // Over the layer.
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {-440, 860}), Green));
  veil.Owner().Sized({1080, 1900});
  EXPECT_TRUE(SameColor(PixelAt(Shot(), {0, 955}), Blue)) << "a layer a little short";

  // Within a mask as large as the screen, a layer over all of it hides nothing outside the mask.
  Node& round = canvas->AddChild("round").Sized({1080, 1920});
  round.Add<Image>(Painted(64, [](int x, int y) {
    return Distance(Vec2(x + 0.5f, y + 0.5f), Vec2(32, 32)) < 32 ? White : Color::Clear();
  }));
  round.Add<ShapeMask>();
  Block(round, {0, 0}, {3000, 3000}, Red);
  const Bitmap masked = Shot();
  EXPECT_TRUE(SameColor(PixelAt(masked, {0, -500}), Red)) << "inside the mask";
  EXPECT_TRUE(SameColor(PixelAt(masked, {-500, -900}), White)) << "beside the mask";
}

// How much ink lies in each third of the row at a height of the canvas, from the left.
std::array<int, 3> InkByThird(const Bitmap& shot, float canvasY) {
  const float scale = static_cast<float>(shot.width) / Canvas::ReferenceResolution.x;
  const int row = shot.height - 1 - static_cast<int>((canvasY + 960) * scale);
  std::array<int, 3> ink{};
  for (int x = 0; x < shot.width; ++x) {
    if (shot.At(x, row)[0] > 128) ++ink[std::min(2, 3 * x / shot.width)];
  }
  return ink;
}

TEST_F(Drawing, TextStandsWhereItsAlignmentPutsIt) {
  Text& text = canvas->AddChild("text").Sized({1080, 200}).Add<Text>("IIII", 120);
  // A line starts at the left, or at the right when its first strong letter reads right to left.
  const std::tuple<std::string, Vec2, int> cases[] = {
      {"IIII", anchor::Left, 0},
      {"IIII", anchor::Center, 1},
      {"IIII", anchor::Right, 2},
      {"\u05D3\u05D5\u05D3", anchor::Left, 2},
      {"\u05D3\u05D5\u05D3", anchor::Right, 0},
      {"1 \u05D3\u05D5", anchor::Left, 2},
  };
  for (const auto& [shown, alignment, third] : cases) {
    text.text = shown;
    text.alignment = alignment;
    const std::array<int, 3> ink = InkByThird(Shot(), 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ink[i] > 0, i == third)
          << shown << ": third " << i << " of alignment " << alignment.x;
    }
  }
  text.text = "IIII";

  text.alignment = anchor::Top;
  text.Owner().Sized({1080, 800});
  const Bitmap shot = Shot();
  EXPECT_GT(InkByThird(shot, 330)[1], 0) << "near the top of its box";
  EXPECT_EQ(InkByThird(shot, 0)[1], 0) << "not in its middle";
}

TEST_F(Drawing, TextWrapsShrinksToFitAndWearsItsOutline) {
  Text& text = canvas->AddChild("text").Sized({500, 400}).Add<Text>("WIDE WORDS", 100);
  text.outline = 8;
  text.outlineColor = Red;
  Step();
  EXPECT_EQ(text.ShownSize(), 100) << "two lines of 120 fit in 400";
  const Bitmap shot = Shot();
  const int above = InkByThird(shot, 60)[1], below = InkByThird(shot, -60)[1];
  EXPECT_GT(above, 0);
  EXPECT_GT(below, 0);
  int outline = 0;
  for (std::size_t i = 0; i < shot.pixels.size(); i += 4) {
    outline += shot.pixels[i] > 200 && shot.pixels[i + 1] < 60;
  }
  EXPECT_GT(outline, 50) << "red about the white letters";

  text.Owner().Sized({500, 100});
  EXPECT_LT(text.ShownSize(), 100) << "shrunk until it fits";
  text.fits = false;
  EXPECT_EQ(text.ShownSize(), 100);
  text.wraps = false;
  text.Owner().Sized({300, 130});
  text.fits = true;
  EXPECT_LT(text.ShownSize(), 100) << "one line, shrunk to the width no more than the height";
}

TEST_F(Drawing, TextKnowsTheBoxItsLinesTakeAndWhatSticksOut) {
  Text& text = canvas->AddChild("text").Sized({500, 400}).Add<Text>("WIDE WORDS", 100);
  text.alignment = anchor::TopLeft;
  const auto within = [&](const Rect& box) {
    const Rect room = text.Owner().LocalRect();
    return box.min.x >= room.min.x - 0.01f && box.min.y >= room.min.y - 0.01f &&
           box.max.x <= room.max.x + 0.01f && box.max.y <= room.max.y + 0.01f;
  };
  Rect box = text.Extent();
  const Rect room = text.Owner().LocalRect();
  EXPECT_NEAR(box.Height(), 240, 0.01) << "two lines of 120";
  EXPECT_NEAR(box.min.x, room.min.x, 0.01);
  EXPECT_NEAR(box.max.y, room.max.y, 0.01);
  EXPECT_LT(box.Width(), 500);
  EXPECT_TRUE(within(box));

  text.fits = false;
  text.Owner().Sized({500, 100});
  EXPECT_NEAR(text.Extent().Height(), 240, 0.01) << "below the box";
  text.wraps = false;
  text.Owner().Sized({300, 300});
  box = text.Extent();
  EXPECT_GT(box.Width(), 300) << "out to the right";
  EXPECT_FALSE(within(box));
  text.text = "";
  EXPECT_EQ(text.Extent().Width(), 0);
}

// Lines start only where the script lets a line start: between any two ideographs, at Thai word
// boundaries, and never within an emoji sequence or between a letter and its marks, even when a
// word longer than the line must be cut.
TEST_F(Drawing, LinesBreakWhereTheScriptAllows) {
  struct Case {
    std::string_view what;
    std::string text;
    float room;                        // Font sizes.
    std::vector<std::size_t> allowed;  // Where lines may start, as code points.
    bool cutsWords = false;
  };
  const Case cases[] = {
      {"ideographs", "王小明山田花子", 3.5f, {0, 3, 6}},
      {"Thai words", "สวัสดีครับผมชื่อสมชาย", 4.f, {0, 6, 10, 12, 16, 18}},
      {"emoji families",
       "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F468\u200D\U0001F469"
       "\u200D\U0001F467\u200D\U0001F466\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
       "\U0001F466",
       1.5f,
       {0, 7, 14}},
      {"letters with marks", "e\u0301e\u0301e\u0301e\u0301", 1.2f, {0, 2, 4, 6}, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    const TextLayout layout(TextLayout::Readable(one.text));
    const std::vector<TextLayout::Line> lines = layout.Wrap(one.room, true);
    EXPECT_GT(lines.size(), 1u);
    for (const TextLayout::Line& line : lines) {
      EXPECT_NE(std::ranges::find(one.allowed, line.begin), one.allowed.end()) << line.begin;
      EXPECT_LE(line.width, one.room) << "from " << line.begin;
      if (line.end < layout.Text().size()) {
        EXPECT_EQ(line.cutsWord, one.cutsWords) << line.begin;
      }
    }
  }
}

TEST_F(Drawing, UnchangedTextIsNotLaidOutAgain) {
  Text& text = canvas->AddChild("text").Sized({500, 200}).Add<Text>("Once", 60);
  Shot();
  Shot();
  EXPECT_EQ(text.Shapings(), 1);
  text.text = "Twice";
  Shot();
  text.Owner().Sized({400, 200});
  Shot();
  EXPECT_EQ(text.Shapings(), 3);
  text.Owner().At({0, 5000});  // Off the screen: not drawn, so not laid out either.
  text.text = "Thrice";
  Shot();
  EXPECT_EQ(text.Shapings(), 3);
}

TEST_F(Drawing, WhatIsClippedAwayIsNeitherLaidOutNorDrawn) {
  struct Counter : Graphic {
    int* draws = nullptr;
    int* layouts = nullptr;
    void Draw(const Brush&) const override { ++*draws; }
    void OnLayout() override { ++*layouts; }
  };
  // A list of two cells in a view of 400: the first, 2000 high, fills the view; the second lies
  // wholly below it.
  Node& list = canvas->AddChild("list").Sized({400, 400});
  list.Add<RectMask>();
  list.Add<VerticalLayout>();
  int draws[2] = {}, layouts[2] = {};
  for (int i = 0; i < 2; ++i) {
    Node& cell = list.AddChild("cell").Sized({400, i == 0 ? 2000 : 100});
    Counter& counter = cell.AddChild("inner").Sized({10, 10}).Add<Counter>();
    counter.draws = &draws[i];
    counter.layouts = &layouts[i];
  }
  Step();  // The first layout places the cells.
  const int placed[2] = {layouts[0], layouts[1]};
  Step();
  Shot();
  EXPECT_EQ(draws[0], 1);
  EXPECT_GT(layouts[0], placed[0]);
  EXPECT_EQ(draws[1], 0);
  EXPECT_EQ(layouts[1], placed[1]) << "not laid out again";
}

TEST_F(Drawing, ALineTooWideEndsInAnEllipsisWhereItFits) {
  Text& text = canvas->AddChild("text").Sized({600, 140}).Add<Text>("", 100);
  text.wraps = false;
  text.fits = false;
  text.alignment = anchor::Left;
  // The longest start of the line that fits with the ellipsis after it, drawn as it stands.
  const auto cutByHand = [&](const std::string& line) {
    std::string start = line;
    for (; !start.empty(); start.pop_back()) {
      text.text = start + "\u2026";
      if (text.Extent().Width() <= 600) break;
    }
    return Shot();
  };
  for (const std::string line : {"WWWWWWWWWWWW", "Wren Abernathy-Llewellyn"}) {
    SCOPED_TRACE(line);
    const Bitmap expected = cutByHand(line);
    text.text = line;
    text.ellipsis = true;
    const Bitmap cut = Shot();
    EXPECT_EQ(cut.pixels, expected.pixels);
    EXPECT_LE(text.Extent().Width(), 600);
    text.ellipsis = false;
  }
  // A line that fits is left whole.
  text.text = "Wren";
  const Bitmap whole = Shot();
  text.ellipsis = true;
  EXPECT_EQ(Shot().pixels, whole.pixels);
}

TEST_F(Drawing, InvalidLettersShowAsMarks) {
  Text& text = canvas->AddChild("text").Sized({1080, 200}).Add<Text>("\xff\xfe", 120);
  EXPECT_GT(InkByThird(Shot(), 0)[1], 0);
  text.text = "  ";
  EXPECT_EQ(InkByThird(Shot(), 0)[1], 0);
}

TEST_F(Drawing, ControlsThatOtherProgramsLeaveInANameShowAsNothing) {
  Text& text = canvas->AddChild("text").Sized({1080, 200}).Add<Text>("\u0085\u0091\x7F\u009F", 120);
  EXPECT_EQ(InkByThird(Shot(), 0)[1], 0);
  EXPECT_EQ(text.Extent().Width(), 0);
}

// A letter's pixels as they stand on its picture, within its region.
std::vector<std::uint8_t> PixelsOf(const Sprite& sprite) {
  const Bitmap& page = sprite.texture->Pixels();
  const Rect& region = sprite.region;
  std::vector<std::uint8_t> pixels;
  for (int y = page.height - static_cast<int>(region.max.y);
       y < page.height - static_cast<int>(region.min.y); ++y) {
    const std::uint8_t* row = page.At(static_cast<int>(region.min.x), y);
    pixels.insert(pixels.end(), row, row + Bitmap::Channels * static_cast<int>(region.Width()));
  }
  return pixels;
}

// The letter in the game's own face.
const Fonts::Glyph& DrawLetter(Fonts& fonts, char32_t letter, int pixels, int outline) {
  const std::u32string one(1, letter);
  const Fonts::Placed placed = fonts.Shape(one, 0, 1, Fonts::Main, Tag("Latn"), false).front();
  return fonts.Draw(placed.face, placed.index, pixels, outline);
}

// The letters of a text, at every size and outline, share a picture, so that a text draws in one
// batch; a full picture gives way to a new one, and no letter placed before loses its pixels.
TEST_F(Drawing, LettersShareAPictureAndKeepTheirPixelsAsMoreAreAdded) {
  Fonts& fonts = PerRun<Fonts>();
  const Sprite first = DrawLetter(fonts, U'A', 61, 0).sprite;
  for (const auto& [letter, pixels, outline] :
       {std::tuple{U'B', 61, 0}, {U'A', 61, 3}, {U'\u00e9', 33, 0}}) {
    EXPECT_EQ(DrawLetter(fonts, letter, pixels, outline).sprite.texture.get(), first.texture.get())
        << static_cast<int>(letter) << " at " << pixels;
  }

  std::vector<std::pair<Sprite, std::vector<std::uint8_t>>> placed;
  for (int pixels = 20; placed.empty() || placed.back().first.texture == first.texture;
       pixels += 7) {
    ASSERT_LT(pixels, 512) << "a second picture is opened";
    for (const char32_t letter : std::u32string_view(U"QgW\u00c5j")) {
      const Sprite sprite = DrawLetter(fonts, letter, pixels, pixels % 3).sprite;
      placed.emplace_back(sprite, PixelsOf(sprite));
    }
  }
  int inked = 0;
  for (const auto& [sprite, pixels] : placed) {
    EXPECT_EQ(PixelsOf(sprite), pixels) << "a letter overdrawn by a later one";
    inked += std::ranges::any_of(pixels, [](std::uint8_t byte) { return byte > 128; });
  }
  EXPECT_EQ(inked, static_cast<int>(placed.size()));
}

// A letter added to a picture that is on the graphics card already is sent there too, in colour
// and in grey, while the letters drawn before stay as they were.
TEST_F(Drawing, LettersAddedAfterAPictureIsDrawnShowToo) {
  Text& text = canvas->AddChild("text").Sized({1080, 200}).Add<Text>("I", 117);
  text.alignment = anchor::Left;
  Text& grey = canvas->AddChild("grey").Sized({1080, 200}).At({0, 400}).Add<Text>("I", 117);
  grey.alignment = anchor::Left;
  grey.grey = true;
  std::array<int, 3> ink = InkByThird(Shot(), 0);
  ASSERT_GT(ink[0], 0);
  ASSERT_EQ(ink[2], 0);
  text.text = grey.text = "I\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416";
  const Bitmap shot = Shot();
  for (const float row : {0.f, 400.f}) {
    ink = InkByThird(shot, row);
    EXPECT_GT(ink[0], 0) << row;
    EXPECT_GT(ink[2], 0) << "the new letters, at " << row;
  }
}

}  // namespace
}  // namespace mirelune
