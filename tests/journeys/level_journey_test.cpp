// Levels played to their end as a player would: taps through the real input queue, the clock on
// the manual clock, and the dialogs' own buttons.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "catalog/levels/level_manager.h"
#include "catalog/rewards/reward_manager.h"
#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/wallet_manager.h"
#include "desktop/video_card.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/guides/tutorial_panel.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "host/videos/app_reward_ad.h"
#include "kit/picture.h"
#include "play/clock/bottom_bar.h"
#include "play/game_controller.h"
#include "play/missions/puzzle_mode.h"
#include "play/pictures/game_area.h"
#include "play/results/win_dialog.h"
#include "support/named_events.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class FirstStart : public testing::Test {
 protected:
  ScratchFolder folder;
};

class LevelJourney : public testing::Test {
 protected:
  LevelJourney() : player({.options = {.data = folder.Path()}, .scale = 0.25f}) {
    player.Wait(1.5);
  }

  void Enter(int chapter, int level) {
    SceneNavigator::GotoLevel(chapter, level);
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    player.Wait(1.5);
    // A chapter's first level opens with the chapter's scene, which the player skips.
    if (player.Sees("OnSkip")) {
      player.Tap("OnSkip");
      player.Wait(2.5);
    }
    ASSERT_NE(Controller(), nullptr);
  }

  GameController* Controller() {
    return Stage::Current().SceneRoot().GetInChildren<GameController>();
  }

  // Where a player taps to hit a place of a picture, from the screen's top left.
  Vec2 OnScreen(const PictureArea& area, Vec2 place) {
    return player.FromScreen(area.PictureToScreen(place));
  }

  void FindAll(bool onLower = false) {
    GameController& game = *Controller();
    PictureArea& area = onLower ? *game.gameArea->downArea : *game.gameArea->upArea;
    // Where they are is read first: a find may end the level, and the answers with it.
    std::vector<Vec2> spots;
    for (const PictureAnswer* answer : area.answers)
      spots.push_back(OnScreen(area, answer->Position));
    for (const Vec2 spot : spots) {
      player.Tap(spot);
      player.Wait(0.3);
    }
  }

  // The shown node whose path ends with `name`, as the driver's tree tells it.
  Json Shown(std::string_view name) {
    const Json tree = player.Tree();
    for (const Json& node : tree["nodes"].Items()) {
      const std::string path = node["path"].AsString();
      if (path.ends_with("/" + std::string(name))) return node;
    }
    ADD_FAILURE() << "nothing called " << name << " is shown";
    return Json();
  }

  ScratchFolder folder;
  Player player;
};

TEST_F(FirstStart, TheGuidedFirstLevelLeadsThroughItsResultToTheNextLevel) {
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  player.Wait(2.5);
  if (player.Sees("Close")) player.Tap("Close");  // The day's reward.
  player.Wait(2);
  player.Tap("playButton");
  player.Wait(2);
  GameController* playing = Stage::Current().SceneRoot().GetInChildren<GameController>();
  ASSERT_NE(playing, nullptr);
  GameController& game = *playing;
  PictureArea& area = *game.gameArea->downArea;
  // The chapter's opening plays first; the player skips it.
  for (int i = 0; i < 40 && area.IsBlocked(); ++i) {
    if (player.Sees("OnSkip")) player.Tap("OnSkip");
    player.Wait(0.5);
  }
  ASSERT_EQ(game.gameState, GameState::Ready);
  EXPECT_TRUE(player.Sees("HandGuide"));  // The hand points at a difference on the lower picture.
  int finds = 0;
  for (PictureAnswer* answer : std::vector(area.answers)) {
    player.Tap(player.FromScreen(area.PictureToScreen(answer->Position)));
    player.Wait(0.3);
    // After the first find the pinch sign takes the hand's place.
    if (++finds == 1) {
      EXPECT_TRUE(player.Sees("PinchGuide"));
    }
  }
  EXPECT_FALSE(player.Sees("PinchGuide"));
  player.Wait(3.5);
  player.Tap("OnNextClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(3);
  GameController* next = Stage::Current().SceneRoot().GetInChildren<GameController>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->level, 2);
  EXPECT_EQ(next->gameState, GameState::Ready);
}

TEST_F(LevelJourney, AWonLevelLeadsToTheNextAndIsRememberedAfterARestart) {
  Enter(1, 1);
  GameController& game = *Controller();
  EXPECT_EQ(game.gameSession->Answers.size(), 3u);            // Chapter 1 shows three.
  player.Tap(OnScreen(*game.gameArea->upArea, {500, -330}));  // Nothing there.
  EXPECT_EQ(game.wrongCount, 1);
  FindAll();
  EXPECT_TRUE(game.isWin);
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);  // Recorded at once.
  EXPECT_EQ(player.TopDialog(), "");
  player.Wait(2.3);
  EXPECT_EQ(player.TopDialog(), "WinDialog");

  player.Back();  // The pause dialog over the win dialog's delay would be fine too; here: the list.
  player.Restart();
  player.Wait(1.5);
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);
  EXPECT_EQ(LevelManager::Instance().PassedLevel(), 1);
}

