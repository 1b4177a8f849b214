// Measures the game's speed against the floor in one run and prints every figure as a ratio
// against its target. Run it through tools/measure, which builds what it needs:
//
//   benchmark-measure [ROUNDS]
//
// The launch, the peak memory and the minimised window are read from the real program in a real
// window on a virtual X display; the frames and the memory over fifty levels from the game played
// off screen on a manual clock, beside the floor drawn in the same process. Each side takes several
// rounds in turn, so that both meet the same moods of a busy machine; a figure is the median of the
// rounds' ratios, with the lowest and highest beside it.
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

#include "catalog/levels/chapter_info.h"
#include "catalog/levels/level_manager.h"
#include "drive/player.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "floor.h"
#include "foundation/scenes/scene_navigator.h"
#include "frames.h"
#include "kit/backdrop.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "play/pictures/picture_area.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"

namespace mirelune {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 ScreenSize{540, 960};
constexpr int RoundFrames = 120;
const std::string Content = "build/content";

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Kibibytes of a line such as "VmHWM:  123 kB" of /proc/PID/status.
double StatusKiB(const std::string& pid, const std::string& key) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1));
  }
  return 0;
}

// The processor seconds that a process has used, its own and the kernel's on its behalf.
double CpuSeconds(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the program's name, which is in brackets and may hold spaces.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::vector<std::string> fields{std::istream_iterator<std::string>(rest), {}};
  // utime and stime are the 14th and 15th fields of the whole line.
  return (std::stod(fields.at(11)) + std::stod(fields.at(12))) / sysconf(_SC_CLK_TCK);
}

// One line of figures: what was measured against the floor, the target, and whether it is met.
struct Figure {
  std::string what;
  std::vector<double> ratios;
  double target;
  std::string unit = "times the floor";
};

void Print(const Figure& figure) {
  if (figure.ratios.empty()) {
    fmt::print("  {:<44} not measured\n", figure.what);
    return;
  }
  const double median = Median(figure.ratios);
  const auto [low, high] = std::ranges::minmax(figure.ratios);
  fmt::print("  {:<44} {:8.2f} {} ({:.2f} to {:.2f}), at most {:.2f}: {}\n", figure.what, median,
             figure.unit, low, high, figure.target, median <= figure.target ? "met" : "MISSED");
}

// A program in the display's window that tells, on standard error, when it has drawn its first
// frame. What else it says is kept, to be looked for.
class Launched {
 public:
  // `environment` comes before the program's own, "NAME=value" each.
  Launched(const VirtualDisplay& display, std::vector<std::string> arguments, std::string marker,
           std::vector<std::string> environment = {"LP_NUM_THREADS=0"})
      : marker(std::move(marker)) {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDERR_FILENO);
    start = NowMs();
    for (const char* variable : {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}) {
      environment.emplace_back(variable);
    }
    environment.push_back(display.Variable());
    child.emplace(std::move(arguments), std::move(environment), &files);
    posix_spawn_file_actions_destroy(&files);
    close(pipe[1]);
    reader = std::thread([this, from = pipe[0]] {
      std::string line;
      for (char c = 0; read(from, &c, 1) == 1;) {
        if (c != '\n') {
          line += c;
          continue;
        }
        if (!drawnAt && line.find(this->marker) != std::string::npos) drawnAt = NowMs();
        const std::scoped_lock lock(saying);
        said += line + '\n';
        line.clear();
      }
      close(from);
    });
  }

  ~Launched() {
    child->Signal(SIGTERM);
    if (!child->Exited(10s)) child->Signal(SIGKILL);
    child->Exited(10s);
    reader.join();
  }

  // The milliseconds from the start to the first frame; none when it took longer than a minute.
  std::optional<double> WaitUntilDrawn() {
    for (const double until = NowMs() + 60000; !drawnAt && NowMs() < until;) {
      if (child->Exited(0ms)) return std::nullopt;
      std::this_thread::sleep_for(2ms);
    }
    if (!drawnAt) return std::nullopt;
    return drawnAt - start;
  }

  std::string Pid() const { return std::to_string(child->Id()); }
  int Id() const { return child->Id(); }
  bool Exited() { return child->Exited(0ms).has_value(); }
  // Whether a line of standard error so far holds `text`.
  bool Said(const std::string& text) {
    const std::scoped_lock lock(saying);
    return said.find(text) != std::string::npos;
  }

 private:
  std::string marker;
  std::mutex saying;
  std::string said;
  double start = 0;
  std::atomic<double> drawnAt = 0;
  std::optional<ChildProcess> child;
  std::thread reader;
};

