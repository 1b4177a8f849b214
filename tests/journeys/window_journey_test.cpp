// The real program in a real window, on a virtual X display, clicked as a player would.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "drive/player.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

using namespace std::chrono_literals;

class WindowJourney : public testing::Test {
 protected:
  void SetUp() override {
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) {
      GTEST_SKIP() << "Xvfb and xdotool are needed to open a real window";
    }
    // Xvfb picks a free display and tells its number through the pipe. A laptop's 768 pixels.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]),
                                             "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
    close(pipe[1]);
    std::string number;
    for (char c; read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
    close(pipe[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    variable = "DISPLAY=:" + number;
  }

  ChildProcess StartGame() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune";
    return ChildProcess({program, "--data", folder.Path()},
                        {variable, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  }

  std::string X(const std::string& command) {
    return OutputOf(variable + " xdotool " + command + " 2>/dev/null");
  }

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

  ScratchFolder folder;
  std::optional<ChildProcess> display;
  std::string variable;
};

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
  const Vec2 screen{1080, 1920};
  const float zoom = std::min(size.x / screen.x, size.y / screen.y);
  const auto click = [&](Vec2 at) {
    const Vec2 in = (size - screen * zoom) / 2 + at * zoom;
    X(fmt::format("mousemove --window {} {} {} click 1", window, std::lround(in.x),
                  std::lround(in.y)));
  };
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