TEST_F(LevelJourney, NoPauseOrOpinionOpensWhileTheWinDialogIsOnItsWay) {
  Enter(1, 1);
  FindAll();
  ASSERT_TRUE(Controller()->isWin);
  for (const char* button : {"OnFeedbackClicked", "OnPauseClick"}) {
    player.Tap(button);
    player.Wait(0.1);
    EXPECT_EQ(player.TopDialog(), "") << button;
  }
  player.Back();
  EXPECT_EQ(player.TopDialog(), "");
  player.Wait(2);
  EXPECT_EQ(player.TopDialog(), "WinDialog");
}

TEST_F(LevelJourney, NextOnTheWinDialogOpensTheFollowingLevel) {
  Enter(1, 1);
  FindAll();
  player.Wait(2.5);
  ASSERT_EQ(player.TopDialog(), "WinDialog");
  player.Wait(1);
  player.Tap("OnNextClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(2);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->level, 2);
}

// The twelfth level of the game is one whose win offers a gift for a video.
constexpr int GiftChapter = 2, GiftLevel = 4;

// The gift waits in its loading state, greyed, until its video has loaded; then it takes taps,
// shows the coins it pays, and its shine sweeps over it.
TEST_F(LevelJourney, TheGiftWaitsForItsVideoThenShinesAndShowsItsCoins) {
  player.Show("WinDialog");
  player.Wait(3);
  ASSERT_TRUE(player.Sees("OnRewardVideoClicked"));
  EXPECT_FALSE(Shown("OnRewardVideoClicked")["button"].AsBool()) << "no video is loaded yet";
  EXPECT_TRUE(player.Sees("OnRewardVideoClicked/price/loading"));
  EXPECT_FALSE(player.Sees("OnRewardVideoClicked/price/icon"));
  EXPECT_EQ(Shown("coinContainer")["text"].AsString(),
            "+" + std::to_string(RewardManager::GetLevelFinishVideoRewardCoins()));

  player.Send("AndroidAdBridge", "OnAdLoaded", std::to_string(AdViewIDConstants::Double));
  player.Wait(0.5);
  EXPECT_TRUE(Shown("OnRewardVideoClicked")["button"].AsBool());
  EXPECT_FALSE(player.Sees("OnRewardVideoClicked/price/loading"));
  EXPECT_TRUE(player.Sees("OnRewardVideoClicked/price/icon"));
  const float shineAt = Shown("flashShadow")["rect"][0].AsFloat();
  player.Wait(2.3);
  EXPECT_NE(Shown("flashShadow")["rect"][0].AsFloat(), shineAt) << "the shine stood still";
}

// The time's-up page's +60 SECONDS is grey, takes no tap and turns its spinner in place of the
// video's mark until its video has loaded; then it is live.
TEST_F(LevelJourney, TheTimesUpExtraTimeWaitsGreyForItsVideoThenGoesLive) {
  player.Show("FailureDialog");
  player.Wait(1.5);
  ASSERT_EQ(player.TopDialog(), "FailureDialog");
  // The button as the player sees it, not as its dialog holds it.
  const Image& face = *Dialog<>::Top()->Owner().FindBelow("OnExtraTimeBtnClick")->Get<Image>();
  const auto shows = [&](bool live) {
    EXPECT_EQ(Shown("OnExtraTimeBtnClick")["button"].AsBool(), live);
    EXPECT_EQ(face.grey, !live);
    EXPECT_EQ(player.Sees("OnExtraTimeBtnClick/addTimeLoading"), !live);
    EXPECT_EQ(player.Sees("OnExtraTimeBtnClick/price/icon"), live);
  };
  {
    SCOPED_TRACE("no video loaded yet");
    shows(false);
  }
  player.Send("AndroidAdBridge", "OnAdLoaded", std::to_string(AdViewIDConstants::MoreTime));
  player.Wait(0.5);
  SCOPED_TRACE("its video loaded");
  shows(true);
}

// Watched to its end, the gift's video pays its coins once, flying in from the gift, which then
// goes: as many as the gift shows, which is twice as many when videos pay for hints as when coins
// do. A video closed early pays nothing and leaves the gift greyed.
TEST_F(LevelJourney, TheGiftsVideoPaysOnceWatchedAndNothingWhenClosedEarly) {
  struct Case {
    const char* name;
    bool hintsCostCoins;
    bool watched;
    int reward;
  };
  for (const Case& road :
       {Case{"videos pay for hints", false, true, 240},
        Case{"coins pay for hints", true, true, 120}, Case{"closed early", false, false, 240}}) {
    SCOPED_TRACE(road.name);
    // A new player's wallet picks the hint mode; each case picks its own.
    WalletManager::Instance();
    player.Set("hcnab", Json(road.hintsCostCoins ? 1 : 0));
    // The gift of a level past the eleventh is now and then a lucky spin: the level is replayed
    // until it offers coins.
    WinDialog* dialog = nullptr;
    for (int tries = 0; tries < 10 && !(dialog && dialog->mGiftType == GiftType::Coin); ++tries) {
      Enter(GiftChapter, GiftLevel);
      FindAll();
      player.Wait(4);
      ASSERT_EQ(player.TopDialog(), "WinDialog");
      dialog = Stage::Current().Root().GetInChildren<WinDialog>();
    }
    ASSERT_EQ(dialog->mGiftType, GiftType::Coin);
    EXPECT_EQ(Shown("coinContainer")["text"].AsString(), "+" + std::to_string(road.reward));
    WalletManager& wallet = WalletManager::Instance();
    const int before = wallet.Coins();
    const Vec2 gift = player.CentreOf("OnRewardVideoClicked");
    player.Tap("OnRewardVideoClicked");
    player.Wait(0.5);
    ASSERT_TRUE(player.Sees("VideoCard"));
    if (road.watched) {
      // The card has counted for half a second already; the coins set off as it closes.
      player.Wait(VideoCard::VideoSeconds - 0.5 + 0.1);
      const Node* coins = Stage::Current().Root().FindBelow("coinAnimContainer");
      ASSERT_NE(coins, nullptr);
      float nearest = 1e9f;
      for (const Node* coin : coins->Children()) {
        const Vec2 at = player.FromScreen(Camera::Main().WorldToScreen(coin->WorldPosition()));
        nearest = std::min(nearest, (at - gift).Length());
      }
      EXPECT_LT(nearest, 150) << "the coins fly in from the gift";
      player.Wait(3);
      EXPECT_EQ(wallet.Coins(), before + road.reward);
      EXPECT_FALSE(player.Sees("OnRewardVideoClicked")) << "the paid gift is gone";
    } else {
      player.Tap("closeButton");
      player.Wait(1);
      player.Send("AndroidAdBridge", "OnAdLoaded", std::to_string(AdViewIDConstants::Double));
      player.Wait(3);
      EXPECT_EQ(wallet.Coins(), before);
      ASSERT_TRUE(player.Sees("OnRewardVideoClicked"));
      EXPECT_FALSE(Shown("OnRewardVideoClicked")["button"].AsBool());
    }
  }
}

// The gift's video button tells the analytics the level just won, as the page's show does, though
// the win has already moved the player on to the next level.
TEST_F(LevelJourney, TheGiftsVideoButtonReportsTheWonLevel) {
  Enter(GiftChapter, GiftLevel);
  FindAll();
  player.Wait(4);
  ASSERT_EQ(player.TopDialog(), "WinDialog");
  const WinDialog& dialog = *Stage::Current().Root().GetInChildren<WinDialog>();
  const std::string analytics = folder / "analytics.jsonl";
  EXPECT_EQ(LevelOfLast(analytics, "Finish_show"), dialog.WonLevelNumber());
  player.Tap("OnRewardVideoClicked");
  player.Wait(0.5);
  const char* click =
      dialog.mGiftType == GiftType::SpinReward ? "Finsh_luckyspin_click" : "Finsh_double_click";
  EXPECT_EQ(LevelOfLast(analytics, click), dialog.WonLevelNumber());
}

// The gift is the player's the moment its video's reward arrives, on disk already, so that a kill
// before the video closes keeps it; and a second report of that reward pays nothing more. A host
// may tell of the reward well before the video closes; here it does, and again at the end.
TEST_F(LevelJourney, TheGiftIsOwedAsItsVideosRewardArrivesAndPaidOnce) {
  for (const GiftType type : {GiftType::Coin, GiftType::SpinReward}) {
    SCOPED_TRACE(type == GiftType::Coin ? "coins" : "a lucky spin");
    WinDialog* dialog = nullptr;
    for (int tries = 0; tries < 30 && !(dialog && dialog->mGiftType == type); ++tries) {
      Enter(GiftChapter, GiftLevel);
      FindAll();
      player.Wait(4);
      ASSERT_EQ(player.TopDialog(), "WinDialog");
      dialog = Stage::Current().Root().GetInChildren<WinDialog>();
    }
    ASSERT_EQ(dialog->mGiftType, type);
    WalletManager& wallet = WalletManager::Instance();
    const int before = wallet.Coins();
    player.Tap("OnRewardVideoClicked");
    player.Wait(0.5);
    player.Send("AndroidAdBridge", "OnAdRewarded", std::to_string(AdViewIDConstants::Double));
    const std::optional<Json> saved = Json::Parse(ReadFile(folder / "settings.json").value_or(""));
    ASSERT_TRUE(saved);
    const int owed = (*saved)["wm_owed_coins"].AsInt();
    EXPECT_GT(owed, 0) << "owed on disk before the video closes";
    player.Wait(VideoCard::VideoSeconds + 1);
    if (type == GiftType::SpinReward) {
      ASSERT_EQ(player.TopDialog(), "SpinRewardDialog");
      player.Wait(8);  // The run lands on the owed prize.
    }
    player.Wait(3);
    EXPECT_EQ(wallet.Coins(), before + owed);
    EXPECT_EQ(wallet.OwedCoins(), 0);
  }
}

// A gift that is a lucky spin opens the spin once its video is watched, and pays no coins itself.
TEST_F(LevelJourney, ALuckySpinGiftOpensTheSpinOnceItsVideoIsWatched) {
  WinDialog* dialog = nullptr;
  for (int tries = 0; tries < 30 && !(dialog && dialog->mGiftType == GiftType::SpinReward);
       ++tries) {
    Enter(GiftChapter, GiftLevel);
    FindAll();
    player.Wait(4);
    ASSERT_EQ(player.TopDialog(), "WinDialog");
    dialog = Stage::Current().Root().GetInChildren<WinDialog>();
  }
  ASSERT_EQ(dialog->mGiftType, GiftType::SpinReward);
  EXPECT_TRUE(player.Sees("spinContainer"));
  EXPECT_FALSE(player.Sees("coinContainer"));
  const int before = WalletManager::Instance().Coins();
  player.Tap("OnRewardVideoClicked");
  player.Wait(VideoCard::VideoSeconds + 1);
  EXPECT_EQ(player.TopDialog(), "SpinRewardDialog");
  EXPECT_FALSE(player.Sees("OnRewardVideoClicked")) << "the used gift is gone";
  EXPECT_EQ(WalletManager::Instance().Coins(), before);
  EXPECT_TRUE(Stage::Current().unwired.empty());
}

// A hint taken on credit is paid by its video as the level-complete page opens: the gift's video
// cannot be shown while it plays, and is ready again once it has ended, with no message of its own.
TEST_F(LevelJourney, TheGiftIsReadyAgainOnceTheOwedHintVideoHasPlayed) {
  WalletManager::Instance();
  player.Set("free_hint_count", Json(0));
  player.Set("hcnab", Json(0));
  Enter(GiftChapter, GiftLevel);
  player.Wait(1);
  player.Tap("OnHintClick");
  ASSERT_TRUE(Controller()->shouldPlayHintVideoOnEnd) << "the hint is taken on credit";
  FindAll();
  player.Wait(3);
  ASSERT_EQ(player.TopDialog(), "WinDialog");
  ASSERT_TRUE(player.Sees("VideoCard")) << "the owed hint video plays";
  EXPECT_TRUE(player.Sees("OnRewardVideoClicked/price/loading"));

  player.Wait(VideoCard::VideoSeconds);
  ASSERT_FALSE(player.Sees("VideoCard"));
  EXPECT_TRUE(Shown("OnRewardVideoClicked")["button"].AsBool()) << "the gift stays grey";
  EXPECT_FALSE(player.Sees("OnRewardVideoClicked/price/loading"));
  EXPECT_TRUE(player.Sees("OnRewardVideoClicked/price/icon"));
  player.Tap("OnRewardVideoClicked");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("VideoCard")) << "the gift's own video plays";
}

