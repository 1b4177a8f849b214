// The game killed at random moments of play and of saving, as a phone ends an app it needs the
// memory of: the next start always succeeds, sets nothing aside as unreadable, and has every
// setting that was saved before the kill.
//
// MIRELUNE_KILLS sets how many kills (12 by default), for the long runs.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalog/levels/level_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/random.h"
#include "engine/scene/stage.h"
#include "host/videos/app_reward_ad.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "play/pictures/picture_area.h"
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

// A way to a reward, as the player takes it: from the first step to the reward's landing in the
// wallet, each step a driver command.
struct RewardFlow {
  std::string name;
  std::vector<std::string> setup;  // a run before, killed once these have been saved
  std::vector<std::string> steps;
  // The steps after which the reward is the player's, wherever the kill comes; a kill before them
  // may leave it untaken, never taken twice.
  std::size_t earnedAfter = 0;
  bool hearts = false;     // the reward is hearts, else coins
  std::string retakeLink;  // a link that offers the reward again after a restart
};

constexpr const char* GiftLink = "mirelune://giftcode?code=SPRING";

int Total(const Json& store, bool hearts) {
  if (hearts) return store["wm_hearts"].AsInt() + store["wm_owed_hearts"].AsInt();
  const int coins = store.Has("wm_coins") ? store["wm_coins"].AsInt() : WalletManager::InitialCoins;
  return coins + store["wm_owed_coins"].AsInt();
}

Json StoreOf(const std::string& folder) {
  return Json::Parse(ReadFile(folder + "/settings.json").value_or("{}")).value_or(Json::Object());
}

// The second chapter's fourth level, whose page offers a gift for a video.
const std::vector<std::string> GiftLevel = {"set current_chapter 2", "set current_lvl 4",
                                            "set passed_chapter 2", "set passed_lvl 3"};

// The steps that open the level that `setup` makes the current one, in a run after it, and find
// its every difference as a player taps them: played here first to learn where they are.
std::vector<std::string> FindEveryDifference(const std::vector<std::string>& setup) {
  ScratchFolder folder;
  {
    Player before({.options = {.data = folder.Path()}, .seed = 1, .scale = 0.1f});
    before.Wait(3);
    for (const std::string& step : setup) {
      const std::size_t space = step.find(' ', 4);
      before.Set(step.substr(4, space - 4), *Json::Parse(step.substr(space + 1)));
    }
  }
  Player player({.options = {.data = folder.Path()}, .seed = 1, .scale = 0.1f});
  player.Show("Game");
  player.Wait(3);
  const auto* game = Stage::Current().SceneRoot().GetInChildren<GameController>();
  if (!game) throw std::runtime_error("The level did not open.");
  const PictureArea& area = *game->gameArea->upArea;
  std::vector<std::string> steps{"show Game", "wait 3"};
  for (const PictureAnswer* answer : area.answers) {
    const Vec2 at = player.FromScreen(area.PictureToScreen(answer->Position));
    steps.insert(steps.end(), {fmt::format("tap {} {}", at.x, at.y), "wait 0.3"});
  }
  return steps;
}

std::string Rewarded(int viewId) {
  return "send AndroidAdBridge OnAdRewarded " + std::to_string(viewId);
}

// A phone's host may tell of a video's reward well before the video closes; the desktop's card
// tells of both at its end. Each video here is told of early, then plays its three seconds out.
std::vector<RewardFlow> RewardFlows() {
  const std::string now = std::to_string(std::time(nullptr));
  std::vector<std::string> gift = FindEveryDifference(GiftLevel);
  const std::size_t won = gift.size();
  for (const char* step : {"wait 4", "press OnRewardVideoClicked", "wait 0.5"})
    gift.emplace_back(step);
  gift.push_back(Rewarded(AdViewIDConstants::Double));
  for (const char* step : {"wait 1", "wait 1.5", "wait 2", "wait 2"}) gift.emplace_back(step);
  std::vector<std::string> giftSetup{"wait 3"};
  giftSetup.insert(giftSetup.end(), GiftLevel.begin(), GiftLevel.end());
  return {
      {.name = "the day's reward", .steps = {"wait 0.5", "wait 1", "wait 1", "wait 2"}},
      {.name = "the lucky spin",
       .setup = {"wait 3"},
       .steps = {"show SpinRewardDialog", "wait 1", "wait 2", "wait 2", "wait 2"},
       .earnedAfter = 1},
      {.name = "a gift code",
       .setup = {"wait 3"},
       .steps = {fmt::format("send AppStartBridge HandleOpenURL {}", GiftLink), "wait 0.5",
                 "press OnCollect", "wait 1", "wait 2"},
       .earnedAfter = 2,
       .retakeLink = GiftLink},
      {.name = "a hint video",
       .setup = {"wait 3", "set hcnab 1", "set current_lvl 4", "set passed_lvl 3"},
       .steps = {"show Game", "wait 3", "press OnGetCoinsClick", "wait 0.5", "press OnWatchClicked",
                 "wait 1", "send AndroidAdBridge OnAdRewarded 3", "wait 1", "wait 1.5",
                 "press Close", "wait 3"},
       .earnedAfter = 7},
      {.name = "the time-out's video",
       // A heart short of full, with the refill clock just started, so that none comes by itself.
       .setup = {"wait 3", "set wm_hearts 2", "set wm_cdt " + now},
       .steps = {"show Game", "wait 11", "show FailureDialog", "wait 1",
                 "press OnExtraTimeBtnClick", "wait 1", "send AndroidAdBridge OnAdRewarded 10",
                 "wait 1", "wait 1.5", "wait 2"},
       .earnedAfter = 7,
       .hearts = true},
      {.name = "the heart refill's video",
       // No heart left, with the refill clock just started. Hearts are unlimited, so the lives
       // dialog keeps its lives view hidden; its video button is clicked there all the same.
       .setup = {"wait 3", "set wm_hearts 0", "set wm_cdt " + now,
                 "set lives_fill_up_first_time 0"},
       .steps = {"show EnergyDialog", "wait 1", "click OnVideoAdClicked", "wait 0.5",
                 Rewarded(AdViewIDConstants::Relive), "wait 1", "wait 1.5", "wait 2", "wait 2"},
       .earnedAfter = 5,
       .hearts = true},
      {.name = "the level-complete gift",
       .setup = giftSetup,
       .steps = gift,
       .earnedAfter = won + 4},
  };
}

