#include <gtest/gtest.h>

#include "drive/player.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

TEST(HomeJourney, StartsOnTheHomeScreenAndLeavesThroughItsQuitDialog) {
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  player.Wait(3);  // The home screen comes in behind the scene change's overlay, then its intro.

  EXPECT_EQ(player.Scene(), "Home");
  player.Back();  // The day's reward, on a first start, goes first.
  player.Wait(3);
  player.Tap("HandleBackEvent");
  player.Wait(1);
  EXPECT_EQ(player.Tree()["dialogs"], Json::Array({"QuitDialog"}));
  EXPECT_FALSE(player.HasQuit());
  player.Tap("btnQuit");
  EXPECT_TRUE(player.HasQuit());
}

// A second back key while the settings slide away lands on them, not on the home screen: no
// "LEAVING?" opens behind a dialog the player was only closing.
TEST(HomeJourney, BackPressedTwiceToCloseTheSettingsAsksNothingMore) {
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  PastTheGreetings(player);
  player.Wait(2);
  player.Tap("settingsButton");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "SettingDialog");
  player.Back();
  player.Back();
  player.Wait(1);
  EXPECT_EQ(player.Tree()["dialogs"], Json::Array());
  player.Back();
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "QuitDialog");
}

}  // namespace
}  // namespace mirelune
