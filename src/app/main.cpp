// The game in a window on the desktop.
#include <chrono>
#include <iostream>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/app.h"
#include "app/options.h"
#include "engine/data/log.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"

namespace {

using namespace mirelune;

constexpr double FrameSeconds = 1.0 / 60;
// While minimised nothing is drawn, and the game looks in this often or when an event comes.
constexpr double MinimisedNap = 0.25;

int Play(const LaunchOptions& options) {
  SystemClock clock;
  Random random(std::random_device{}());
  const std::unique_ptr<Host> host = App::MakeHost(options);
  // The data folder is looked at before a window opens, so that a refusal does not flash one;
  // the app takes it again.
  { const DataFolder looked(options.data); }
  // The window opens with the first events pumped, after the app has begun: the home screen's
  // pictures decode while the window and OpenGL come up.
  Screen screen = Screen::Windowed(options.screen);
  App app({clock, random, screen, host.get(), options});

  // The first frame of the home screen is told once, so that the launch can be timed from outside.
  bool homeDrawn = false;
  bool silenced = false;
  for (double next = clock.Monotonic(); !app.WantsToQuit();) {
    const Screen::News news = screen.PumpEvents(app.GetEngine().input);
    if (news.closed) break;
    if (news.lostFocus) app.Save();
    for (const std::string& file : news.droppedFiles) app.DropFile(file);
    if (news.minimised != silenced) {
      silenced = news.minimised;
      app.GetEngine().audio.Hold(silenced);
    }
    if (news.minimised) {
      app.Frame(false);
      screen.WaitForEvents(MinimisedNap);
      next = clock.Monotonic();
      continue;
    }
    const bool shown = app.Frame(true);
    if (!homeDrawn && Stage::Current().SceneRoot().name == SceneNavigator::Home) {
      homeDrawn = true;
      Log("The home screen is drawn.");
    }
    // Holds to the frame rate; a frame that ran late is not made up for.
    next += FrameSeconds;
    const double now = clock.Monotonic();
    if (next <= now) {
      next = now;
    } else if (shown) {
      std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    } else if (screen.WaitForEvents(next - now)) {
      // Nothing new was shown, and the wait ends as soon as the player does something.
      next = clock.Monotonic();
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Screen::HoldStopSignals();

  try {
    LaunchOptions options;
    CLI::App cli("Mirelune, a find-the-differences mystery in a lakeside town.", "mirelune");
    AddGameOptions(cli, options);
    if (const auto status = ParseCommandLine(cli, argc, argv)) return *status;
    return Play(options);
  } catch (const std::exception& error) {
    std::cerr << "mirelune: " << error.what() << '\n';
    return 1;
  }
}