struct WindowFigures {
  Figure launch{"launch to the first home frame", {}, 1.35};
  // The first start against the floor's median launch: it makes the data folder, and its pictures
  // are read for the first time.
  Figure firstStart{"first start to the first home frame", {}, 1.5};
  Figure memory{"peak memory, the game's less the floor's", {}, 120, "MiB"};
  Figure minimised{"minimised, share of one core", {}, 1, "%"};
  Figure paused{"a paused level, share of one core", {}, 5, "%"};
  std::vector<double> gameMiB, floorMiB, gameMs, floorMs;
  std::optional<double> firstStartMs;
};

// The processor time that a process uses over a span, five seconds by default, as a share of one
// core.
double ShareOfACore(int pid, std::chrono::milliseconds span = 5s) {
  const double before = CpuSeconds(pid);
  const double from = NowMs();
  std::this_thread::sleep_for(span);
  return (CpuSeconds(pid) - before) / ((NowMs() - from) / 1000) * 100;
}

// The game's window on the display; empty when none shows.
std::string GameWindow(const VirtualDisplay& display) {
  const std::string found = display.X("search --onlyvisible --name '^Mirelune$'");
  return found.substr(0, found.find('\n'));
}

// The size of the game's window, in pixels.
Vec2 WindowSize(const VirtualDisplay& display, const std::string& window) {
  const std::string shape = display.X("getwindowgeometry --shell " + window);
  const auto number = [&](const std::string& key) {
    const std::size_t at = shape.find(key + "=");
    return at == std::string::npos ? 0 : std::stoi(shape.substr(at + key.size() + 1));
  };
  const Vec2 size(number("WIDTH"), number("HEIGHT"));
  if (size.x < 1 || size.y < 1) throw std::runtime_error("The game's window was not found");
  return size;
}

// Where a player clicks, on the phone's screen, to pause the first level from a fresh start, as
// the game lays it out: the day's reward's button, PLAY, the opening's skip and the pause button.
std::vector<Vec2> PlanThePause() {
  ScratchFolder elsewhere;
  Player player({.options = {.data = elsewhere.Path()}, .scale = 0.1f});
  std::vector<Vec2> clicks;
  player.Wait(3);
  for (const char* button : {"Close", "playButton", "OnSkip", "OnPauseClick"}) {
    clicks.push_back(player.CentreOf(button));
    player.Tap(clicks.back());
    player.Wait(4);
  }
  if (player.TopDialog() != "PauseDialog") throw std::runtime_error("The level did not pause");
  return clicks;
}

// A fresh start clicked through to the first level, paused there: the level behind the shade,
// where the hint button and the first difference's ring pulse, and the dialog over it.
double PausedShare(const VirtualDisplay& display, const std::string& bin,
                   const std::vector<Vec2>& clicks) {
  ScratchFolder folder;
  Launched game(display, {bin + "/mirelune", "--data", folder.Path()}, "The home screen is drawn.");
  if (!game.WaitUntilDrawn()) throw std::runtime_error("The game never drew its home screen");
  const std::string window = GameWindow(display);
  const Vec2 size = WindowSize(display, window), screen{1080, 1920};
  const float zoom = std::min(size.x / screen.x, size.y / screen.y);
  for (const Vec2 click : clicks) {
    std::this_thread::sleep_for(4s);
    const Vec2 in = (size - screen * zoom) / 2 + click * zoom;
    display.X(fmt::format("mousemove --window {} {} {} click 1", window, std::lround(in.x),
                          std::lround(in.y)));
  }
  std::this_thread::sleep_for(3s);
  if (!game.Said("home,btn,play")) throw std::runtime_error("The game's PLAY was not clicked");
  return ShareOfACore(game.Id());
}

