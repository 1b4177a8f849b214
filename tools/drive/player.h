// Plays the whole game without a display, on a manual clock, through the real input queue: what
// journeys and the driver use. Positions are screen pixels from the top left, as a player sees
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/data/json.h"

namespace mirelune {

class Player {
 public:
  struct Setup {
    LaunchOptions options;  // Its data folder must be set.
    std::uint64_t seed = 1;
    // The size of drawn frames, against the screen's.
    float scale = 1;
    bool withHost = true;
    // The clock's wall time at the start; the real time when unset.
    std::optional<double> startsAt;
    // Where the baked content lies; empty for the content beside the program.
    std::string content;
  };

  struct Timing {
    double medianMs = 0;
    double worstMs = 0;
  };

  static constexpr double FrameSeconds = 1.0 / 60;

  // Throws std::runtime_error when the game cannot start, as the program would refuse to.
  explicit Player(Setup setup);
  ~Player();

  // Throws when a restart has failed and the game is not running.
  App& Game();
  // Whether the game has asked to end.
  bool HasQuit() const { return app && app->WantsToQuit(); }

  // Steps frames of 1/60 s without drawing.
  void Wait(double seconds);
  // Steps frames until no transfer, load, scene change or message is under way; false when that
  // takes longer than `realSeconds`.
  bool Settle(double realSeconds = 10);
  // Steps frames, letting real time pass between them for the server's answers, until `done`
  // holds; false when that takes longer than `realSeconds`.
  bool WaitUntil(const std::function<bool()>& done, double realSeconds = 10);

  void Tap(Vec2 at);
  // A node by its path ("Home/Canvas/OnQuit"), the end of its path, or a button's name. Among
  // several, the topmost that takes taps.
  void Tap(std::string_view target);
  // Runs the click of a button found as Tap finds it, hidden ones included, without input: for
  // the handlers that a view kept hidden still holds.
  void Click(std::string_view target);
  void Down(int finger, Vec2 at);
  void Move(int finger, Vec2 to);
  void Up(int finger);
  void Back();
  // Into the field that has the focus; throws when none has.
  void Type(std::string_view text);

  // The scene, the open dialogs and every active node; see the driver's `tree`.
  Json Tree();
  // The open dialogs by their templates' names, the topmost last; the topmost, or "" when none is.
  std::vector<std::string> Dialogs();
  std::string TopDialog();
  // The name of the scene in play.
  std::string Scene();
  // Whether a node that `target` names is shown.
  bool Sees(std::string_view target);
  // The middle of what `target` names; throws when nothing does.
  Vec2 CentreOf(std::string_view target);
  // A point of the engine's screen space (from the bottom left) as the player sees it.
  Vec2 FromScreen(Vec2 screen) const;

  // Draws the frame as it stands to a PNG.
  void Shot(const std::string& file);
  // Steps and draws frames, each to its end.
  Timing Draw(int frames);

  Json Prefs();
  // A number or a text, stored and saved at once.
  void Set(const std::string& key, const Json& value);

  // Quits and launches again on the same data folder.
  void Restart();

  // Every scene by its name, every dialog by its template's name, and any other sample.
  std::vector<std::string> List();
  // Opens one of them with its sample input, whether or not a menu leads there.
  void Show(const std::string& name);

  // The host's calls since the last time this was asked, each with its class, method and args;
  // none without a host.
  Json Calls();
  // What the host has drawn as toasts, oldest first.
  std::vector<std::string> Toasts() const;

  // The photo picker's next answer: a file, or none for a cancel. It answers at once when the
  // picker is open, and otherwise the next time the game opens it.
  void Pick(std::optional<std::string> file);

  // A message from the host to a receiver named after its class.
  void Send(std::string receiver, std::string method, std::string text = {});

 private:
  struct Found;

  void Launch();
  void Step();
  bool IsBusy();
  void Post(InputEvent::Kind kind, int finger, Vec2 at);
  Vec2 ToScreen(Vec2 fromTopLeft) const;
  std::optional<Found> Find(std::string_view target);

  Setup setup;
  ManualClock clock;
  Random random;
  Screen screen;
  std::unique_ptr<Host> host;
  std::unique_ptr<App> app;
};

}  // namespace mirelune
