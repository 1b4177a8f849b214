// A random player, let loose from every screen the game has: nothing it does may crash the game,
// strand it where the home screen cannot be reached, or show one level twice in a list. The
// sanitizers' build runs it too.
//
// MIRELUNE_MONKEY_EVENTS sets the events spent on each screen (30 by default), MIRELUNE_MONKEY_SEED
// the seed, for the long runs, and MIRELUNE_MONKEY_SCREEN one screen alone, to look into a finding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/stage.h"
#include "engine/scene/wiring.h"
#include "support/monkey.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

long Setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtol(value, nullptr, 10) : fallback;
}

TEST(Monkey, FromEveryScreenTheHomeScreenStaysInReach) {
  const long perScreen = Setting("MIRELUNE_MONKEY_EVENTS", 30);
  const long seed = Setting("MIRELUNE_MONKEY_SEED", 1);
  const char* only = std::getenv("MIRELUNE_MONKEY_SCREEN");
  ScratchFolder folder;
  const LaunchOptions options{.data = folder.Path()};
  Player player({.options = options, .seed = static_cast<std::uint64_t>(seed), .scale = 0.25f});
  player.Wait(3);
  int events = 0;
  const std::vector<std::string> screens = player.List();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // The loading overlays stand until the load behind them ends, and their samples have none.
    if (screens[i] == "LevelTransitionDialog" || screens[i] == "LoadingPanel") continue;
    if (only && screens[i] != only) continue;
    SCOPED_TRACE("let loose on " + screens[i]);
    player.Show(screens[i]);
    player.Wait(1);
    Monkey monkey(player, seed * 1000 + i, options.screen);
    monkey.Play(static_cast<int>(perScreen));
    events += monkey.Events();
    for (const std::string& repeat : monkey.Repeats()) ADD_FAILURE() << repeat;
    // Whatever the taps opened found every part it is wired with, and holds none unset.
    for (const std::string& line : UnsetParts(Stage::Current().Root())) ADD_FAILURE() << line;
    ASSERT_TRUE(monkey.MakeForHome())
        << monkey.Recent() << player.Scene() << " " << player.Tree()["dialogs"].ToString();
  }
  for (const std::string& line : Stage::Current().unwired) ADD_FAILURE() << line;
  RecordProperty("events", events);
}

}  // namespace
}  // namespace mirelune
