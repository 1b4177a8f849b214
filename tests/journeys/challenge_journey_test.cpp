// Challenge runs of both kinds played through the real input path: finds, misses, the clock
// running out, the share revive, bought time, the best score kept over a restart, and the day's
// heart for a good score.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>

#include "catalog/wallet/wallet_manager.h"
#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "host/config/config_controller.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_controller.h"
#include "play/challenge/challenge_dialogs.h"
#include "play/challenge/challenge_timer.h"
#include "support/play_screens.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class ChallengeJourney : public testing::TestWithParam<ChallengeType>, protected ChallengeScreen {
 protected:
  ChallengeJourney() : player({.options = {.data = folder.Path()}, .scale = 0.25f}) {
    player.Wait(1.5);
  }

  void Enter() { Open(player, GetParam()); }

  void Find() {
    player.Tap(OnScreen(Board().answer->anchoredPosition));
    player.Wait(3);
  }

  // The board's corner farthest from the odd item.
  void Miss() { player.Tap(OnScreen(FarthestCorner(Board()))); }

  ScratchFolder folder;
  Player player;
};

TEST_P(ChallengeJourney, FindsMissesTimeOutsReviveAndBoughtTimeKeepTheRunAndItsBest) {
  Enter();
  const ChallengeInitItems* first = &Board();
  const int cells = ChallengeAssetManager::Instance().CreatedCount();
  // The board draws in one batch: every cell from one texture, the odd one from its own part.
  const Sprite odd = Board().answerImage->sprite;
  int common = 0;
  for (const Ref<Image>& cell : ChallengeAssetManager::Instance().challengeOpenList) {
    EXPECT_EQ(cell->sprite.texture, odd.texture);
    if (cell.Get() != Board().answerImage.Get()) {
      EXPECT_NE(cell->sprite.region, odd.region);
      ++common;
    }
  }
  EXPECT_EQ(common, Board().shape.Count() - 1);
  Find();
  EXPECT_EQ(Controller()->score, 1);
  EXPECT_NE(&Board(), first) << "a find brings a new board";
  EXPECT_EQ(ChallengeAssetManager::Instance().CreatedCount(), cells)
      << "a board of the same size reuses the cells of the last";
  if (GetParam() == ChallengeType::Timing) {
    EXPECT_GT(Clock().SecondsLeft(), 58) << "two seconds come back with each find";
  } else {
    EXPECT_GT(Clock().SecondsLeft(), 17) << "each board starts a full clock";
  }

  // A miss flashes the odd item, and only then ends the run; pausing meanwhile opens nothing.
  Miss();
  player.Wait(1);
  player.Back();
  player.Tap("OnPauseClick");
  EXPECT_EQ(player.TopDialog(), "");
  player.Wait(2.5);
  EXPECT_EQ(player.TopDialog(), "ChallengeTimeOutDialog");
  EXPECT_TRUE(player.Sees("OnReviveButtonClick"));
  player.Back();
  EXPECT_EQ(player.TopDialog(), "ChallengeTimeOutDialog") << "the back key is swallowed";

  // Sharing revives the run once, with its score and a full clock on a new board.
  player.Tap("OnReviveButtonClick");
  player.Wait(2.5);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_EQ(Controller()->score, 1);
  Find();
  EXPECT_EQ(Controller()->score, 2);

  // The clock runs out; no second revive is offered.
  player.Wait(Clock().SecondsLeft() + 4);
  EXPECT_EQ(player.TopDialog(), "ChallengeTimeOutDialog");
  EXPECT_FALSE(player.Sees("OnReviveButtonClick"));

  // Bought time carries the run on with its score, a new board and the seconds bought.
  const int coins = WalletManager::Instance().Coins();
  ASSERT_GE(coins, 200);
  player.Tap("OnAddTime");
  player.Wait(1.5);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(WalletManager::Instance().Coins(), coins - 200);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_GT(Clock().SecondsLeft(), 55);
  // The face counts the bought seconds down from the first moment.
  const std::string shown = Clock().digitTime->text;
  player.Wait(2);
  EXPECT_NE(Clock().digitTime->text, shown) << "the clock stands still";
  Find();
  EXPECT_EQ(Controller()->score, 3);

  // The best score outlives the app; a retry starts a new run from nothing.
  player.Restart();
  player.Wait(1.5);
  Enter();
  EXPECT_EQ(Controller()->bestScore, 3);
  EXPECT_EQ(Controller()->score, 0);
}