WindowFigures MeasureWindows(int rounds) {
  WindowFigures figures;
  VirtualDisplay display;
  const std::string bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  ScratchFolder folder;
  const std::vector<std::string> game{bin + "/mirelune", "--data", folder.Path()};
  const std::string gameSays = "The home screen is drawn.";

  // The first start makes the data folder; its window gives the floor its size.
  Vec2 size;
  {
    Launched first(display, game, gameSays);
    figures.firstStartMs = first.WaitUntilDrawn();
    if (!figures.firstStartMs) throw std::runtime_error("The game never drew its home screen");
    size = WindowSize(display, GameWindow(display));
  }

  for (int round = 0; round < rounds; ++round) {
    double floorMs = 0, floorKiB = 0;
    {
      Launched floor(
          display,
          {bin + "/benchmark-floor", fmt::format("{}", size.x), fmt::format("{}", size.y), Content},
          "The floor is drawn.");
      const std::optional<double> drawn = floor.WaitUntilDrawn();
      if (!drawn) throw std::runtime_error("The floor never drew");
      floorMs = *drawn;
      std::this_thread::sleep_for(3s);
      floorKiB = StatusKiB(floor.Pid(), "VmHWM");
    }
    Launched home(display, game, gameSays);
    const std::optional<double> drawn = home.WaitUntilDrawn();
    if (!drawn) throw std::runtime_error("The game never drew its home screen");
    std::this_thread::sleep_for(3s);

    // Without a window manager nothing iconifies a window; one that does unmaps it.
    const std::string window = GameWindow(display);
    display.X("windowminimize --sync " + window);
    std::this_thread::sleep_for(500ms);
    if (!display.X("search --onlyvisible --name '^Mirelune$'").empty()) {
      display.X("windowunmap --sync " + window);
    }
    std::this_thread::sleep_for(1s);
    const double share = ShareOfACore(home.Id());
    const double gameKiB = StatusKiB(home.Pid(), "VmHWM");

    figures.launch.ratios.push_back(*drawn / floorMs);
    figures.memory.ratios.push_back((gameKiB - floorKiB) / 1024);
    figures.minimised.ratios.push_back(share);
    figures.gameMs.push_back(*drawn);
    figures.floorMs.push_back(floorMs);
    figures.gameMiB.push_back(gameKiB / 1024);
    figures.floorMiB.push_back(floorKiB / 1024);
  }
  figures.firstStart.ratios.push_back(*figures.firstStartMs / Median(figures.floorMs));

  const std::vector<Vec2> clicks = PlanThePause();
  for (int round = 0; round < rounds; ++round) {
    figures.paused.ratios.push_back(PausedShare(display, bin, clicks));
  }
  return figures;
}

// What a player does on the way from one still screen to the next, as the game was played to plan
// it: a click or the back key, on the phone's screen from its top left, and the seconds waited
// after it.
struct Move {
  std::optional<Vec2> click;  // The back key when none.
  std::string typed;          // Typed after the click, into the field it focused.
  double wait = 0;
};

// A screen at rest to be measured, and the moves that come to it from the one before.
struct Stop {
  std::string name;
  std::vector<Move> moves;
};

// Plays the game off screen to learn where a player clicks to come to each still screen, from a
// start on a copy of a data folder; the real program then does the same on another copy.
class Journey {
 public:
  explicit Journey(const std::string& start) {
    std::filesystem::copy(start, folder.Path(), std::filesystem::copy_options::recursive);
    player.emplace(Player::Setup{.options = {.data = folder.Path()}, .scale = 0.1f});
    player->Wait(Settle);
  }

  Player& Game() { return *player; }

  Journey& Tap(std::string_view target, double wait = Settle, std::string typed = {}) {
    return TapAt(player->CentreOf(target), wait, std::move(typed));
  }
  Journey& TapAt(Vec2 at, double wait = Settle, std::string typed = {}) {
    player->Tap(at);
    if (!typed.empty()) player->Type(typed);
    player->Wait(wait);
    moves.push_back({at, std::move(typed), wait});
    return *this;
  }
  Journey& Back() {
    player->Back();
    player->Wait(Settle);
    moves.push_back({std::nullopt, {}, Settle});
    return *this;
  }
  // Lets the game run until `done` holds, in seconds of play.
  Journey& WaitUntil(const std::function<bool()>& done, double most) {
    double waited = 0;
    for (; !done(); waited += 0.25) {
      if (waited > most) throw std::runtime_error("The journey waited in vain");
      player->Wait(0.25);
    }
    if (moves.empty()) throw std::runtime_error("A wait comes after a move");
    moves.back().wait += waited;
    return *this;
  }
  // Comes to a still screen, which shows `scene` with `dialog` on top, or no dialog when empty.
  Journey& Arrive(std::string name, const std::string& scene, const std::string& dialog = {}) {
    if (player->Scene() != scene || player->TopDialog() != dialog) {
      throw std::runtime_error(fmt::format("On the way to {}, the game shows {} under \"{}\"", name,
                                           player->Scene(), player->TopDialog()));
    }
    stops.push_back({std::move(name), std::exchange(moves, {})});
    return *this;
  }

  std::vector<Stop> Stops() const { return stops; }

  static constexpr double Settle = 3;

 private:
  ScratchFolder folder;
  std::optional<Player> player;
  std::vector<Move> moves;
  std::vector<Stop> stops;
};

// The seconds left on the level's clock, from its digits.
double SecondsLeft(Player& player) {
  for (const Json& node : player.Tree()["nodes"].Items()) {
    if (!node["path"].AsString().ends_with("/digitTime")) continue;
    const std::string digits = node["text"].AsString();
    return std::stoi(digits.substr(0, 2)) * 60 + std::stoi(digits.substr(3, 2));
  }
  throw std::runtime_error("The level's clock is not shown");
}

