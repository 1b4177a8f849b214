// A bare engine on a manual clock, with one canvas and a screen that opens only when drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "support/scratch_folder.h"

namespace mirelune {

// Colours agree when each channel is within `tolerance`.
inline testing::AssertionResult SameColor(Color drawn, Color wanted, float tolerance = 0.04f) {
  const float most = std::max(
      {std::abs(drawn.r - wanted.r), std::abs(drawn.g - wanted.g), std::abs(drawn.b - wanted.b)});
  if (most <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "drawn (" << drawn.r << ", " << drawn.g << ", " << drawn.b << "), wanted (" << wanted.r
         << ", " << wanted.g << ", " << wanted.b << ")";
}

class EngineTest : public testing::Test {
 protected:
  static constexpr double FrameSeconds = 1.0 / 60;
  static constexpr float DrawnScale = 0.25f;

  explicit EngineTest(Vec2 pixels = Canvas::ReferenceResolution)
      : screen(Screen::Offscreen(pixels, DrawnScale)) {
    Restart();
  }

  void Restart() {
    engine.reset();
    engine.emplace(Platform{clock, random, screen, folder.Path(), nullptr, true});
    canvas = Stage::Current().SceneRoot().AddChild("Canvas");
    canvas->Add<Canvas>();
  }

  void Step(double seconds = FrameSeconds) {
    clock.Advance(seconds);
    engine->Frame(false);
  }

  void Wait(double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
  }

  // Positions are screen pixels from the lower left.
  void Finger(InputEvent::Kind kind, Vec2 position, int finger = 0) {
    Input::Current().Post({kind, finger, position});
    Step();
  }

  void Tap(Vec2 position) {
    Finger(InputEvent::Kind::Down, position);
    Finger(InputEvent::Kind::Up, position);
  }

  // The screen point of a point on the canvas, whose origin is the screen's middle.
  Vec2 OnScreen(Vec2 canvasPoint) const { return canvasPoint + screen.Pixels() / 2; }

  // Lays out and draws the stage as it stands, and reads the window back.
  Bitmap Shot() {
    LayOutNow(Stage::Current().Root());
    return engine->Capture();
  }

  // The colour drawn at a point of the canvas.
  Color PixelAt(const Bitmap& shot, Vec2 canvasPoint) const {
    const Vec2 at = OnScreen(canvasPoint) * (static_cast<float>(shot.width) / screen.Pixels().x);
    const int x = std::clamp(static_cast<int>(at.x), 0, shot.width - 1);
    const int y = std::clamp(shot.height - 1 - static_cast<int>(at.y), 0, shot.height - 1);
    const std::uint8_t* p = shot.At(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  }

  // A plain block of colour on the canvas.
  Node& Block(Node& parent, Vec2 at, Vec2 size, Color color) {
    Node& node = parent.AddChild("block").Sized(size).At(at);
    node.Add<Image>().color = color;
    return node;
  }

  ScratchFolder folder;
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen;
  std::optional<Engine> engine;
  Ref<Node> canvas;
};

}  // namespace mirelune
