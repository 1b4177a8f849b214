// A bare engine on a manual clock, with one canvas and a screen that opens only when drawn.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "support/scratch_folder.h"

namespace mirelune {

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

  ScratchFolder folder;
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen;
  std::optional<Engine> engine;
  Ref<Node> canvas;
};

}  // namespace mirelune
