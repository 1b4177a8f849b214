// One run of the game: it holds the data folder, makes the engine, wires every folder's pieces
// together and opens the first scene. Destroying it and making another is a restart.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_folder.h"
#include "engine/engine.h"
#include "engine/platform/launch_options.h"

namespace mirelune {

class App {
 public:
  struct Given {
    const Clock& clock;
    Random& random;
    Screen& screen;
    // None runs the game without a host, as on a device that has none.
    Host* host = nullptr;
    LaunchOptions options;
    // Silent, and repeatable frame by frame.
    bool scripted = false;
    // Where the baked content lies; empty for the content beside the program.
    std::string contentFolder;
    // The data folder that the launch already holds, and holds for longer than the app lives; none
    // for the app to take `options.data` itself.
    const DataFolder* folder = nullptr;
  };

  // Throws std::runtime_error, with a line fit to show the player, when the data folder cannot be
  // written or another copy holds it.
  explicit App(Given given);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The stand-in for the phone's host that the options ask for.
  static std::unique_ptr<Host> MakeHost(const LaunchOptions& options);

  Engine& GetEngine() { return engine; }
  // Gives whether a new picture was shown.
  bool Frame(bool draw);
  bool WantsToQuit() const { return engine.wantsToQuit; }
  // Writes the settings, as a phone game does when it leaves the screen.
  void Save();
  // A file dropped on the window, which answers an open photo picker.
  void DropFile(const std::string& path);
  // A link from a later launch: the host hands it on once the start bridge listens for links, so
  // that one that comes while the game is still starting is not lost.
  void OpenLink(std::string url);

 private:
  std::optional<DataFolder> ownFolder;
  const DataFolder& folder;
  Engine engine;
  std::vector<std::string> waitingLinks;
};

}  // namespace mirelune