// The level-complete page's ways to the level list: the header's back button, the list button
// and the back key, each telling which it was.
TEST_F(LevelJourney, TheWinPagesHeaderBackListAndBackKeyLeadToTheLevelList) {
  for (const char* way : {"OnBackBtnClicked", "OnLevelListBtnClicked", "back key"}) {
    SCOPED_TRACE(way);
    player.Show("WinDialog");
    player.Wait(3);
    const std::size_t before = NamedEvents(folder / "analytics.jsonl").size();
    if (std::string_view(way) == "back key") {
      player.Back();
    } else {
      player.Tap(way);
    }
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    player.Wait(1);
    EXPECT_EQ(player.Scene(), SceneNavigator::Levels);
    const std::vector<std::string> events = NamedEvents(folder / "analytics.jsonl");
    const std::vector<std::string> sent(events.begin() + before, events.end());
    const bool headBack = std::ranges::count(sent, "Finish_head_back") == 1;
    const bool list = std::ranges::count(sent, "Finish_list_click") == 1;
    EXPECT_EQ(headBack, std::string_view(way) == "OnBackBtnClicked");
    EXPECT_EQ(list, std::string_view(way) == "OnLevelListBtnClicked");
  }
}

TEST_F(LevelJourney, TimeRunsOutBuysTimeOnceThenLosesAndRetries) {
  Enter(1, 2);
  const int coins = WalletManager::Instance().Coins();
  ASSERT_GE(coins, 200);
  player.Wait(121);
  ASSERT_EQ(player.TopDialog(), "TimeOutDialog");
  player.Wait(1);
  player.Tap("OnAddTime");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(WalletManager::Instance().Coins(), coins - 200);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  player.Wait(61);
  ASSERT_EQ(player.TopDialog(), "LoseEnergyDialog");
  player.Wait(1);
  player.Tap("OnRetryClick");
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(2.5);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->level, 2);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
}