// Where a player taps every difference of the level in play, as its kind wants them found.
std::vector<Vec2> Differences(Player& player) {
  GameController& game = *Stage::Current().SceneRoot().GetInChildren<GameController>();
  const MissionType kind = game.levelInfo->MissionType;
  const bool lower = kind == MissionType::Night || kind == MissionType::Turns;
  PictureArea& area = lower ? *game.gameArea->downArea : *game.gameArea->upArea;
  PictureArea& other = lower ? *game.gameArea->upArea : *game.gameArea->downArea;
  std::vector<Vec2> taps;
  for (std::size_t i = 0; i < area.answers.size(); ++i) {
    taps.push_back(player.FromScreen(area.PictureToScreen(area.answers[i]->Position)));
    if (kind == MissionType::Same && i < other.answers.size()) {
      taps.push_back(player.FromScreen(other.PictureToScreen(other.answers[i]->Position)));
    }
  }
  return taps;
}

// A new player's way: the day's reward over home, home and its dialogs, the community, the editor,
// the first level running, paused at its start and in its last seconds, the lists, and the level
// won.
std::vector<Stop> NewPlayersStops(const std::string& start) {
  Journey way(start);
  Player& player = way.Game();
  way.Arrive("home under the day's reward", "Home", "RewardDialog");
  way.Tap("Close").Arrive("home", "Home");
  way.Tap("EnergyGroup").Arrive("home under the lives dialog", "Home", "EnergyDialog");
  way.Tap("closeBtn").Tap("settingsButton").Arrive("home under settings", "Home", "SettingDialog");
  way.Tap("btnClose").Back().Arrive("home under the quit dialog", "Home", "QuitDialog");
  way.Tap("btnBack");
  way.Tap("playButton").Tap("OnSkip").Arrive("level 1 running, untouched", "Game");
  way.Tap("OnPauseClick").Arrive("level 1 paused at its start", "Game", "PauseDialog");
  way.Tap("btnContinue")
      .WaitUntil([&] { return SecondsLeft(player) <= 8; }, 200)
      .Tap("OnPauseClick")
      .Arrive("level 1 paused in its last seconds", "Game", "PauseDialog");
  way.Tap("btnLevelList").Arrive("the level list", "Levels");
  way.Back().Arrive("the chapter list", "Chapters");
  way.Back();
  while (player.Scene() != "Home") way.Back();
  way.Tap("playButton");
  if (player.Sees("OnSkip")) way.Tap("OnSkip");
  for (const Vec2 at : Differences(player)) way.TapAt(at, 0.5);
  way.WaitUntil([&] { return player.TopDialog() == "WinDialog"; }, 10);
  way.Arrive("the level-complete dialog", "Game", "WinDialog");
  return way.Stops();
}

// A new player's way to the community: the feed, and the player page once signed in. The way out
// of the community is left to a journey of its own, since the back key there takes a different
// number of steps in real time than on the manual clock.
std::vector<Stop> CommunityStops(const std::string& start) {
  Journey way(start);
  Player& player = way.Game();
  way.Tap("Close").Tap("OnPhotoBattleClick").Arrive("the community feed", "BattleMain");
  way.Tap("OnUserInfoBtnClick").Tap("nameField", Journey::Settle, "Wren").Tap("OnSignIn");
  way.Tap("OnUserInfoBtnClick");
  if (player.Scene() == "BattleMain" && player.TopDialog().empty()) {
    throw std::runtime_error("The player page did not open");
  }
  way.Arrive("the player page", player.Scene(), player.TopDialog());
  return way.Stops();
}

// A new player's way to the editor.
std::vector<Stop> EditorStops(const std::string& start) {
  Journey way(start);
  way.Tap("Close").Tap("OnEditorClick").Arrive("the editor", "PhotoEditor");
  return way.Stops();
}

// A player in the third chapter: the night level of the second, and the challenge.
std::vector<Stop> LaterPlayersStops(const std::string& start) {
  Journey way(start);
  Player& player = way.Game();
  if (player.TopDialog() == "RewardDialog") way.Tap("Close");
  way.Tap("playButton");
  if (player.Sees("OnSkip")) way.Tap("OnSkip");
  if (player.Game().GetEngine().scenes.ActiveName() != "Game" ||
      Stage::Current().SceneRoot().GetInChildren<GameController>()->levelInfo->MissionType !=
          MissionType::Night) {
    throw std::runtime_error("The night level did not open");
  }
  way.Arrive("the night level running", "Game");
  way.Tap("OnPauseClick").Tap("btnHome");
  while (player.Scene() != "Home") way.Back();
  way.Tap("challengeButton");
  if (player.Sees("OnSkip")) way.Tap("OnSkip");
  way.Arrive("the challenge running", player.Scene(), player.TopDialog());
  return way.Stops();
}

