// One run of the engine. It owns all that lives for the run, and every `Current()` leads here.
#pragma once

#include "engine/core/services.h"
#include "engine/core/tasks.h"
#include "engine/core/workers.h"
#include "engine/device.h"
#include "engine/draw/content.h"
#include "engine/platform/clock.h"
#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace mirelune {

// All that a run is given; each must outlive it.
struct Platform {
  const Clock& clock;
  Random& random;
  Screen& screen;
  std::string dataFolder;
  Host* host = nullptr;
  // A scripted run is silent, and waits for its workers so that it can be repeated exactly.
  bool scripted = false;
  // Where the baked content lies; empty for the content beside the program.
  std::string contentFolder;
};

class Engine {
 public:
  explicit Engine(Platform platform);
  ~Engine();

  static Engine& Current();

  // Gives whether a new picture was shown: none is when the frame drew what the screen shows.
  bool Frame(bool draw);
  // Draws the stage as it stands, without stepping.
  Bitmap Capture();
  // Whether a load, a message or a transfer of the run's HTTP client is under way.
  bool Busy() const;

  const Platform platform;
  Prefs prefs;
  Audio audio;
  Time time;
  Camera camera;
  Content content;
  Templates templates;
  Scenes scenes;
  HostMessages messages;
  Input input;
  Stage stage;
  Tasks tasks;
  Tweens tweens;
  Workers workers;
  Services services;
  bool wantsToQuit = false;
  int vibrations = 0;

 private:
  Renderer& Draw();

  double lastFrameAt;
};

}  // namespace mirelune