TEST_P(ChallengeJourney, TheUnlockedHintCostsItsCoinsAndCirclesTheOddItem) {
  Enter();
  const int coins = WalletManager::Instance().Coins();
  player.Tap("OnHintClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "UnlockHintDialog");
  player.Tap("OnCoinClicked");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(WalletManager::Instance().Coins(), coins - 100);
  Node* mark = Board().content->FindChild("hintMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_LT(Distance(mark->anchoredPosition, Board().answer->anchoredPosition), 1);
  player.Tap("OnHintClick");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "") << "the hint is bought once a run";
}

// The hint's offer covers the board: the clock waits for the player's choice, and the run goes on
// once the offer has closed, whichever way it closed.
TEST_P(ChallengeJourney, TheClockWaitsWhileTheHintIsOffered) {
  Enter();
  for (const char* leave : {"back", "OnCoinClicked"}) {
    SCOPED_TRACE(leave);
    player.Tap("OnHintClick");
    player.Wait(0.5);
    ASSERT_EQ(player.TopDialog(), "UnlockHintDialog");
    const float left = Clock().SecondsLeft();
    player.Wait(3);
    EXPECT_FLOAT_EQ(Clock().SecondsLeft(), left) << "the clock ran behind the offer";
    if (std::string(leave) == "back") {
      player.Back();
    } else {
      player.Tap(leave);
    }
    player.Wait(1);
    EXPECT_EQ(player.TopDialog(), "");
    const float after = Clock().SecondsLeft();
    player.Wait(1);
    EXPECT_LT(Clock().SecondsLeft(), after) << "the run stays stopped";
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ChallengeJourney,
                         testing::Values(ChallengeType::Diminishing, ChallengeType::Timing));

class TimedRun : public testing::Test, protected ChallengeScreen {
 protected:
  TimedRun() : player({.options = {.data = folder.Path()}, .scale = 0.25f}) { player.Wait(1.5); }

  ScratchFolder folder;
  Player player;
};

// The two seconds a find gives back fly in beside the clock, where the player sees them whole,
// stopwatch and all, for as long as they show.
TEST_F(TimedRun, TheSecondsGivenBackShowBesideTheClock) {
  Open(player, ChallengeType::Timing);
  player.Tap(OnScreen(Board().answer->anchoredPosition));
  const Rect screen = Rect::At({0, 0}, Camera::Main().ScreenPixels());
  const Rect clock = Clock().clock->Owner().ScreenRect();
  int frames = 0;
  for (player.Wait(Player::FrameSeconds); const Node* effect = Clock().Owner().FindBelow("AddTime");
       player.Wait(0.1)) {
    ++frames;
    for (const Node* part : {effect, static_cast<const Node*>(effect->FindChild("clock"))}) {
      const Rect seen = part->ScreenRect();
      EXPECT_TRUE(screen.Contains(seen.min) && screen.Contains(seen.max))
          << part->Path() << " lies partly off the screen";
    }
    EXPECT_LT(Distance(effect->ScreenRect().Center(), clock.Center()), screen.Height() / 4)
        << "far from the clock";
  }
  EXPECT_GT(frames, 5) << "the seconds never showed";
}

// Whatever item a run asks for, its name keeps clear of the clock face and of the seconds beside
// it, even when bought time has given the clock two digits.
TEST_F(TimedRun, TheNameOfEveryItemStaysClearOfTheSeconds) {
  Open(player, ChallengeType::Timing);
  const auto shown = [](const Text& text) {
    const Rect lines = text.Extent();
    return Rect{text.Owner().LocalToScreen(lines.min), text.Owner().LocalToScreen(lines.max)};
  };
  Clock().digitTime->text = "80";
  for (int key = 0; key < ChallengeAssetManager::SetCount; ++key) {
    for (const std::string& sprite : ChallengeAssetManager::Set(key).sprites) {
      const std::string words = fmt::format("Find The {}", challenge::DisplayName(sprite));
      SCOPED_TRACE(words);
      Clock().SetTitle(words);
      player.Wait(0.1);
      const Rect title = shown(*Clock().title), seconds = shown(*Clock().digitTime);
      EXPECT_LT(title.max.x, seconds.min.x);
      EXPECT_GT(title.min.x, Clock().clock->Owner().ScreenRect().max.x);
      EXPECT_TRUE(Clock().Owner().ScreenRect().Contains(title.min) &&
                  Clock().Owner().ScreenRect().Contains(title.max));
    }
  }
}

// The odd item's reach is a world measure: on a taller screen a world unit spans more of the
// board, and a tap just inside the reach still finds the item.
TEST(ChallengeReach, ATapWithinReachFindsTheOddItemOnEveryScreen) {
  struct Case {
    Vec2 screen;
    float away;  // World units from the odd item.
    bool found;
  };
  for (const Case c : {Case{{1080, 1920}, 1.3f, true}, Case{{1080, 2340}, 1.3f, true},
                       Case{{1080, 2340}, 1.7f, false}, Case{{1536, 2048}, 1.3f, true}}) {
    SCOPED_TRACE(c.screen.y);
    ScratchFolder folder;
    Player player({.options = {.data = folder.Path(), .screen = c.screen}, .scale = 0.25f});
    player.Wait(1.5);
    ChallengeController::challengeType() = static_cast<int>(ChallengeType::Diminishing);
    SceneNavigator::GotoChallenge();
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    player.Wait(0.5);
    ChallengeController* controller =
        Stage::Current().SceneRoot().GetInChildren<ChallengeController>();
    ASSERT_NE(controller, nullptr);
    const ChallengeInitItems& board = *controller->challengeInitItems;
    const Camera& camera = Camera::Main();
    const Vec2 odd = board.content->LocalToWorld(board.answer->anchoredPosition);
    player.Tap(player.FromScreen(camera.WorldToScreen(odd + Vec2(c.away, 0))));
    player.Wait(0.1);
    EXPECT_EQ(controller->score, c.found ? 1 : 0);
  }
}

// A good score earns the day's heart while the hearts are not full: its button pays once, from
// where it stands, and goes.
TEST(ChallengeEnd, TheDailyHeartIsOfferedForAGoodScoreWhileTheHeartsAreNotFull) {
  struct Case {
    const char* name;
    int hearts;
    int score;
    bool offered;
  };
  for (const Case c : {Case{"a good score", 3, 22, true}, Case{"a low score", 3, 21, false},
                       Case{"full hearts", 5, 22, false}}) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
    player.Wait(1.5);
    WalletManager& wallet = WalletManager::Instance();
    wallet.AddHearts(c.hearts - wallet.Hearts());
    ASSERT_EQ(wallet.Hearts(), c.hearts);
    ChallengeTimeOutDialogContext context(1);
    context.ChallengeScore = {c.score, 31, 22};
    int paid = 0;
    Vec2 from;
    context.RewardCallBack = [&](Vec2 at) {
      ++paid;
      from = at;
    };
    DialogUtil::ShowDialogWithContext(ChallengeTimeOutDialog::TemplateName, context);
    player.Wait(1);
    ASSERT_EQ(player.Sees("rewardBtn"), c.offered);
    if (!c.offered) continue;
    const auto& dialog = *Stage::Current().Root().GetInChildren<ChallengeTimeOutDialog>();
    const Vec2 button = dialog.rewardBtn->Owner().WorldPosition();
    player.Tap("rewardBtn");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(from, button);
    EXPECT_FALSE(player.Sees("rewardBtn"));
    EXPECT_FALSE(dialog.rewardBtn->interactable);
    EXPECT_TRUE(Stage::Current().unwired.empty());
  }
}

}  // namespace
}  // namespace mirelune