// A data folder as a player leaves it: empty for a new player, or with two chapters passed and the
// night level of the second next.
std::unique_ptr<ScratchFolder> StartingFolder(bool later) {
  auto folder = std::make_unique<ScratchFolder>();
  if (!later) return folder;
  Player player({.options = {.data = folder->Path()}, .scale = 0.1f});
  player.Wait(1);
  for (const auto& [key, value] : {std::pair{"passed_chapter", 2},
                                   {"passed_lvl", 20},
                                   {"current_chapter", 2},
                                   {"current_lvl", 6}}) {
    player.Set(key, Json(value));
  }
  return folder;
}

// Where the still screens are measured: a desktop's size and whether Mesa draws on threads of its
// own, as it does by default, or on the drawing thread alone.
struct StillSetting {
  std::string desktop;
  bool ownThreads = false;

  std::string Name() const {
    return fmt::format("{} desktop, {}", desktop,
                       ownThreads ? "Mesa's own threads" : "Mesa on one thread");
  }
  std::vector<std::string> Environment() const {
    return ownThreads ? std::vector<std::string>{} : std::vector<std::string>{"LP_NUM_THREADS=0"};
  }
};

struct StillFigures {
  StillSetting setting;
  Vec2 window;
  std::vector<Figure> screens;
  std::vector<double> floorShares;
};

constexpr auto StillSpan = 4s;

// The floor at the window's size in the setting, its share of a core once it has drawn a second.
double FloorShare(const VirtualDisplay& display, const StillSetting& setting, Vec2 window,
                  const std::string& bin) {
  Launched floor(
      display,
      {bin + "/benchmark-floor", fmt::format("{}", window.x), fmt::format("{}", window.y), Content},
      "The floor is drawn.", setting.Environment());
  if (!floor.WaitUntilDrawn()) throw std::runtime_error("The floor never drew");
  std::this_thread::sleep_for(1s);
  return ShareOfACore(floor.Id(), StillSpan);
}

// Replays the stops in the real program in a real window; gives each stop's share of a core.
std::vector<double> ReplayStops(const VirtualDisplay& display, const StillSetting& setting,
                                const std::string& bin, const std::string& start,
                                const std::vector<Stop>& stops, Vec2* windowSize) {
  ScratchFolder folder;
  std::filesystem::copy(start, folder.Path(), std::filesystem::copy_options::recursive);
  Launched game(display, {bin + "/mirelune", "--data", folder.Path()}, "The home screen is drawn.",
                setting.Environment());
  if (!game.WaitUntilDrawn()) throw std::runtime_error("The game never drew its home screen");
  const std::string window = GameWindow(display);
  const Vec2 size = WindowSize(display, window), screen{1080, 1920};
  if (windowSize) *windowSize = size;
  const float zoom = std::min(size.x / screen.x, size.y / screen.y);
  std::this_thread::sleep_for(std::chrono::duration<double>(Journey::Settle));
  std::vector<double> shares;
  for (const Stop& stop : stops) {
    for (const Move& move : stop.moves) {
      if (move.click) {
        const Vec2 in = (size - screen * zoom) / 2 + *move.click * zoom;
        display.X(fmt::format("mousemove --window {} {} {} click 1", window, std::lround(in.x),
                              std::lround(in.y)));
      } else {
        display.X("key --window " + window + " Escape");
      }
      if (!move.typed.empty()) display.X("type --window " + window + " " + move.typed);
      std::this_thread::sleep_for(std::chrono::duration<double>(move.wait));
    }
    if (game.Exited()) throw std::runtime_error("The game ended on the way to " + stop.name);
    shares.push_back(ShareOfACore(game.Id(), StillSpan));
  }
  return shares;
}

// The still screens of one setting, each against the floor at the same window size.
void PrintStillScreens(const StillFigures& figures, int rounds) {
  const auto [low, high] = std::ranges::minmax(figures.floorShares);
  fmt::print(
      "\nStill screens, {} ({} rounds; the game's window {}x{}, the floor {:.0f} to {:.0f} % "
      "of a core):\n",
      figures.setting.Name(), rounds, figures.window.x, figures.window.y, low, high);
  for (const Figure& figure : figures.screens) Print(figure);
  std::fflush(stdout);
}

