// The coin counters that screens put in their top bars: where a screen gives its counter a tag, a
// tap on the counter sends it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "drive/player.h"
#include "support/named_events.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr double Settling = 3;

struct Tagged {
  const char* screen;
  const char* tag;
};

class CoinCounters : public testing::TestWithParam<Tagged> {
 protected:
  ScratchFolder folder;
};

TEST_P(CoinCounters, ATapOnTheCounterSendsItsScreensTag) {
  const Tagged& counter = GetParam();
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  player.Wait(2);
  player.Show(counter.screen);
  // A community level downloads on real time: the player waits a frame at a time meanwhile.
  for (int frame = 0; frame < 3000 && player.TopDialog() == "LevelTransitionDialog"; ++frame) {
    player.Wait(Player::FrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  player.Wait(Settling);
  // The first start's reward still covers the home screen.
  if (player.TopDialog() == "RewardDialog") {
    player.Back();
    player.Wait(Settling);
  }
  // A chapter's first level opens with the chapter's scene, which the player skips.
  if (player.Sees("OnSkip")) {
    player.Tap("OnSkip");
    player.Wait(Settling);
  }
  ASSERT_TRUE(player.Sees("CoinGroup"));
  const std::size_t before = NamedEvents(folder / "analytics.jsonl").size();
  player.Tap("CoinGroup");
  player.Wait(0.5);
  const std::vector<std::string> events = NamedEvents(folder / "analytics.jsonl");
  EXPECT_EQ(std::vector<std::string>(events.begin() + before, events.end()),
            std::vector<std::string>{counter.tag});
}

INSTANTIATE_TEST_SUITE_P(Screens, CoinCounters,
                         testing::Values(Tagged{"Home", "Home_head_coins"},
                                         Tagged{"Levels", "List_head_coin"},
                                         Tagged{"Game", "Play_coins"},
                                         Tagged{"FailureDialog", "Timeisup_head_coins"},
                                         Tagged{"WinDialog", "Finish_head_coin"},
                                         Tagged{"FlexibleWinDialog", "Finish_head_coin"},
                                         Tagged{"PhotoBattle", "Online_coins"},
                                         Tagged{"PhotoBattleWinDialog", "Online_finish_head_coin"}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace mirelune
