// The game killed at random moments of play and of saving, as a phone ends an app it needs the
// memory of: the next start always succeeds, sets nothing aside as unreadable, and has every
// setting that was saved before the kill.
//
// MIRELUNE_KILLS sets how many kills (12 by default), for the long runs.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "catalog/levels/level_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/data/random.h"
#include "support/driver_process.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

using Kept = std::map<std::string, std::string>;

// Taps about the screen and writes settings, some of them long, until it is killed. Answers how
// each key may stand after the kill: as it was kept, or as last confirmed, or as sent after that.
std::map<std::string, std::set<std::string>> PlayUntilKilled(DriverProcess& driver,
                                                             const Kept& kept, Random& random) {
  std::map<std::string, std::set<std::string>> allowed;
  for (int key = 0; key < 12; ++key) {
    const std::string name = "survival_" + std::to_string(key);
    allowed[name] = {kept.contains(name) ? kept.at(name) : ""};
  }
  if (!driver.Say("wait 0.5")) ADD_FAILURE() << "the driver did not answer";
  const int killAfter = random.Range(3, 120);
  for (int i = 0; i < killAfter; ++i) {
    const int roll = random.Range(0, 10);
    if (roll < 4) {
      driver.Say("tap " + std::to_string(random.Range(0, 1080)) + " " +
                 std::to_string(random.Range(0, 1920)));
    } else if (roll < 5) {
      driver.Say("wait " + std::to_string(random.Range(0.05f, 1.0f)));
    } else {
      const std::string key = "survival_" + std::to_string(random.Range(0, 12));
      const std::string value = std::to_string(i) + std::string(random.Range(0, 4000), 'x');
      allowed[key].insert(value);
      // Once confirmed, nothing earlier may come back.
      if (driver.Say(fmt::format("set {} \"{}\"", key, value))) allowed[key] = {value};
    }
  }
  // The kill comes while the last writes are under way.
  for (int i = random.Range(1, 6); i > 0; --i) {
    const std::string key = "survival_" + std::to_string(random.Range(0, 12));
    const std::string value = "late" + std::to_string(i) + std::string(random.Range(0, 4000), 'y');
    allowed[key].insert(value);
    driver.Send(fmt::format("set {} \"{}\"", key, value));
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
  // A random tap can quit the game through its own dialog, but nothing may end it otherwise.
  if (const std::optional<int> status = driver.Ended(); status && *status != 0) {
    ADD_FAILURE() << "the driver ended by itself, with status " << *status;
  }
  driver.Kill();
  return allowed;
}

TEST(Killed, EveryStartAfterAKillSucceedsAndKeepsWhatWasSaved) {
  const char* setting = std::getenv("MIRELUNE_KILLS");
  const int kills = setting ? std::atoi(setting) : 12;
  ScratchFolder folder;
  Random random(5);
  Kept kept;  // What the last start found, to be found again unless written since.
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("after kill " + std::to_string(kill + 1));
    std::map<std::string, std::set<std::string>> allowed;
    {
      DriverProcess driver(folder.Path(), kill + 1);
      allowed = PlayUntilKilled(driver, kept, random);
    }
    Player player({.options = {.data = folder.Path()}, .seed = 1, .scale = 0.1f});
    player.Wait(1);
    EXPECT_EQ(FilesSetAside(folder.Path()), std::vector<std::string>());
    const Json prefs = player.Prefs();
    for (const auto& [key, values] : allowed) {
      EXPECT_TRUE(values.contains(prefs[key].AsString())) << key << " was lost or mixed up";
    }
    kept.clear();
    for (const auto& [key, value] : prefs.Members()) {
      if (key.starts_with("survival_")) kept[key] = value.AsString();
    }
  }
  EXPECT_FALSE(kept.empty()) << "no setting was ever saved";
}

// The day's coins are the player's from the moment their dialog shows, and a kill before they are
// collected does not take them, nor give them twice.
TEST(Killed, AKillWhileTheDaysRewardIsShownKeepsItsCoins) {
  ScratchFolder folder;
  {
    DriverProcess driver(folder.Path(), 1);
    ASSERT_TRUE(driver.Say("wait 3"));
    driver.Kill();
  }
  Player player({.options = {.data = folder.Path()}, .seed = 1, .scale = 0.1f});
  player.Wait(3);
  EXPECT_EQ(player.TopDialog(), "") << "the day's reward came once";
  EXPECT_EQ(WalletManager::Instance().Coins(), WalletManager::InitialCoins + 300);
}

}  // namespace
}  // namespace mirelune
