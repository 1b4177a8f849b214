// The coin counters that screens put in their top bars: where a screen gives its counter a tag, a
// tap on the counter sends it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/counters/add_coins_animation.h"
#include "catalog/counters/coin_group.h"
#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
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

// Opens `screen` as a player would meet it, past whatever stands before it.
void Open(Player& player, const std::string& screen) {
  player.Wait(2);
  player.Show(screen);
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
}

TEST_P(CoinCounters, ATapOnTheCounterSendsItsScreensTag) {
  const Tagged& counter = GetParam();
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  Open(player, counter.screen);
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

// The middle of the picture of the topmost shown counter of the kind, on the screen.
template <class Counter>
std::optional<Vec2> CounterPicture() {
  std::optional<Vec2> middle;
  for (Counter* counter : Stage::Current().SceneRoot().GetAllInChildren<Counter>()) {
    const Node* icon = counter->Owner().FindChild("icon");
    if (counter->Owner().IsShown() && icon) middle = icon->ScreenRect().Center();
  }
  return middle;
}

// Where the icons of the coin effect, and of the heart effect, land on the screen.
Vec2 Landing(const char* effect, const char* spot) {
  const Node* layer = Stage::Current().Root().FindBelow(effect);
  EXPECT_NE(layer, nullptr) << effect;
  const Node* target = layer ? layer->FindBelow(spot) : nullptr;
  EXPECT_NE(target, nullptr) << spot;
  return target ? Camera::Main().WorldToScreen(target->WorldPosition()) : Vec2();
}

class FlyIns : public testing::TestWithParam<const char*> {
 protected:
  ScratchFolder folder;
};

// Coins and hearts that fly in land on the middle of the counter's own picture.
TEST_P(FlyIns, CoinsAndHeartsLandOnTheMiddleOfTheirCountersPicture) {
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  Open(player, GetParam());
  AddCoinsAnimation::AddCoins(300, {}, true);
  AddCoinsAnimation::AddHearts(5, {}, true);
  AddHeartsAnimation::AddHearts(1, {}, true);
  player.Wait(Player::FrameSeconds);
  constexpr float Near = 2;
  const std::optional<Vec2> coin = CounterPicture<CoinGroup>();
  ASSERT_TRUE(coin);
  EXPECT_LT(Distance(Landing("AddCoinsAnimation", "coinGroupImage"), *coin), Near);
  const std::optional<Vec2> heart = CounterPicture<EnergyGroup>();
  if (!heart) return;
  EXPECT_LT(Distance(Landing("AddCoinsAnimation", "heartGroupImage"), *heart), Near);
  EXPECT_LT(Distance(Landing("AddHeartsAnimation", "hearGroupImage"), *heart), Near);
}

INSTANTIATE_TEST_SUITE_P(Screens, FlyIns,
                         testing::Values("Home", "Levels", "Game", "WinDialog", "FlexibleWinDialog",
                                         "Challenge"));

}  // namespace
}  // namespace mirelune