// Every still screen against the floor at the same window size, printed setting by setting: each
// round runs the floor, every way in a game of its own, and the floor again.
void MeasureStillScreens(int rounds) {
  const std::string bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::unique_ptr<ScratchFolder> newStart = StartingFolder(false);
  const std::unique_ptr<ScratchFolder> laterStart = StartingFolder(true);
  const std::vector<Stop> newStops = NewPlayersStops(newStart->Path());
  const std::vector<Stop> laterStops = LaterPlayersStops(laterStart->Path());
  const std::vector<Stop> communityStops = CommunityStops(newStart->Path());
  const std::vector<Stop> editorStops = EditorStops(newStart->Path());
  // Each way, in a game of its own, from the data folder it starts on.
  const std::vector<std::pair<const std::vector<Stop>*, const ScratchFolder*>> ways{
      {&newStops, newStart.get()},
      {&communityStops, newStart.get()},
      {&editorStops, newStart.get()},
      {&laterStops, laterStart.get()}};

  for (const std::string desktop : {"1920x1080", "1200x2134"}) {
    const VirtualDisplay display(desktop);
    for (const bool ownThreads : {true, false}) {
      StillFigures figures;
      figures.setting = {desktop, ownThreads};
      for (const auto& way : ways) {
        for (const Stop& stop : *way.first) {
          const bool paused = stop.name.find("paused") != std::string::npos;
          const bool moving = stop.name.find("night") != std::string::npos ||
                              stop.name.find("challenge") != std::string::npos;
          figures.screens.push_back({stop.name, {}, paused ? 0.25 : moving ? 1.0 : 0.5});
        }
      }
      for (int round = 0; round < rounds; ++round) {
        // The floor before and after the game, at the window's size once the game has shown it.
        std::vector<double> floors;
        if (figures.window.x > 0) {
          floors.push_back(FloorShare(display, figures.setting, figures.window, bin));
        }
        std::vector<double> shares;
        for (const auto& [stops, start] : ways) {
          const std::vector<double> some =
              ReplayStops(display, figures.setting, bin, start->Path(), *stops, &figures.window);
          shares.insert(shares.end(), some.begin(), some.end());
        }
        floors.push_back(FloorShare(display, figures.setting, figures.window, bin));
        const double floor = (floors.front() + floors.back()) / 2;
        figures.floorShares.push_back(floor);
        for (std::size_t i = 0; i < shares.size(); ++i) {
          figures.screens[i].ratios.push_back(shares[i] / floor);
        }
      }
      PrintStillScreens(figures, rounds);
    }
  }
}

// The game played off screen, frame by frame, beside the floor in the same process.
class OffScreen {
 public:
  explicit OffScreen(int rounds)
      : rounds(rounds),
        pictures(Floor::Load(Content)),
        player({.options = {.data = folder.Path(), .screen = ScreenSize}, .scale = 1}) {
    if (!pictures) throw std::runtime_error("Run this from the repository's root after a build.");
  }

  Player& Game() { return player; }

  // The rounds' ratios of the game's median frame as it stands to the floor's.
  std::vector<double> AgainstFloor(double* gameMs = nullptr) {
    std::vector<double> ratios, game;
    for (int round = 0; round < rounds; ++round) {
      std::vector<double> spans;
      {
        Floor floor(ScreenSize, false, *pictures);
        floor.Draw();
        spans = FrameSpans(RoundFrames, [&floor] { floor.Draw(); });
      }
      game.push_back(player.Draw(RoundFrames).medianMs);
      ratios.push_back(game.back() / Median(spans));
    }
    if (gameMs) *gameMs = Median(game);
    return ratios;
  }

  // The game's median frame drawn whole, as every frame is when all of the screen moves: a level
  // at rest draws nothing new.
  double WholeFrameMs() {
    std::vector<double> spans;
    for (int frame = 0; frame < RoundFrames; ++frame) {
      Renderer::Current().Invalidate();
      spans.push_back(player.Draw(1).medianMs);
    }
    return Median(spans);
  }

  GameController* Controller() {
    return Stage::Current().SceneRoot().GetInChildren<GameController>();
  }

  // Routes to a level and draws every frame from the route to two seconds of play; gives the
  // worst of them. A chapter's opening scene, where one plays, is skipped as a player would.
  double Enter(int chapter, int level) {
    if (!SceneNavigator::GotoLevel(chapter, level)) {
      throw std::runtime_error(fmt::format("Level {}-{} cannot be entered", chapter, level));
    }
    double worst = 0;
    for (int frame = 0; frame < 180; ++frame) {
      worst = std::max(worst, player.Draw(1).worstMs);
      if (player.Sees("OnSkip")) player.Tap("OnSkip");
    }
    if (!Controller()) throw std::runtime_error("The level did not open");
    return worst;
  }

  // Taps every difference, as a level of its kind wants them found.
  void FindAll() {
    GameController& game = *Controller();
    const MissionType kind = game.levelInfo->MissionType;
    if (kind == MissionType::Battle) return;  // Its puzzle comes first; the level stays open.
    const bool lower = kind == MissionType::Night || kind == MissionType::Turns;
    PictureArea& area = lower ? *game.gameArea->downArea : *game.gameArea->upArea;
    PictureArea& other = lower ? *game.gameArea->upArea : *game.gameArea->downArea;
    std::vector<Vec2> spots, pairs;
    for (const PictureAnswer* answer : area.answers) {
      spots.push_back(player.FromScreen(area.PictureToScreen(answer->Position)));
    }
    for (const PictureAnswer* answer : other.answers) {
      pairs.push_back(player.FromScreen(other.PictureToScreen(answer->Position)));
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
      player.Tap(spots[i]);
      if (kind == MissionType::Same && i < pairs.size()) player.Tap(pairs[i]);
      player.Wait(0.3);
    }
  }