TEST_F(LevelJourney, WithoutTheCoinsForMoreTimeTheLevelIsLostAtOnce) {
  Enter(1, 2);
  WalletManager::Instance().ConsumeCoins(WalletManager::Instance().Coins() - 199);
  player.Wait(121);
  EXPECT_EQ(player.TopDialog(), "LoseEnergyDialog");
  EXPECT_EQ(WalletManager::Instance().Coins(), 199);
}

TEST_F(LevelJourney, PausingWhileTheLevelOpensHoldsTheClockUntilThePauseIsLeft) {
  SceneNavigator::GotoLevel(1, 3);
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(0.5);
  player.Back();
  ASSERT_EQ(player.TopDialog(), "PauseDialog");
  player.Wait(10);
  BottomBar& bar = *Controller()->bottomBar;
  EXPECT_GT(bar.GetTimeLeft(), 119.9f);
  player.Tap("btnContinue");
  player.Wait(1.5);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_LT(bar.GetTimeLeft(), 119.5f);
}

TEST_F(LevelJourney, LeavingThePauseDuringTheOpeningWaitsForTheOpeningToEnd) {
  SceneNavigator::GotoLevel(2, 1);
  player.Wait(1);
  ASSERT_TRUE(player.Settle());
  player.Wait(1);
  ASSERT_TRUE(player.Sees("OnSkip"));
  player.Back();
  ASSERT_EQ(player.TopDialog(), "PauseDialog");
  player.Wait(1);
  player.Tap("btnContinue");
  player.Wait(3);
  BottomBar& bar = *Controller()->bottomBar;
  EXPECT_FLOAT_EQ(bar.GetTimeLeft(), bar.TIME_TOTAL);  // The opening still plays.
  player.Tap("OnSkip");
  player.Wait(3);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_LT(bar.GetTimeLeft(), bar.TIME_TOTAL);
}

