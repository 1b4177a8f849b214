// The real program in a real window, on a virtual X display, clicked as a player would.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "desktop/link_channel.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"

namespace mirelune {
namespace {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& done, std::chrono::seconds patience) {
  for (auto until = std::chrono::steady_clock::now() + patience;
       !done() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

bool Says(const std::filesystem::path& log, std::string_view line) {
  return ReadFile(log).value_or("").find(line) != std::string::npos;
}

class WindowJourney : public testing::Test {
 protected:
  void SetUp() override {
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) {
      GTEST_SKIP() << "Xvfb and xdotool are needed to open a real window";
    }
    display.emplace();
    variable = display->Variable();
  }

  // The game, its standard error into `log` when one is given, `environment` added to its own.
  ChildProcess StartGame(const std::filesystem::path& log = {},
                         std::vector<std::string> environment = {},
                         const std::vector<std::string>& options = {}) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune";
    struct Files {
      Files() { posix_spawn_file_actions_init(&actions); }
      ~Files() { posix_spawn_file_actions_destroy(&actions); }
      posix_spawn_file_actions_t actions{};
    } files;
    if (!log.empty()) {
      posix_spawn_file_actions_addopen(&files.actions, STDERR_FILENO, log.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    environment.insert(environment.end(),
                       {variable, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    std::vector<std::string> arguments{program, "--data", folder.Path()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return ChildProcess(std::move(arguments), std::move(environment), &files.actions);
  }

  std::string X(const std::string& command) { return display->X(command); }

  // The game's window, once it has been drawn; empty when none shows within the time.
  std::string WaitForWindow() {
    for (auto until = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(100ms)) {
      const std::string found = X("search --onlyvisible --name '^Mirelune$'");
      if (found.empty()) continue;
      std::this_thread::sleep_for(500ms);
      return found.substr(0, found.find('\n'));
    }
    return {};
  }

  Vec2 WindowSize(const std::string& window) {
    const std::string shape = X("getwindowgeometry --shell " + window);
    const auto number = [&](const std::string& key) {
      const std::size_t at = shape.find(key + "=");
      return at == std::string::npos ? 0 : std::stoi(shape.substr(at + key.size() + 1));
    };
    return {number("WIDTH"), number("HEIGHT")};
  }

  // Clicks a point of the phone's screen, letterboxed in the middle of a window of `size`.
  void Click(const std::string& window, Vec2 size, Vec2 at) {
    const Vec2 screen{1080, 1920};
    const float zoom = std::min(size.x / screen.x, size.y / screen.y);
    const Vec2 in = (size - screen * zoom) / 2 + at * zoom;
    X(fmt::format("mousemove --window {} {} {} click 1", window, std::lround(in.x),
                  std::lround(in.y)));
  }

  // Wins the first level by clicks from a fresh start; the game's log is left in `log`. `atHome`
  // is given the game's process once its home screen is drawn.
  void WinTheFirstLevel(const std::vector<std::string>& environment,
                        const std::function<void(pid_t)>& atHome = {});

  ScratchFolder folder;
  std::optional<VirtualDisplay> display;  // A laptop's 768 pixels.
  std::string variable;
};

// Displays started side by side, as the tests that open windows start them, each keep their own
// number, even where the system has no abstract sockets to tell a number in use.
TEST(VirtualDisplays, StartedSideBySideEachAnswerForThemselves) {
  if (!IsInstalled("Xvfb") || !IsInstalled("xdotool"))
    GTEST_SKIP() << "Xvfb and xdotool are needed";
  const std::vector<std::string> sizes{"640x480", "800x600", "1024x768", "1366x768"};
  std::vector<std::optional<VirtualDisplay>> displays(sizes.size());
  {
    std::vector<std::jthread> starting;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      // Listening on the socket file alone, as a system without abstract sockets does.
      starting.emplace_back([&, i] {
        displays[i].emplace(sizes[i], std::vector<std::string>{"-nolisten", "local"});
      });
    }
  }
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    std::string size = sizes[i];
    std::replace(size.begin(), size.end(), 'x', ' ');
    EXPECT_EQ(displays[i]->X("getdisplaygeometry"), size + "\n") << displays[i]->Variable();
  }
}

TEST_F(WindowJourney, FitsTheDesktopAndQuitsWhenQuitIsClickedInAResizedWindow) {
  // Where the way out and its dialog's QUIT are on the phone's screen, as the game lays them out.
  Vec2 leave, quit;
  {
    ScratchFolder elsewhere;
    Player player({.options = {.data = elsewhere.Path()}, .scale = 0.1f});
    player.Wait(3);
    player.Back();  // The day's reward, on a first start, goes first.
    player.Wait(3);
    leave = player.CentreOf("HandleBackEvent");
    player.Tap(leave);
    player.Wait(1);
    quit = player.CentreOf("btnQuit");
  }

  ChildProcess game = StartGame();
  const std::string window = WaitForWindow();
  ASSERT_FALSE(window.empty()) << "The game's window never showed";
  const Vec2 fitted = WindowSize(window);
  EXPECT_LE(fitted.y, 768);
  EXPECT_GT(fitted.y, fitted.x);
  EXPECT_FALSE(game.Exited(0ms));

  // Made wide, the window shows the phone's screen letterboxed in its middle.
  X("windowsize --sync " + window + " 900 500");
  const Vec2 size = WindowSize(window);
  ASSERT_EQ(size, Vec2(900, 500));
  const auto click = [&](Vec2 at) { Click(window, size, at); };
  // The home screen comes in behind the scene change's overlay, which takes no taps.
  std::optional<int> status;
  for (int tries = 0; tries < 10 && !status; ++tries) {
    X("key --window " + window + " Escape");  // Closes the day's reward, or opens the question.
    std::this_thread::sleep_for(2s);
    click(leave);
    std::this_thread::sleep_for(1s);
    click(quit);
    status = game.Exited(1s);
  }
  EXPECT_EQ(status, 0);
}

// Where a player clicks on the phone's screen to win the first level from a fresh start, as the
// game lays it out: the day's reward's button, PLAY, the opening's skip and every difference shown.
struct FirstLevel {
  Vec2 collect, play, skip;
  std::vector<Vec2> differences;
};

FirstLevel PlanTheFirstLevel() {
  FirstLevel plan;
  ScratchFolder elsewhere;
  Player player({.options = {.data = elsewhere.Path()}, .scale = 0.1f});
  player.Wait(3);
  plan.collect = player.CentreOf("Close");
  player.Tap(plan.collect);
  player.Wait(2.5);
  plan.play = player.CentreOf("playButton");
  player.Tap(plan.play);
  player.Wait(3);
  plan.skip = player.CentreOf("OnSkip");
  player.Tap(plan.skip);
  player.Wait(3);
  const GameController* game = Stage::Current().SceneRoot().GetInChildren<GameController>();
  if (!game || game->gameState != GameState::Ready || Dialog<>::Top()) return {};
  const PictureArea& area = *game->gameArea->upArea;
  const Node& picture = area.Owner();
  for (const PictureAnswer* answer : area.answers) {
    const Vec2 local = answer->Position - (picture.pivot - anchor::Center) * picture.Size();
    plan.differences.push_back(
        player.FromScreen(Camera::Main().WorldToScreen(picture.LocalToWorld(local))));
  }
  return plan;
}

void WindowJourney::WinTheFirstLevel(const std::vector<std::string>& environment,
                                     const std::function<void(pid_t)>& atHome) {
  const FirstLevel plan = PlanTheFirstLevel();
  ASSERT_FALSE(plan.differences.empty()) << "the first level never began";

  const std::filesystem::path log = folder / "stderr.txt";
  ChildProcess game = StartGame(log, environment);
  const std::string window = WaitForWindow();
  ASSERT_FALSE(window.empty()) << "The game's window never showed";
  const auto said = [&](std::string_view line) { return Says(log, line); };
  const auto& waitFor = Eventually;
  // The phone's screen, letterboxed in the window as it was fitted to the desktop.
  const Vec2 size = WindowSize(window);
  const auto click = [&](Vec2 at) { Click(window, size, at); };
  const auto passed = [&] {
    const std::optional<Json> settings =
        Json::Parse(ReadFile(folder / "settings.json").value_or(""));
    return settings && settings->Has("passed_lvl") && (*settings)["passed_lvl"].AsInt() >= 1;
  };

  ASSERT_TRUE(waitFor([&] { return said("The home screen is drawn."); }, 30s));
  if (atHome) atHome(game.Id());
  // The day's reward slides in over the home screen, and PLAY leads into the story's opening.
  for (int tries = 0; tries < 3 && !said("home,btn,play"); ++tries) {
    std::this_thread::sleep_for(3s);
    click(plan.collect);
    std::this_thread::sleep_for(2500ms);
    click(plan.play);
    waitFor([&] { return said("home,btn,play"); }, 3s);
  }
  ASSERT_TRUE(said("home,btn,play")) << ReadFile(log).value_or("");
  // The opening comes in at once and waits for its skip; the level begins after a scene change.
  std::this_thread::sleep_for(4s);
  click(plan.skip);
  std::this_thread::sleep_for(4s);
  for (const Vec2 difference : plan.differences) {
    click(difference);
    std::this_thread::sleep_for(600ms);
  }
  EXPECT_TRUE(waitFor(passed, 15s)) << "the first level is not won\n" << ReadFile(log).value_or("");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Exited(10s), 0);
  EXPECT_TRUE(passed()) << "the win is kept";
}

// What the game opens only when it first plays a video, makes a transfer or asks its own server,
// with what they bring: none of it is loaded before the first home frame, which needs none of it.
const std::vector<std::string> OpenedLater = {
    "libavformat", "libavcodec", "libavutil",      "libswscale", "libcurl",
    "librsvg",     "libcairo",   "libssh",         "libgnutls",  "libmirelune-server",
    "libssl",      "libcrypto",  "libcpp-httplib", "libsqlite3"};

TEST_F(WindowJourney, AFreshStartWinsTheFirstLevelByClicks) {
  std::string loaded;
  WinTheFirstLevel({}, [&](pid_t game) {
    std::ostringstream maps;
    maps << std::ifstream(fmt::format("/proc/{}/maps", game)).rdbuf();
    loaded = maps.str();
  });
  ASSERT_FALSE(loaded.empty());
  for (const std::string& library : OpenedLater) {
    EXPECT_EQ(loaded.find("/" + library), std::string::npos) << library << " is loaded at home";
  }
}

// A machine without the libraries that the game opens while it runs plays as well, in silence.
TEST_F(WindowJourney, WinsTheFirstLevelWithoutTheVideoSoundAndNetworkLibraries) {
  const auto shim =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libmissing-libraries.so";
  WinTheFirstLevel(
      {"LD_PRELOAD=" + shim.string(),
       "MIRELUNE_MISSING_LIBRARIES=libavformat,libavcodec,libavutil,libswscale,libcurl,"
       "libSDL2_mixer",
       "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
  const std::string log = ReadFile(folder / "stderr.txt").value_or("");
  EXPECT_NE(log.find("Playing without sound: /nonexistent/libSDL2_mixer"), std::string::npos)
      << log;
}

// A later launch hands its link to the copy that runs and ends at once; whatever else comes over
// the channel leaves that copy playing; and a copy that was killed leaves nothing in the way.
TEST_F(WindowJourney, ALaterLaunchHandsItsLinkToTheRunningCopy) {
  ASSERT_TRUE(WriteFileDurably(folder / "config/mirelune/host.json",
                               R"({"giftCodes": {"SPRING": 500, "LANTERN": 120}})"));
  const std::vector<std::string> configured{"XDG_CONFIG_HOME=" + folder / "config"};
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune";
  const auto launch = [&](const std::string& options) {
    return OutputOf(
        fmt::format("{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 20 {} --data "
                    "{} {} 2>&1 >/dev/null; echo \"status $?\"",
                    variable, program.string(), folder.Path(), options));
  };
  // A spent code is kept in the game's settings, saved with the coins it owes.
  const auto redeemed = [&](const std::string& code) {
    return [this, code] {
      return ReadFile(folder / "settings.json").value_or("").find(code) != std::string::npos;
    };
  };
  {
    ChildProcess game = StartGame(folder / "first.txt", configured);
    ASSERT_TRUE(
        Eventually([&] { return Says(folder / "first.txt", "The home screen is drawn."); }, 30s));
    EXPECT_THAT(launch("--link 'mirelune://giftcode?code=SPRING'"),
                testing::EndsWith("status 0\n"));
    EXPECT_TRUE(Eventually(redeemed("SPRING"), 10s)) << ReadFile(folder / "first.txt").value_or("");

    for (const std::string& message :
         {std::string(), std::string(1 << 20, 'x'), std::string("mirelune://giftcode?code=\xff"),
          std::string("mirelune://quit?now=1")}) {
      LinkChannel::Send(folder.Path(), message);
    }
    EXPECT_THAT(launch("--notification hint"), testing::EndsWith("status 0\n"));
    EXPECT_THAT(launch("--link 'mirelune://giftcode?code=LANTERN'"),
                testing::EndsWith("status 0\n"));
    EXPECT_TRUE(Eventually(redeemed("LANTERN"), 10s))
        << ReadFile(folder / "first.txt").value_or("");

    // A shared level is asked of the game's own server, which starts on the game's first request.
    ASSERT_FALSE(std::filesystem::exists(folder / "server.db"));
    EXPECT_THAT(launch("--link https://mirelune.town/share/level/1"),
                testing::EndsWith("status 0\n"));
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(folder / "server.db"); }, 20s))
        << ReadFile(folder / "first.txt").value_or("");
    EXPECT_FALSE(game.Exited(0ms));
    game.Signal(SIGKILL);
    game.Exited(10s);
  }

  ASSERT_TRUE(std::filesystem::exists(folder / LinkChannel::SocketName));
  ChildProcess again = StartGame(folder / "again.txt", configured);
  ASSERT_TRUE(
      Eventually([&] { return Says(folder / "again.txt", "The home screen is drawn."); }, 30s))
      << ReadFile(folder / "again.txt").value_or("");
  EXPECT_THAT(launch(""), testing::EndsWith("status 0\n"));
  again.Signal(SIGTERM);
  EXPECT_EQ(again.Exited(10s), 0);
}

// Launches at once, as from a double click: one copy plays and opens the link, and every other
// launch ends at once as a later one does.
TEST_F(WindowJourney, LaunchesAtOnceMakeOneCopyThatOpensTheLink) {
  ASSERT_TRUE(
      WriteFileDurably(folder / "config/mirelune/host.json", R"({"giftCodes": {"LANTERN": 120}})"));
  const std::vector<std::string> configured{"XDG_CONFIG_HOME=" + folder / "config"};
  const auto logs = [&] {
    std::string all;
    for (const char* name : {"0.txt", "1.txt", "2.txt", "3.txt"}) {
      all += ReadFile(folder / name).value_or("");
    }
    return all;
  };
  ChildProcess games[] = {
      StartGame(folder / "0.txt", configured), StartGame(folder / "1.txt", configured),
      StartGame(folder / "2.txt", configured),
      StartGame(folder / "3.txt", configured, {"--link", "mirelune://giftcode?code=LANTERN"})};
  const auto ended = [&] {
    return std::ranges::count_if(games, [](auto& game) { return game.Exited(0ms).has_value(); });
  };
  ASSERT_TRUE(Eventually([&] { return ended() >= 3; }, 30s)) << logs();
  int playing = 0;
  for (ChildProcess& game : games) {
    const std::optional<int> status = game.Exited(0ms);
    playing += !status;
    EXPECT_TRUE(!status || *status == 0) << logs();
  }
  EXPECT_EQ(playing, 1);
  // A spent code is kept in the game's settings, saved with the coins it owes.
  const auto redeemed = [&] {
    return ReadFile(folder / "settings.json").value_or("").find("LANTERN") != std::string::npos;
  };
  EXPECT_TRUE(Eventually(redeemed, 20s))
      << logs() << ReadFile(folder / "settings.json").value_or("");
  EXPECT_EQ(ended(), 3);
}

// A launch whose link reaches a copy that ends without taking it plays itself and opens the link.
TEST_F(WindowJourney, ALaunchThatReachesACopyAsItEndsPlaysItself) {
  ASSERT_TRUE(
      WriteFileDurably(folder / "config/mirelune/host.json", R"({"giftCodes": {"LANTERN": 120}})"));
  const std::vector<std::string> configured{"XDG_CONFIG_HOME=" + folder / "config"};
  ChildProcess first = StartGame(folder / "first.txt", configured);
  ASSERT_TRUE(
      Eventually([&] { return Says(folder / "first.txt", "The home screen is drawn."); }, 30s));
  // The copy is held still, so that the link waits for it, and then told to end.
  first.Signal(SIGSTOP);
  ChildProcess later =
      StartGame(folder / "later.txt", configured, {"--link", "mirelune://giftcode?code=LANTERN"});
  ASSERT_TRUE(Eventually(
      [&] {
        return later.Exited(0ms).has_value() || Says(folder / "later.txt", "which is to take it");
      },
      20s));
  first.Signal(SIGTERM);
  first.Signal(SIGCONT);
  EXPECT_EQ(first.Exited(10s), 0);

  const auto redeemed = [&] {
    return ReadFile(folder / "settings.json").value_or("").find("LANTERN") != std::string::npos;
  };
  EXPECT_TRUE(Eventually(redeemed, 20s)) << ReadFile(folder / "later.txt").value_or("");
  EXPECT_FALSE(later.Exited(0ms)) << ReadFile(folder / "later.txt").value_or("");
}

TEST_F(WindowJourney, EndsCleanlyOnSigterm) {
  ChildProcess game = StartGame();
  ASSERT_FALSE(WaitForWindow().empty()) << "The game's window never showed";
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Exited(10s), 0);
}

TEST_F(WindowJourney, RefusesADisplayWithoutOpenGL) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune";
  const std::string said = OutputOf(
      fmt::format("{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_DRIVERS_PATH=/nonexistent "
                  "timeout 20 {} --data {} 2>&1 >/dev/null; echo \"status $?\"",
                  variable, program.string(), folder.Path()));
  EXPECT_NE(said.find("mirelune: There is no OpenGL"), std::string::npos) << said;
  EXPECT_TRUE(said.ends_with("\nstatus 1\n")) << said;
}

}  // namespace
}  // namespace mirelune
