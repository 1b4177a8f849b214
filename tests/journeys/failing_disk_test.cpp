// A disk that fails at each of the game's writes in turn, once or from then on, as a full or a
// broken disk does: the game plays on without crashing, and the next start on a sound disk
// succeeds, sets nothing aside as unreadable, and has what was saved before the failure.
//
// MIRELUNE_DISK_FAILURES caps how many of the writes are failed in turn (8 by default), for the
// long runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/levels/level_manager.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "support/driver_process.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

namespace fs = std::filesystem;

// A little play that saves: settings written one by one, a level entered and left, a restart.
const std::vector<std::string> Script = {
    "wait 2",
    "set steadfast \"before\"",
    "back",
    "wait 1",
    "tap 540 1514",
    "wait 3",
    "tap 932 104",
    "wait 1",
    "set first \"1\"",
    "set second \"2\"",
    "restart",
    "wait 2",
    "set third \"3\"",
    "back",
    "wait 1",
    "set fourth \"4\"",
};

struct Played {
  std::optional<int> exit;
  long operations = 0;
};

Played Play(const std::string& folder, long failAt, bool onwards) {
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string counted = folder + ".count";
  std::vector<std::string> environment = {
      "LD_PRELOAD=" + (bin / "libfailing-disk.so").string(),
      "MIRELUNE_FAILING_FOLDER=" + fs::canonical(folder).string(),
      "MIRELUNE_FAIL_AT=" + std::to_string(failAt), "MIRELUNE_COUNT_FILE=" + counted,
      // The sanitizers' runtime then comes second, which is sound for a library that only
      // forwards calls.
      "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
  if (onwards) environment.emplace_back("MIRELUNE_FAIL_ONWARDS=1");
  Played run;
  {
    DriverProcess driver(folder, 1, environment);
    for (const std::string& command : Script) driver.Say(command);
    run.exit = driver.Finish();
  }
  run.operations = std::atol(ReadFile(counted).value_or("0").c_str());
  fs::remove(counted);
  return run;
}

TEST(FailingDisk, EachWriteFailedInTurnCostsNothingSavedBefore) {
  const char* setting = std::getenv("MIRELUNE_DISK_FAILURES");
  const long cap = setting ? std::atol(setting) : 8;
  long operations = 0;
  {
    ScratchFolder folder;
    const Played sound = Play(folder.Path(), 0, false);
    ASSERT_EQ(sound.exit, 0);
    operations = sound.operations;
  }
  ASSERT_GT(operations, 3) << "the script saves nothing";
  RecordProperty("operations", static_cast<int>(operations));
  const long step = std::max(1L, operations / cap);
  for (long failAt = 1; failAt <= operations; failAt += step) {
    for (const bool onwards : {false, true}) {
      SCOPED_TRACE("operation " + std::to_string(failAt) + (onwards ? " and on" : " alone"));
      ScratchFolder folder;
      // Saved before anything fails: the game's own first start, on a sound disk.
      {
        Player first({.options = {.data = folder.Path()}, .scale = 0.1f});
        first.Wait(2);
        first.Set("kept", Json("from a sound disk"));
      }
      EXPECT_EQ(Play(folder.Path(), failAt, onwards).exit, 0) << "the game did not play on";
      Player next({.options = {.data = folder.Path()}, .scale = 0.1f});
      next.Wait(1);
      EXPECT_EQ(FilesSetAside(folder.Path()), std::vector<std::string>());
      EXPECT_EQ(next.Prefs()["kept"].AsString(), "from a sound disk");
      EXPECT_EQ(next.Scene(), "Home");
    }
  }
}

}  // namespace
}  // namespace mirelune