// The back key pressed twice to leave the pause reaches the pause alone: the second press, while
// it slides away, opens no new pause that the first one's resume would leave with a running clock.
TEST_F(LevelJourney, BackPressedTwiceToLeaveThePauseLeavesPlayRunning) {
  Enter(1, 2);
  player.Wait(GameController::EntryDelay + 0.5);
  player.Back();
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "PauseDialog");
  player.Back();
  player.Back();
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "");
  const float left = Controller()->bottomBar->GetTimeLeft();
  player.Wait(3);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_LT(Controller()->bottomBar->GetTimeLeft(), left - 2);
}

TEST_F(LevelJourney, EveryMissionKindCanBeWon) {
  struct Case {
    int chapter, level;
    MissionType mission;
  };
  player.Set("puzzle_mode_guide", Json(1));
  for (const Case c : {Case{1, 5, MissionType::Gray}, Case{1, 7, MissionType::Turns},
                       Case{2, 3, MissionType::Battle}, Case{2, 6, MissionType::Night},
                       Case{3, 3, MissionType::Same}}) {
    SCOPED_TRACE(c.level);
    Enter(c.chapter, c.level);
    GameController& game = *Controller();
    ASSERT_EQ(game.levelInfo->MissionType, c.mission);
    player.Wait(3);  // Jinx plays the prank.
    GameArea& pair = *game.gameArea;
    if (c.mission == MissionType::Gray) {
      EXPECT_TRUE(pair.upArea->rawImage->grey);
    }
    if (c.mission == MissionType::Turns) {
      EXPECT_FLOAT_EQ(pair.downArea->Owner().scale.x, -1);
    }
    if (c.mission == MissionType::Battle) {
      PuzzleMode& puzzle = *game.puzzleMode;
      for (int guard = 0; guard < 20 && game.isPuzzleMode; ++guard) {
        for (const Ref<PuzzleItem>& tile : puzzle.puzzleList) {
          if (tile->isMatched) continue;
          for (const Ref<PuzzleItem>& other : puzzle.puzzleList) {
            if (other.Get() == tile.Get() || other->isMatched ||
                Distance(other->Owner().anchoredPosition, tile->originPos) > 1) {
              continue;
            }
            for (PuzzleItem* piece : {tile.Get(), other.Get()}) {
              const Node& node = piece->Owner();
              player.Tap(player.FromScreen(
                  Camera::Main().WorldToScreen(node.LocalToWorld(node.LocalRect().Center()))));
            }
            player.Wait(0.4);
            break;
          }
          break;
        }
      }
      player.Wait(2);
      EXPECT_FALSE(game.isPuzzleMode);
    }
    if (c.mission == MissionType::Same) {
      for (std::size_t i = 0; i < pair.upArea->answers.size(); ++i) {
        player.Tap(OnScreen(*pair.upArea, pair.upArea->answers[i]->Position));
        player.Tap(OnScreen(*pair.downArea, pair.downArea->answers[i]->Position));
        player.Wait(0.3);
      }
    } else {
      FindAll(c.mission == MissionType::Night || c.mission == MissionType::Turns);
    }
    EXPECT_TRUE(game.isWin);
    EXPECT_EQ(game.wrongCount, 0);
    player.Wait(2.5);
    EXPECT_EQ(player.TopDialog(), "WinDialog");
  }
}

