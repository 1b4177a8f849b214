// The game in a window on the desktop.
#include <fmt/core.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/app.h"
#include "app/options.h"
#include "desktop/link_channel.h"
#include "engine/data/log.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"

namespace {

using namespace mirelune;

constexpr double FrameSeconds = 1.0 / 60;
// While minimised nothing is drawn, and the game looks in this often or when an event comes.
constexpr double MinimisedNap = 0.25;
// How long a launch waits for the copy that holds the data folder to listen, or to let it go.
constexpr auto HandOverPatience = std::chrono::seconds(5);
constexpr auto HandOverRetry = std::chrono::milliseconds(50);
// How long a launch waits for the copy that listens to take its link: one still starting takes it
// once it has started.
constexpr auto TakePatience = std::chrono::seconds(10);

// The data folder is taken before a window opens, so that a refusal does not flash one, and held
// from then on, so that of launches at the same moment exactly one plays. When another copy holds
// it, that copy is given this launch's link (without one, as from a notification, it is only
// brought forward), as a desktop game does, and this launch ends: none is given back. A copy that
// is still starting may not listen yet, and one that is ending lets the folder go without taking
// the link: both are waited for a little.
std::optional<DataFolder> TakeTheFolder(const LaunchOptions& options) {
  for (const auto until = std::chrono::steady_clock::now() + HandOverPatience;;
       std::this_thread::sleep_for(HandOverRetry)) {
    try {
      return std::make_optional<DataFolder>(options.data);
    } catch (const DataFolder::Held& held) {
      switch (LinkChannel::Send(held.path, options.link, TakePatience)) {
        case LinkChannel::Sent::Taken:
          return std::nullopt;
        case LinkChannel::Sent::Dropped:
          throw std::runtime_error(fmt::format(
              "The copy of the game that runs on {} does not take the link {}: it is not one",
              held.path, options.link));
        case LinkChannel::Sent::Unanswered:
          throw std::runtime_error(fmt::format(
              "The copy of the game that runs on {} did not take this launch in time", held.path));
        case LinkChannel::Sent::Unheard:
          break;
      }
      if (std::chrono::steady_clock::now() >= until) throw;
    }
  }
}

int Play(const LaunchOptions& options) {
  const std::optional<DataFolder> folder = TakeTheFolder(options);
  if (!folder) {
    Log("The copy of the game that is already running takes this launch.");
    return 0;
  }
  // Listens from the moment the folder is this copy's, and stops before it lets the folder go.
  std::optional<LinkChannel> links;
  try {
    links.emplace(folder->Path());
  } catch (const std::runtime_error& error) {
    Log("{}: a later launch cannot reach this copy.", error.what());
  }
  SystemClock clock;
  Random random(std::random_device{}());
  const std::unique_ptr<Host> host = App::MakeHost(options);
  // The window opens with the first events pumped, after the app has begun: the home screen's
  // pictures decode while the window and OpenGL come up.
  Screen screen = Screen::Windowed(options.screen);
  App app({.clock = clock,
           .random = random,
           .screen = screen,
           .host = host.get(),
           .options = options,
           .folder = &*folder});

  // The first frame of the home screen is told once, so that the launch can be timed from outside.
  bool homeDrawn = false;
  bool silenced = false;
  for (double next = clock.Monotonic(); !app.WantsToQuit();) {
    const Screen::News news = screen.PumpEvents(app.GetEngine().input);
    if (news.closed) break;
    if (news.lostFocus) app.Save();
    for (const std::string& file : news.droppedFiles) app.DropFile(file);
    for (std::string& link : links ? links->Take() : std::vector<std::string>()) {
      screen.Raise();
      if (!link.empty()) app.OpenLink(std::move(link));
    }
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
