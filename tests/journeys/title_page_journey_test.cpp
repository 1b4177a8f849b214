/*
 * Starts the game on a scratch folder of its own, checks that Home offers OnQuit as a button, and
 * quits by tapping it.
 */
#include <gtest/gtest.h>

#include "drive/player.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

TEST(TitlePageJourney, StartsOnTheTitlePageAndQuitsFromIt) {
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  player.Wait(1);  // The home screen comes in behind the scene change's overlay.

  const Json tree = player.Tree();
  EXPECT_EQ(tree["scene"].AsString(), "Home");
  // Stays false when no node has the path, so a missing button fails too.
  bool quitShown = false;
  for (const Json& node : tree["nodes"].Items()) {
    if (node["path"].AsString() == "Home/Canvas/OnQuit") quitShown = node["button"].AsBool();
  }
  EXPECT_TRUE(quitShown);

  player.Wait(1);
  EXPECT_FALSE(player.HasQuit());
  player.Tap("OnQuit");
  EXPECT_TRUE(player.HasQuit());
}

}  // namespace
}  // namespace mirelune