TEST_F(LevelJourney, HintsInVideoModeCostOneVideoOwedToTheLevelsEnd) {
  WalletManager::Instance();  // A new player's wallet picks the hint mode; this test picks videos.
  player.Set("free_hint_count", Json(0));
  player.Set("hcnab", Json(0));
  Enter(1, 2);
  GameController& game = *Controller();
  ASSERT_FALSE(UserStrategy::ShouldHintCostCoin());
  player.Wait(1);
  player.Tap("OnHintClick");
  if (!game.shouldPlayHintVideoOnEnd) GTEST_SKIP() << "No hint video is ready on this host.";
  EXPECT_TRUE(game.gameArea->curHintAnswer);
  EXPECT_TRUE(player.Sees("HintTip"));
  EXPECT_TRUE(player.Sees("AreaHint"));
  player.Wait(0.6);
  player.Tap("OnHintClick");
  player.Wait(0.6);
  EXPECT_FLOAT_EQ(std::abs(game.gameArea->upArea->Owner().scale.x), 2);
  EXPECT_TRUE(player.Sees("HintMagnifier"));
  EXPECT_TRUE(game.isHintOnGoing);  // The marker is still flying.
  player.Wait(1.5);                 // The marker lands two seconds after the press.
  EXPECT_FALSE(game.isHintOnGoing);
  player.Tap("OnHintClick");  // Later hints of the level are free.
  EXPECT_TRUE(game.gameArea->curHintAnswer);
}

TEST_F(LevelJourney, HintsInCoinModeCostAHundredCoinsAStep) {
  WalletManager::Instance();
  player.Set("free_hint_count", Json(0));
  player.Set("hcnab", Json(1));
  Enter(1, 2);
  GameController& game = *Controller();
  // The day's reward, left behind on the home screen, is paid all the same.
  WalletManager::Instance().ConsumeCoins(WalletManager::Instance().Coins() - 200);
  player.Wait(1);
  player.Tap("OnHintClick");
  EXPECT_EQ(WalletManager::Instance().Coins(), 100);
  EXPECT_TRUE(game.gameArea->curHintAnswer);
  player.Wait(0.6);
  player.Tap("OnHintClick");
  EXPECT_EQ(WalletManager::Instance().Coins(), 0);
  player.Wait(2.5);
  EXPECT_FALSE(game.isHintOnGoing);
  player.Tap("OnHintClick");
  EXPECT_EQ(WalletManager::Instance().Coins(), 0);
  EXPECT_FALSE(game.gameArea->curHintAnswer);  // Nothing more for no coins.
}

// The coins of a watched hint video are the player's from the moment their dialog shows: stored
// as owed at once, so that a kill there keeps them, and paid once by a quit or the next start.
TEST_F(LevelJourney, TheHintVideosCoinsSurviveAQuitWhileTheirDialogIsUp) {
  WalletManager::Instance();
  player.Set("free_hint_count", Json(0));
  player.Set("hcnab", Json(1));
  Enter(1, 3);
  player.Wait(1);
  const int before = WalletManager::Instance().Coins();
  player.Send("AndroidAdBridge", "OnAdLoaded", std::to_string(AdViewIDConstants::Hint));
  player.Wait(0.5);
  player.Tap("OnGetCoinsClick");
  player.Wait(0.5);
  ASSERT_EQ(player.TopDialog(), "GetCoinsDialog");
  player.Tap("OnWatchClicked");
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees("VideoCard"));
  player.Wait(VideoCard::VideoSeconds);
  ASSERT_EQ(player.TopDialog(), "RewardDialog");
  const int paid = RewardManager::GetShopVideoCoins();
  const Json stored = player.Prefs();
  EXPECT_EQ(stored["wm_coins"].AsInt() + stored["wm_owed_coins"].AsInt(), before + paid)
      << "a kill now would lose them";
  player.Restart();
  player.Wait(1.5);
  EXPECT_EQ(WalletManager::Instance().Coins(), before + paid);
  EXPECT_EQ(player.Prefs()["wm_owed_coins"].AsInt(), 0);
}

