// Levels played to their end as a player would: taps through the real input queue, the clock on
// the manual clock, and the dialogs' own buttons.
#include <gmock/gmock.h>

#include "catalog/levels/level_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "play/clock/bottom_bar.h"
#include "play/game_controller.h"
#include "play/missions/puzzle_mode.h"
#include "play/pictures/game_area.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class LevelJourney : public testing::Test {
 protected:
  static constexpr float ScreenHeight = 1920;

  LevelJourney() : player({.options = {.data = folder.Path()}, .scale = 0.25f}) { player.Wait(1.5); }

  void Enter(int chapter, int level) {
    SceneNavigator::GotoLevel(chapter, level);
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    player.Wait(1.5);
    ASSERT_NE(Controller(), nullptr);
  }

  GameController* Controller() {
    return Stage::Current().SceneRoot().GetInChildren<GameController>();
  }

  // Where a player taps to hit a place of a picture, from the screen's top left.
  Vec2 OnScreen(const PictureArea& area, Vec2 place) {
    const Node& picture = area.Owner();
    const Vec2 local = place - (picture.pivot - anchor::Center) * picture.Size();
    const Vec2 screen = Camera::Main().WorldToScreen(picture.LocalToWorld(local));
    return {screen.x, ScreenHeight - screen.y};
  }

  void FindAll(bool onLower = false) {
    GameController& game = *Controller();
    PictureArea& area = onLower ? *game.gameArea->downArea : *game.gameArea->upArea;
    for (PictureAnswer* answer : std::vector(area.answers)) {
      player.Tap(OnScreen(area, answer->Position));
      player.Wait(0.3);
    }
  }

  std::string TopDialog() {
    const Json tree = player.Tree();
    const auto dialogs = tree["dialogs"].Items();
    return dialogs.empty() ? "" : dialogs.back().AsString();
  }

  ScratchFolder folder;
  Player player;
};

TEST_F(LevelJourney, AWonLevelLeadsToTheNextAndIsRememberedAfterARestart) {
  Enter(1, 1);
  GameController& game = *Controller();
  EXPECT_EQ(game.gameSession->Answers.size(), 3u);  // Chapter 1 shows three.
  player.Tap(OnScreen(*game.gameArea->upArea, {500, -330}));  // Nothing there.
  EXPECT_EQ(game.wrongCount, 1);
  FindAll();
  EXPECT_TRUE(game.isWin);
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);  // Recorded at once.
  EXPECT_EQ(TopDialog(), "");
  player.Wait(2.3);
  EXPECT_EQ(TopDialog(), "WinDialog");

  player.Back();  // The pause dialog over the win dialog's delay would be fine too; here: the list.
  player.Restart();
  player.Wait(1.5);
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);
  EXPECT_EQ(LevelManager::Instance().PassedLevel(), 1);
}

TEST_F(LevelJourney, NextOnTheWinDialogOpensTheFollowingLevel) {
  Enter(1, 1);
  FindAll();
  player.Wait(2.5);
  ASSERT_EQ(TopDialog(), "WinDialog");
  player.Wait(1);
  player.Tap("OnNextClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(2);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->level, 2);
}

TEST_F(LevelJourney, TimeRunsOutBuysTimeOnceThenLosesAndRetries) {
  Enter(1, 2);
  ASSERT_GE(WalletManager::Instance().Coins(), 200);
  player.Wait(121);
  ASSERT_EQ(TopDialog(), "TimeOutDialog");
  player.Wait(1);
  player.Tap("OnAddTime");
  player.Wait(1);
  EXPECT_EQ(TopDialog(), "");
  EXPECT_EQ(WalletManager::Instance().Coins(), 0);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  player.Wait(61);
  ASSERT_EQ(TopDialog(), "LoseEnergyDialog");
  player.Wait(1);
  player.Tap("OnRetryClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(2.5);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->level, 2);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
}

TEST_F(LevelJourney, PausingWhileTheLevelOpensHoldsTheClockUntilThePauseIsLeft) {
  SceneNavigator::GotoLevel(1, 3);
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(0.5);
  player.Back();
  ASSERT_EQ(TopDialog(), "PauseDialog");
  player.Wait(10);
  BottomBar& bar = *Controller()->bottomBar;
  EXPECT_GT(bar.GetTimeLeft(), 119.9f);
  player.Tap("btnContinue");
  player.Wait(1.5);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_LT(bar.GetTimeLeft(), 119.5f);
}

TEST_F(LevelJourney, ABattleLevelRefusesHintsUntilItsTilesAreHome) {
  Enter(2, 3);
  GameController& game = *Controller();
  EXPECT_TRUE(game.isPuzzleMode);
  player.Wait(2.5);
  PuzzleMode* puzzle = game.puzzleMode;
  ASSERT_NE(puzzle, nullptr);
  EXPECT_TRUE(puzzle->Owner().IsShown());
  game.OnHintClick();
  EXPECT_FALSE(game.gameArea->curHintAnswer);
}

}  // namespace
}  // namespace mirelune