  bool WinDialogOpen() {
    const auto dialogs = player.Tree()["dialogs"].Items();
    return !dialogs.empty() && dialogs.back().AsString() == "WinDialog";
  }

 private:
  int rounds;
  std::optional<Floor::Pictures> pictures;
  ScratchFolder folder;
  Player player;
};

const char* KindName(MissionType kind) {
  switch (kind) {
    case MissionType::Normal:
      return "normal";
    case MissionType::Battle:
      return "puzzle";
    case MissionType::Same:
      return "same";
    case MissionType::Night:
      return "night";
    case MissionType::Turns:
      return "turns";
    case MissionType::Gray:
      return "grey";
  }
  return "?";
}

// Players' names as a screen of the community lists them, one to a line: in the scripts and emoji
// that players write, and the same names in Latin letters.
constexpr std::string_view LatinNames[] = {
    "Wang Xiaoming", "Sakura",           "Yamada Hanako", "Kim Minjun",
    "Muhammad",      "Layla 2024 Star",  "David Levi",    "Kshama",
    "Lakshmi",       "Somchai",          "Nguyen Viet",   "Ivan Petrov",
    "Giorgos",       "Smile Thumbs Zoe", "Family Japan",  "One Ana"};
constexpr std::string_view MixedNames[] = {"王小明",
                                           "さくら",
                                           "山田はなこ",
                                           "김민준",
                                           "محمد",
                                           "ليلى 2024 Star",
                                           "דוד לוי",
                                           "क्षमा",
                                           "লক্ষ্মী",
                                           "สมชาย",
                                           "Nguyễn Việt",
                                           "Иван Петров",
                                           "Γιώργος",
                                           "😀 👍🏽 Zoë",
                                           "👨‍👩‍👧‍👦 🇯🇵",
                                           "1️⃣ Ana"};

// The median frame of a screen of names, drawn whole, in every script against the same screen
// in Latin names, round by round; each screen is drawn once first, so that its letters are on
// their pages.
std::vector<double> NamesAgainstLatin(Player& player, int rounds) {
  Node& root = Stage::Current().SceneRoot();
  std::vector<Node*> hidden;
  for (Node* child : root.Children()) {
    if (child->IsActive()) hidden.push_back(child), child->SetActive(false);
  }
  Node& screen = kit::Screen(root, "names");
  std::vector<Text*> lines;
  for (std::size_t i = 0; i < std::size(LatinNames); ++i) {
    Node& line = screen.AddChild(fmt::format("name{}", i))
                     .Pin(anchor::Top, {0, -110 - 105 * static_cast<float>(i)})
                     .Sized({900, 90});
    lines.push_back(&line.Add<Text>("", 56));
    lines.back()->ellipsis = true;
  }
  const auto frame = [&](std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->text = names[i];
    player.Draw(2);
    std::vector<double> spans;
    for (int frame = 0; frame < RoundFrames; ++frame) {
      Renderer::Current().Invalidate();
      spans.push_back(player.Draw(1).medianMs);
    }
    return Median(spans);
  };
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    const double latin = frame(LatinNames);
    ratios.push_back(frame(MixedNames) / latin);
  }
  screen.Destroy();
  for (Node* node : hidden) node->SetActive(true);
  player.Draw(1);
  return ratios;
}

// Megabytes that the process holds now.
double ResidentMiB() { return StatusKiB("self", "VmRSS") / 1024; }

}  // namespace
}  // namespace mirelune

