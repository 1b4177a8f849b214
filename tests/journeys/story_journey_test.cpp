// The road of a new player: the home screen, the day's reward, the first level won, and the same
// place found again after the game is started anew.
#include <gtest/gtest.h>

#include "catalog/levels/level_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "story/lists/level_cell.h"
#include "story/lists/levels_controller.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr double Settling = 2.5;

class StoryJourney : public testing::Test {
 protected:
  template <class T>
  T* Find() {
    return Stage::Current().SceneRoot().GetInChildren<T>();
  }

  // Taps every difference of the upper picture, where a player sees it.
  void FindEveryDifference() {
    GameController& game = *Find<GameController>();
    PictureArea& area = *game.gameArea->upArea;
    for (PictureAnswer* answer : std::vector(area.answers)) {
      player.Tap(player.FromScreen(area.PictureToScreen(answer->Position)));
      player.Wait(0.3);
    }
  }

  // Until the level takes taps: behind its overlay, and its chapter's opening when it has one.
  void WaitForPlay() {
    for (int i = 0; i < 60; ++i) {
      player.Wait(0.5);
      if (player.Sees("OnSkip")) {
        player.Tap("OnSkip");
        continue;
      }
      GameController* game = Find<GameController>();
      if (game && game->gameState == GameState::Ready && !player.TopDialog().empty()) continue;
      if (game && game->gameState == GameState::Ready) return;
    }
    FAIL() << "the level never began";
  }

  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.25f}};
};

TEST_F(StoryJourney, FromAFirstStartThroughTheDaysRewardToTheFirstLevelAndBackAfterARestart) {
  player.Wait(Settling);
  ASSERT_EQ(player.Scene(), "Home");
  ASSERT_EQ(player.TopDialog(), "RewardDialog");
  const int coins = WalletManager::Instance().Coins();
  player.Tap("Close");  // COLLECT
  player.Wait(Settling);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(WalletManager::Instance().Coins(), coins + 300);

  player.Tap("playButton");
  player.Wait(Settling);
  ASSERT_EQ(player.Scene(), "Game");
  WaitForPlay();
  FindEveryDifference();
  EXPECT_TRUE(Find<GameController>()->isWin);

  player.Restart();
  player.Wait(Settling);
  EXPECT_EQ(player.Scene(), "Home");
  EXPECT_EQ(player.TopDialog(), "") << "the day's reward came once";
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);

  // The chapter list leads to the first chapter's levels, where the second is now open.
  SceneNavigator::GotoChapterList(false);
  player.Wait(Settling);
  player.Tap("frameImage");
  player.Wait(Settling);
  ASSERT_EQ(player.Scene(), "Levels");
  const LevelsController& list = *Find<LevelsController>();
  EXPECT_TRUE(list.cells[1]->cellButton->interactable);
  EXPECT_FALSE(list.cells[2]->cellButton->interactable);

  player.Back();
  player.Wait(Settling);
  player.Back();
  player.Wait(Settling);
  EXPECT_EQ(player.Scene(), "Home");
  player.Tap("playButton");
  player.Wait(Settling);
  ASSERT_EQ(player.Scene(), "Game");
  EXPECT_EQ(Find<GameController>()->level, 2);
}

}  // namespace
}  // namespace mirelune
