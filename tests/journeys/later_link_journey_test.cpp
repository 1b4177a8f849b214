// Links that reach the game while it runs, as a later launch hands them over: a gift code's opens
// its gift box, and is checked again when it comes twice; a shared level's opens that level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "community/battle/photo_battle_controller.h"
#include "community/levels/level_res_config.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "host/links/gift_code_reward_dialog.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class LaterLinkJourney : public testing::Test {
 protected:
  // Looks the box up anew at each call and gives null when none is open, so no test holds a
  // pointer to a box that has since closed.
  static GiftCodeRewardDialog* Box() {
    return Stage::Current().Root().GetInChildren<GiftCodeRewardDialog>();
  }

  ScratchFolder folder;
  // Members are built in the order they are declared, and this one is here for its initializer:
  // host.json must be written after the folder exists and before the player below starts with it.
  // Moving it under the player would start the game without its gift codes.
  const bool configured =
      WriteFileDurably(folder / "host.json", R"({"giftCodes": {"SPRING": 500}})");
  Player player{
      {.options = {.data = folder / "data", .hostConfig = folder / "host.json"}, .scale = 0.1f}};
};

TEST_F(LaterLinkJourney, AGiftLinkOpensItsBoxAndIsCheckedAgainWhenItComesTwice) {
  player.Game().OpenLink("mirelune://giftcode?code=SPRING");
  ASSERT_TRUE(player.WaitUntil([] { return Box() && Box()->reward == 500; }, 20))
      << testing::PrintToString(player.Dialogs());
  EXPECT_TRUE(Box()->IsAvailable);
  player.Wait(1);
  player.Tap("rewardButton");
  // The second link waits until the first box is gone, so that a leftover box cannot be mistaken
  // for an answer to it.
  ASSERT_TRUE(player.WaitUntil([] { return !Box(); }, 10));

  player.Game().OpenLink("mirelune://giftcode?code=SPRING");
  ASSERT_TRUE(player.WaitUntil(
      [&] {
        // Turns the matcher into a plain bool, so the toasts can be asked repeatedly without a
        // failure being recorded at each early try.
        return testing::Value(player.Toasts(),
                              testing::Contains("This gift code has been used already."));
      },
      10));
}

TEST_F(LaterLinkJourney, ASharedLevelsLinkOpensThatLevel) {
  player.Wait(3);
  player.Game().OpenLink("https://mirelune.town/share/level/2");
  // Asked again and again while scenes change, so each pointer is checked before it is followed.
  // The scene's name alone would not tell which level opened; the id must match the 2 that ends
  // the link.
  const auto playing = [&] {
    const auto* battle = Stage::Current().SceneRoot().GetInChildren<PhotoBattleController>();
    return player.Scene() == SceneNavigator::PhotoBattle && battle && battle->levelResConfig &&
           battle->levelResConfig->LevelId == "2";
  };
  EXPECT_TRUE(player.WaitUntil(playing, 30)) << "still in " << player.Scene();
}

}  // namespace
}  // namespace mirelune