TEST_F(LevelJourney, TheGamesLastLevelIsReportedByItsOwnNumber) {
  const LevelManager& levels = LevelManager::Instance();
  const int last = static_cast<int>(levels.GetChapter(levels.ChapterCount())->LevelList.size());
  Enter(levels.ChapterCount(), last);
  FindAll();
  EXPECT_EQ(levels.CurrentChapter(), 1);  // The story starts over.
  player.Wait(2.5);
  // The chapter's ending plays before the dialog, each of its lines for as long as it takes to
  // read.
  for (int i = 0; i < 120 && !Stage::Current().SceneRoot().GetInChildren<WinDialog>(); ++i) {
    player.Wait(0.5);
  }
  auto* dialog = Stage::Current().SceneRoot().GetInChildren<WinDialog>();
  ASSERT_NE(dialog, nullptr);
  const int number = levels.GetLevelOrderInGame(levels.ChapterCount(), last);
  EXPECT_GT(number, 1);
  EXPECT_EQ(dialog->WonLevelNumber(), number);
  EXPECT_EQ(Controller()->PlayedLevelNumber(), number);
}

// Taps anywhere, the back key and waits of any length, through scene changes, the level's
// opening, hints, wins and dialogs: the game always has something the player can press.
TEST_F(LevelJourney, RandomTapsAndBackKeysNeverLeaveTheGameStuck) {
  Random random(7);
  const auto somethingTakesTaps = [this] {
    for (const Json& node : player.Tree()["nodes"].Items()) {
      if (node["button"].AsBool()) return true;
    }
    return false;
  };
  for (int round = 0; round < 6; ++round) {
    SceneNavigator::GotoLevel(1, 1 + round % 8);
    for (int step = 0; step < 60; ++step) {
      const int roll = random.Range(0, 10);
      if (roll < 6) {
        player.Tap(Vec2(random.Range(0.f, 1080.f), random.Range(0.f, 1920.f)));
      } else if (roll < 7) {
        player.Back();
      } else if (roll < 8 && Controller()) {
        FindAll(random.Range(0, 2) == 1);
      } else {
        player.Wait(random.Range(0.05f, 2.5f));
      }
    }
    player.Wait(3);
    ASSERT_TRUE(somethingTakesTaps()) << "round " << round;
    // With no dialog left over a level that is not over, play runs.
    for (int closing = 0; closing < 4 && !player.TopDialog().empty(); ++closing) {
      if (player.TopDialog() == "PauseDialog") {
        player.Tap("btnContinue");
      } else {
        player.Back();
      }
      player.Wait(1);
    }
    // A level still in its opening or its first seconds holds play until its entry.
    if (player.Sees("OnSkip")) player.Tap("OnSkip");
    player.Wait(GameController::EntryDelay + 0.5);
    if (GameController* game = Controller(); game && player.TopDialog().empty() && !game->isWin &&
                                             game->gameState != GameState::GameOver) {
      EXPECT_EQ(game->gameState, GameState::Ready) << "round " << round;
    }
  }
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

// In coin mode a watched hint video pays its coins through the reward dialog; the clock stands
// still while that dialog covers the pictures, and runs again once it is gone.
TEST_F(LevelJourney, TheClockStandsStillBehindTheHintVideosReward) {
  Enter(1, 3);
  ASSERT_TRUE(UserStrategy::ShouldHintCostCoin());
  BottomBar& bar = *Controller()->bottomBar;
  player.Tap("OnGetCoinsClick");
  player.Wait(0.8);
  if (player.TopDialog() == "GetCoinsDialog") player.Tap("OnWatchClicked");
  player.Wait(VideoCard::VideoSeconds + 1.5);
  ASSERT_EQ(player.TopDialog(), "RewardDialog");
  const float left = bar.GetTimeLeft();
  player.Wait(10);
  EXPECT_FLOAT_EQ(bar.GetTimeLeft(), left) << "the clock ran on behind the reward";
  player.Tap("Close");
  player.Wait(2.5);
  EXPECT_EQ(player.TopDialog(), "");
  const float after = bar.GetTimeLeft();
  player.Wait(1);
  EXPECT_LT(bar.GetTimeLeft(), after) << "the clock stays stopped after the reward";
}

// The dialogs over play say what they mean: the pause's opinion button does not wear the question
// mark that elsewhere stands for something hidden, and a time-out with nothing found is not
// greeted as a near miss.
TEST_F(LevelJourney, TheDialogsOverPlaySayWhatTheyMean) {
  Enter(1, 2);
  player.Tap("OnPauseClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "PauseDialog");
  const Node* opinion = Dialog<>::Top()->Owner().FindBelow("btnFeedback");
  ASSERT_NE(opinion, nullptr);
  const Sprite worn = opinion->FindChild("Image")->Get<Image>()->sprite;
  const Sprite question = kit::Art("Kit/icon_question");
  EXPECT_FALSE(worn.texture == question.texture && worn.region == question.region);
  player.Tap("btnContinue");
  player.Wait(1);

  WalletManager::Instance().AddCoins(500);
  player.Wait(Controller()->bottomBar->GetTimeLeft() + 1);
  ASSERT_EQ(player.TopDialog(), "TimeOutDialog");
  ASSERT_EQ(Controller()->matchCount, 0);
  for (const Text* words : Dialog<>::Top()->Owner().GetAllInChildren<Text>()) {
    EXPECT_EQ(words->text.find("close"), std::string::npos) << words->text;
  }
}

// Before play starts the clock already shows the level's own time, whatever it is.
TEST(LevelClock, ShowsTheLevelsOwnTimeWhilePlayIsHeld) {
  for (const int seconds : {90, 200}) {
    SCOPED_TRACE(seconds);
    ScratchFolder folder;
    Player player({.options = {.data = folder.Path(),
                               .hostConfig = folder.Write(
                                   "host.json",
                                   fmt::format(R"({{"remote": {{"level_time": {}}}}})", seconds))},
                   .scale = 0.25f});
    player.Wait(1.5);
    SceneNavigator::GotoLevel(1, 2);
    player.Wait(0.5);
    ASSERT_TRUE(player.Settle());
    GameController* game = Stage::Current().SceneRoot().GetInChildren<GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->bottomBar->isPause) << "play is no longer held";
    EXPECT_EQ(game->bottomBar->digitTime->text,
              fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  }
}

// The time's-up panel sits higher and smaller on a 4:3 screen, once its slide has ended, and keeps
// its place on every other screen.
TEST(TimesUpPanel, SitsHigherAndSmallerOnAFourByThreeScreenOnly) {
  struct Case {
    Vec2 screen;
    bool moved;
  };
  for (const Case c : {Case{{1536, 2048}, true}, Case{{768, 1024}, true}, Case{{1080, 1920}, false},
                       Case{{1080, 2340}, false}}) {
    SCOPED_TRACE(c.screen.x);
    ScratchFolder folder;
    Player player({.options = {.data = folder.Path(), .screen = c.screen}, .scale = 0.25f});
    player.Wait(1.5);
    player.Show("FailureDialog");
    player.Wait(1.5);
    ASSERT_EQ(player.TopDialog(), "FailureDialog");
    const Node& panel = *Dialog<>::Top()->panel;
    if (c.moved) {
      EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 195);
      EXPECT_FLOAT_EQ(panel.scale.x, 0.9f);
    } else {
      EXPECT_NEAR(panel.anchoredPosition.y, 0, 1);
      EXPECT_FLOAT_EQ(panel.scale.x, 1);
    }
  }
}

// The tile puzzle's first-time guide: the hand points at a tile, and once that tile is picked it
// points at the tile that belongs where the first one stands, until the player swaps them.
TEST_F(LevelJourney, TheTilePuzzleGuidePointsAtTheSecondTileOnceTheFirstIsPicked) {
  Enter(2, 3);
  player.Wait(2.5);
  GameController& game = *Controller();
  ASSERT_NE(game.puzzleMode, nullptr);
  const auto pointedAt = [] {
    TutorialPanel* panel = Stage::Current().Root().GetInChildren<TutorialPanel>();
    return panel && panel->Owner().IsShown() ? panel->hand->WorldPosition() : std::optional<Vec2>();
  };
  const auto tileUnder = [&](Vec2 world) -> PuzzleItem* {
    for (const Ref<PuzzleItem>& tile : game.puzzleMode->puzzleList) {
      const Node& node = tile->Owner();
      if (Distance(node.LocalToWorld(node.LocalRect().Center()), world) < 0.01f) return tile;
    }
    return nullptr;
  };
  const std::optional<Vec2> first = pointedAt();
  ASSERT_TRUE(first) << "no guide on the first battle level";
  PuzzleItem* picked = tileUnder(*first);
  ASSERT_NE(picked, nullptr);
  player.Tap(player.FromScreen(Camera::Main().WorldToScreen(*first)));
  player.Wait(0.5);
  EXPECT_EQ(game.puzzleMode->curPiece.Get(), picked);
  const std::optional<Vec2> second = pointedAt();
  ASSERT_TRUE(second) << "the guide's second step is gone";
  PuzzleItem* partner = tileUnder(*second);
  ASSERT_NE(partner, nullptr);
  EXPECT_LE(Distance(partner->newPos, picked->originPos), PuzzleItem::HomeTolerance);
  EXPECT_EQ(CPlayerPrefs::GetInt(PuzzleMode::GuideKey), 1);
}

}  // namespace
}  // namespace mirelune
