// What the program was started with. The app fills it once a run; any folder may read it.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace mirelune {

struct LaunchOptions {
  // Everything the run writes goes here.
  std::string data;
  // The phone's screen that the game sees, in pixels.
  Vec2 screen{1080, 1920};
  // The game server's base address; empty for the one built in.
  std::string server;
  // A JSON file that sets up the stand-in for the phone's host.
  std::string hostConfig;
  // The link that the game was opened with, if any.
  std::string link;
  // The notification that the game was opened from: "hint", "chapter", "clue", or empty.
  std::string notification;

  // The run's options; defaults until the app has set them.
  static LaunchOptions& Current();
};

}  // namespace mirelune