struct Taken {
  std::size_t steps = 0;  // finished before the kill
  long operations = 0;    // on the disk, when the way was not killed
};

// Takes the way in a driver, killed as it reaches the `killAt`th write, flush or rename of its
// data folder (0: never).
Taken TakeTheWay(const RewardFlow& flow, const std::string& folder,
                 const std::vector<std::string>& arguments, long killAt) {
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string counted = folder + ".count";
  Taken taken;
  {
    DriverProcess driver(
        folder, 1,
        {"LD_PRELOAD=" + (bin / "libfailing-disk.so").string(),
         "MIRELUNE_FAILING_FOLDER=" + std::filesystem::canonical(folder).string(),
         "MIRELUNE_KILL_AT=" + std::to_string(killAt), "MIRELUNE_COUNT_FILE=" + counted,
         "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"},
        arguments);
    for (const std::string& step : flow.steps) {
      if (!driver.Say(step)) break;
      ++taken.steps;
    }
    if (taken.steps == flow.steps.size() && driver.Say("wait 2")) driver.Finish();
  }
  taken.operations = std::atol(ReadFile(counted).value_or("0").c_str());
  std::filesystem::remove(counted);
  return taken;
}

// Every reward killed between any two of its saves, and so at every instant that can differ:
// after the restart the wallet holds it once, or, killed before it was earned, not at all or once.
TEST(Killed, EveryRewardIsPaidExactlyOnceWheneverTheGameIsKilled) {
  const char* setting = std::getenv("MIRELUNE_KILLS");
  const int kills = setting ? std::atoi(setting) : 12;
  ScratchFolder folder;
  const std::string hostConfig = folder.Write("host.json", R"({"giftCodes": {"SPRING": 500}})");
  const std::vector<std::string> arguments{"--host-config", hostConfig};
  Random random(7);
  int run = 0;
  for (const RewardFlow& flow : RewardFlows()) {
    SCOPED_TRACE(flow.name);
    const std::string start = folder / ("start" + std::to_string(++run));
    std::filesystem::create_directory(start);
    if (!flow.setup.empty()) {
      DriverProcess driver(start, 1, {}, arguments);
      for (const std::string& step : flow.setup) ASSERT_TRUE(driver.Say(step)) << step;
      driver.Kill();
    }
    const int before = Total(StoreOf(start), flow.hearts);
    const auto copy = [&](const std::string& name) {
      std::string path = folder / name;
      std::filesystem::copy(start, path, std::filesystem::copy_options::recursive);
      return path;
    };
    // The whole way, to learn the reward and count the disk's operations.
    const std::string whole = copy("whole" + std::to_string(run));
    const Taken all = TakeTheWay(flow, whole, arguments, 0);
    ASSERT_EQ(all.steps, flow.steps.size()) << "a step of the way failed";
    const int reward = Total(StoreOf(whole), flow.hearts) - before;
    ASSERT_GT(reward, 0) << "the way gives nothing";
    ASSERT_GT(all.operations, 0);

    for (int kill = 0; kill < kills; ++kill) {
      // Spread over the whole way, one in each stretch.
      const long stretch = std::max(1L, all.operations / kills);
      const long at =
          1 + kill * all.operations / kills + random.Range(0, static_cast<int>(stretch));
      const std::string killed = copy(fmt::format("killed{}_{}", run, kill));
      const Taken taken = TakeTheWay(flow, killed, arguments, at);
      SCOPED_TRACE(fmt::format("killed at operation {} of {}, after {} steps", at, all.operations,
                               taken.steps));
      Player player(
          {.options = {.data = killed, .hostConfig = hostConfig}, .seed = 1, .scale = 0.1f});
      player.Wait(3);
      const WalletManager& wallet = WalletManager::Instance();
      const auto total = [&] {
        return flow.hearts ? wallet.Hearts() + wallet.OwedHearts()
                           : wallet.Coins() + wallet.OwedCoins();
      };
      if (!flow.retakeLink.empty()) {
        player.Send("AppStartBridge", "HandleOpenURL", flow.retakeLink);
        player.Wait(1);
        EXPECT_EQ(total(), before + reward) << "paid once, taken again if it was not";
      } else if (taken.steps >= flow.earnedAfter) {
        EXPECT_EQ(total(), before + reward);
      } else {
        EXPECT_THAT(total(), testing::AnyOf(before, before + reward));
      }
    }
  }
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