int main(int argc, char** argv) {
  using namespace mirelune;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string part = argc > 2 ? argv[2] : "all";
  if (part != "all" && part != "still" && part != "rest") {
    fmt::print(stderr, "usage: benchmark-measure [ROUNDS] [all|still|rest]\n");
    return 2;
  }
  // The still screens are measured with Mesa's defaults and with one thread, as each asks.
  unsetenv("LP_NUM_THREADS");
  try {
    fmt::print("Measuring, {} rounds a figure, on {} cores at a load of {}\n", rounds,
               std::thread::hardware_concurrency(),
               OutputOf("cut -d' ' -f1-3 /proc/loadavg | tr -d '\\n'"));
    std::fflush(stdout);
    if (part != "rest") {
      MeasureStillScreens(rounds);
      fmt::print("\nThe load is now {}\n", OutputOf("cut -d' ' -f1-3 /proc/loadavg | tr -d '\\n'"));
      std::fflush(stdout);
      if (part == "still") return 0;
    }
    const WindowFigures windows = MeasureWindows(rounds);
    // Off screen, Mesa draws on the calling thread, so that a frame's time is its whole cost.
    setenv("LP_NUM_THREADS", "0", 1);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<Figure> frames;
    std::vector<std::string> notes;
    Figure entering{"entering a level, worst frame", {}, 10, "ordinary frames"};
    {
      OffScreen game(rounds);
      Player& player = game.Game();
      player.Wait(2.5);
      if (player.Sees("Close")) player.Tap("Close");  // The day's reward of a first start.
      player.Wait(2);
      double ms = 0;
      frames.push_back({"a frame of home", game.AgainstFloor(&ms), 1.35});
      notes.push_back(fmt::format("home {:.2f} ms", ms));
      frames.push_back({"a screen of names in every script", NamesAgainstLatin(player, rounds), 1.2,
                        "times the same in Latin"});

      player.Set("puzzle_mode_guide", Json(1));
      struct Case {
        int chapter, level;
      };
      for (const Case c :
           {Case{1, 2}, Case{1, 5}, Case{1, 7}, Case{2, 3}, Case{2, 6}, Case{3, 3}}) {
        const double worst = game.Enter(c.chapter, c.level);
        player.Wait(3);  // The prank of the level's kind plays out.
        const MissionType kind = game.Controller()->levelInfo->MissionType;
        frames.push_back(
            {fmt::format("a frame of a {} level ({}-{})", KindName(kind), c.chapter, c.level),
             game.AgainstFloor(&ms), 1.5});
        const double whole = game.WholeFrameMs();
        entering.ratios.push_back(worst / whole);
        notes.push_back(
            fmt::format("{} {:.2f} ms, drawn whole {:.2f} ms, entering's worst {:.2f} ms",
                        KindName(kind), ms, whole, worst));
        if (kind == MissionType::Normal) {
          game.FindAll();
          player.Wait(3);
          if (!game.WinDialogOpen())
            throw std::runtime_error("The level-complete dialog is not open");
          frames.push_back({"a frame of the level-complete dialog", game.AgainstFloor(&ms), 1.5});
          notes.push_back(fmt::format("level-complete dialog {:.2f} ms", ms));
        }
      }
    }

    // Fifty levels in story order in one process, each entered and, where taps alone do it, won.
    Figure levels{"memory after level 50 against after level 5", {}, 1.1, "times"};
    double afterFive = 0, afterFifty = 0, peakMiB = 0;
    std::vector<std::string> series;
    {
      OffScreen game(1);
      Player& player = game.Game();
      player.Wait(2.5);
      player.Set("puzzle_mode_guide", Json(1));
      int number = 0;
      for (const ChapterInfo* chapter : LevelManager::Instance().Chapters()) {
        const int order = chapter->Id;
        for (int level = 1; level <= static_cast<int>(chapter->LevelList.size()) && number < 50;
             ++level) {
          ++number;
          game.Enter(order, level);
          player.Wait(3);
          game.FindAll();
          player.Wait(3);
          player.Draw(10);
          if (number % 5 == 0) series.push_back(fmt::format("{:.0f}", ResidentMiB()));
          if (number == 5) afterFive = ResidentMiB();
          if (number == 50) afterFifty = ResidentMiB();
        }
      }
      if (number == 50) levels.ratios.push_back(afterFifty / afterFive);
      peakMiB = StatusKiB("self", "VmHWM") / 1024;
    }

    fmt::print(
        "\nIn a real window ({} rounds; game launch {:.0f} to {:.0f} ms, floor {:.0f} to "
        "{:.0f} ms; first start {:.0f} ms):\n",
        rounds, std::ranges::min(windows.gameMs), std::ranges::max(windows.gameMs),
        std::ranges::min(windows.floorMs), std::ranges::max(windows.floorMs),
        *windows.firstStartMs);
    Print(windows.launch);
    Print(windows.firstStart);
    Print(windows.memory);
    fmt::print("  {:<44} game {:.0f} MiB, floor {:.0f} MiB (medians)\n", "",
               Median(windows.gameMiB), Median(windows.floorMiB));
    Print(windows.minimised);
    Print(windows.paused);
    fmt::print("\nOff screen at {}x{}, {} frames a round:\n", ScreenSize.x, ScreenSize.y,
               RoundFrames);
    for (const Figure& figure : frames) Print(figure);
    Print(entering);
    Print(levels);
    fmt::print("  {:<44} {:.0f} MiB after level 5, {:.0f} MiB after level 50, peak {:.0f} MiB\n",
               "", afterFive, afterFifty, peakMiB);
    fmt::print("  {:<44} after every fifth level: {} MiB\n", "", fmt::join(series, ", "));
    fmt::print("\nMedian frames: {}\n", fmt::join(notes, "; "));
  } catch (const std::exception& error) {
    fmt::print(stderr, "benchmark-measure: {}\n", error.what());
    return 1;
  }
  return 0;
}
