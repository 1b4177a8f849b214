// Score-mode levels played as a player would: a chapter below its standard and then up to it,
// a play failed by its third wrong tap, and what the result page offers and tells.
#include <gmock/gmock.h>

#include <fstream>

#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "desktop/video_card.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/progress_bar.h"
#include "host/videos/rewarded_video_button.h"
#include "play/pictures/game_area.h"
#include "play/pictures/picture_area.h"
#include "play/results/win_stars.h"
#include "play/score/eraser_texture.h"
#include "play/score/flexible_game_controller.h"
#include "play/score/flexible_widgets.h"
#include "play/score/score_dialogs.h"
#include "support/play_screens.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class ScoreJourney : public testing::Test, protected ScoreScreen {
 protected:
  ScoreJourney()
      : player({.options = {.data = folder.Path() + "/data",
                            .hostConfig =
                                folder.Write("host.json", R"({"remote": {"score_mode": 1}})")},
                .scale = 0.25f}) {
    player.Wait(1.5);
  }

  void Enter(int chapter, int level) {
    SceneNavigator::GotoLevel(chapter, level);
    player.Wait(1);
    ASSERT_TRUE(player.Settle());
    ASSERT_EQ(Scenes::Current().ActiveName(), SceneNavigator::FlexibleGame);
    for (int i = 0; i < 40 && Controller() && Area().IsBlocked(); ++i) {
      if (player.Sees("OnSkip")) player.Tap("OnSkip");
      player.Wait(0.5);
    }
    ASSERT_NE(Controller(), nullptr);
    ASSERT_EQ(Controller()->gameState, GameState::Ready);
  }

  // The scratch card's sample, and its eraser.
  EraserTexture* ShowScratchCard() {
    player.Show("ScratchCard");
    player.Wait(1);
    return Stage::Current().Root().GetInChildren<EraserTexture>();
  }
  // A point of the card's foil, in fractions of it from its bottom left, as a tap's position.
  static Vec2 OnFoil(const EraserTexture& eraser, float x, float y) {
    const Rect foil = eraser.image->Owner().ScreenRect();
    return {foil.min.x + x * foil.Width(), ScreenHeight - (foil.min.y + y * foil.Height())};
  }

  void Find(int count) {
    std::vector<PictureAnswer*> answers = Area().answers;
    for (int i = 0; i < count && i < static_cast<int>(answers.size()); ++i) {
      player.Tap(OnScreen(answers[i]->Position));
      player.Wait(0.4);
    }
  }

  // A place of the picture as far as can be from every difference.
  void Miss() {
    player.Tap(OnScreen(FarthestFromDifferences(Area())));
    player.Wait(0.4);
  }

  // The result page asks for a rating now and then; the player declines.
  // A chapter's last slot plays the chapter's ending first, which the player skips.
  std::string ResultPage() {
    for (int i = 0; i < 80 && player.TopDialog() != "FlexibleWinDialog"; ++i) {
      if (player.TopDialog() == "RateUsDialog") player.Back();
      if (player.Sees("OnSkip")) player.Tap("OnSkip");
      player.Wait(0.5);
    }
    return player.TopDialog();
  }

  // Next on the result page, through the chapter bar and the one-time guide.
  void Next() {
    player.Wait(2.5);  // The page's buttons come in.
    player.Tap("OnNextClick");
    for (int i = 0; i < 20; ++i) {
      player.Wait(0.5);
      if (player.Sees("doneGameGuide")) player.Tap("doneGameGuide");
      const std::string top = player.TopDialog();
      if (top == "UnlockChapterDialog" || top == "NoReachStandardDialog") return;
      if (top.empty() && !Scenes::Current().Busy()) return;
    }
  }

  ScratchFolder folder;
  Player player;
};

TEST_F(ScoreJourney, AChapterBelowItsStandardStaysOpenUntilItsStarsReachIt) {
  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  const int slots = static_cast<int>(LevelManager::Instance().GetChapter(1)->LevelList.size());

  // One find and Done on every slot: one star each, below the standard.
  for (int slot = 1; slot <= slots; ++slot) {
    Enter(1, slot);
    Find(1);
    EXPECT_TRUE(player.Sees("OnDoneClickEvent"));
    player.Tap("OnDoneClickEvent");
    player.Wait(1.5);
    ASSERT_EQ(ResultPage(), "FlexibleWinDialog") << "slot " << slot;
    EXPECT_EQ(Controller()->levelRecorder->collectStar, 1);
    if (slot < slots) Next();
  }
  EXPECT_FALSE(progress.IsReachStandard(1));
  EXPECT_EQ(LevelManager::Instance().CurrentChapter(), 1);
  EXPECT_EQ(LevelManager::Instance().CurrentLevel(), slots) << "the chapter is not left";
  Next();
  EXPECT_EQ(player.TopDialog(), "NoReachStandardDialog");
  EXPECT_EQ(progress.GetChapterAnswerCount(1), slots);
  // The dialog's bar shows the stars won against the goal, not the goal alone.
  const auto* missed = Stage::Current().Root().GetInChildren<NoReachStandardDialog>();
  ASSERT_NE(missed, nullptr);
  EXPECT_EQ(missed->chapterProgressBar->totalAnswerTxt->text, std::to_string(slots));

  // Every difference of the other slots: the standard is reached before the last slot, and the
  // next chapter is announced.
  bool announced = false;
  for (int slot = 1; slot < slots; ++slot) {
    Enter(1, slot);
    Find(3);
    EXPECT_TRUE(Controller()->isDone) << "finding everything ends the play";
    player.Wait(2.5);
    ASSERT_EQ(ResultPage(), "FlexibleWinDialog") << "slot " << slot;
    EXPECT_EQ(Controller()->levelRecorder->collectStar, 3);
    Next();
    if (player.TopDialog() == "UnlockChapterDialog") {
      announced = true;
      break;
    }
  }
  EXPECT_TRUE(progress.IsReachStandard(1));
  EXPECT_TRUE(announced);
  EXPECT_GE(LevelManager::Instance().PassedChapter() + 1, 2) << "the next chapter is open";
}

// Done is dark and refuses taps until something is found: nothing found, nothing to keep. From
// the first find it is lit, and a press that slides off it leaves it lit.
TEST_F(ScoreJourney, DoneTakesNoTapUntilTheFirstFind) {
  Enter(1, 2);
  // The button as the player sees it, not as its controller holds it.
  const Image& look = *Stage::Current().SceneRoot().FindBelow("OnDoneClickEvent")->Get<Image>();
  const Sprite dark = look.sprite;
  ASSERT_NE(dark, Controller()->lightBtnSprite);
  player.Tap("OnDoneClickEvent");
  player.Wait(2.5);
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_FALSE(Controller()->isDone);
  EXPECT_EQ(Controller()->gameState, GameState::Ready);
  EXPECT_EQ(LevelManager::Instance().PassedLevel(), 0) << "the level is not passed";

  EXPECT_EQ(look.sprite, dark);

  Find(1);
  EXPECT_EQ(look.sprite, Controller()->lightBtnSprite) << "Done is not lit by the first find";
  const Vec2 done = player.CentreOf("OnDoneClickEvent");
  player.Down(0, done);
  player.Wait(0.2);
  player.Move(0, done + Vec2{0, 400});
  player.Up(0);
  player.Wait(0.5);
  EXPECT_EQ(look.sprite, Controller()->lightBtnSprite) << "a press that slid off unlit Done";
  EXPECT_FALSE(Controller()->isDone);
  // The star bar fills along its length by the share of the differences found.
  const ProgressBar& stars = *Controller()->collectStarProBar->starProBar;
  const Node& fill = *stars.progressImg;
  player.Wait(0.5);
  EXPECT_NEAR(fill.Width(), stars.progressMaxSize / Controller()->levelRecorder->totalAnswerCount,
              1);
  EXPECT_FLOAT_EQ(fill.Height(), 32);
  EXPECT_LE(fill.ScreenRect().max.y, fill.Parent()->ScreenRect().max.y) << "it spills out";
  player.Tap("OnDoneClickEvent");
  player.Wait(1.5);
  EXPECT_EQ(ResultPage(), "FlexibleWinDialog");
  // The guide to Done that the first find brought has slid away below the screen.
  const Node* guide = Stage::Current().SceneRoot().FindBelow("FlexibleDoneGuide");
  ASSERT_NE(guide, nullptr);
  EXPECT_LE(guide->ScreenRect().max.y, 1) << "the guide stays in sight";
}

TEST_F(ScoreJourney, NoPauseOrOpinionOpensWhileTheResultIsOnItsWay) {
  Enter(1, 1);
  Find(static_cast<int>(Area().answers.size()));
  ASSERT_EQ(Controller()->gameState, GameState::GameOver);
  for (const char* button : {"OnFeedbackClicked", "OnPauseClick"}) {
    player.Tap(button);
    player.Wait(0.1);
    EXPECT_EQ(player.TopDialog(), "") << button;
  }
  player.Back();
  EXPECT_EQ(player.TopDialog(), "");
  EXPECT_EQ(ResultPage(), "FlexibleWinDialog");
}

TEST_F(ScoreJourney, TheThirdWrongTapFailsThePlayAndRecordsNothing) {
  Enter(1, 2);
  Find(1);
  Miss();
  Miss();
  EXPECT_EQ(player.TopDialog(), "");
  Miss();
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "GameFailDialog");
  EXPECT_EQ(Controller()->gameState, GameState::GameOver);
  EXPECT_EQ(ChapterProgressManager::Instance().GetLevelCollectGoalCount(1, 2), 0);
  player.Tap("OnRetryClickEvent");
  player.Wait(1);
  EXPECT_THAT(Stage::Current().unwired, testing::IsEmpty()) << "the retry goes by the hearts";
  Enter(1, 2);
  EXPECT_EQ(Controller()->level, 2);
  EXPECT_FALSE(Controller()->isDone);
}

// The result page of a chapter's last slot offers the chapter's truth puzzle in place of the gift;
// closing the puzzle leads on as Next does, here to the goal the chapter missed.
TEST_F(ScoreJourney, TheLastSlotsResultPageLeadsToTheTruthPuzzleAndOn) {
  const ChapterInfo& chapter = *LevelManager::Instance().GetChapter(1);
  Enter(1, static_cast<int>(chapter.LevelList.size()));
  Find(1);
  player.Tap("OnDoneClickEvent");
  ASSERT_EQ(ResultPage(), "FlexibleWinDialog");
  player.Wait(2.5);
  const auto& page = *Stage::Current().Root().GetInChildren<FlexibleWinDialog>();
  ASSERT_TRUE(player.Sees("OnFindTheTruthClicked"));
  EXPECT_EQ(page.endingEntryText->text, "WHO WAS IN THE GALLERY LAST NIGHT?");
  EXPECT_FALSE(player.Sees("OnRewardVideoClicked"));
  player.Tap("OnFindTheTruthClicked");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), chapter.PuzzleDialog);
  player.Back();
  for (int i = 0; i < 20 && player.TopDialog() != "NoReachStandardDialog"; ++i) {
    player.Wait(0.5);
    if (player.Sees("doneGameGuide")) player.Tap("doneGameGuide");
  }
  EXPECT_EQ(player.TopDialog(), "NoReachStandardDialog");
  EXPECT_THAT(Stage::Current().unwired, testing::IsEmpty());
}

// How much of a graphic shows: its own alpha times that of every group it lies in.
float Showing(const Graphic& graphic) {
  float alpha = graphic.color.a;
  for (const Node* node = &graphic.Owner(); node; node = node->Parent()) {
    if (const FadeGroup* group = node->Get<FadeGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

// After Next, the page's stars fly to the chapter's bar and their empty slots go with the page:
// nothing of the page is left over the words of the guide that follows.
TEST_F(ScoreJourney, TheStarSlotsLeaveWithThePageAndTheGuideReadsClear) {
  Enter(1, 2);
  Find(1);
  player.Tap("OnDoneClickEvent");
  ASSERT_EQ(ResultPage(), "FlexibleWinDialog");
  player.Wait(2.5);
  player.Tap("OnNextClick");
  for (int i = 0; i < 20 && !player.Sees("doneGameGuide"); ++i) player.Wait(0.5);
  ASSERT_TRUE(player.Sees("doneGameGuide"));
  const auto& page = *Stage::Current().Root().GetInChildren<FlexibleWinDialog>();
  // The stars headed for the bar's own star, where it stands now that it is down.
  const Vec2 barStar =
      page.chapterProgressBar->Owner().FindChild("totalAnswer")->ScreenRect().Center();
  const Vec2 landing =
      Camera::Main().WorldToScreen(page.winDialogAnimation->proStarPos->WorldPosition());
  EXPECT_LT(Distance(landing, barStar), 4) << "the stars land beside the bar's star";
  const Node& guide = page.doneGameGuide->Owner();
  const Text& words = *guide.Need<Text>("words");
  const Rect read = words.Owner().ScreenRect();
  bool after = false;
  for (const Graphic* graphic : page.Owner().GetAllInChildren<Graphic>()) {
    if (graphic == &words) after = true;
    const Node& node = graphic->Owner();
    // Sparks that have died out draw nothing.
    if (!after || !node.IsShown() || Showing(*graphic) < 0.02f || node.Get<Particles>()) continue;
    if (node.Path().starts_with(guide.Path())) continue;
    EXPECT_FALSE(node.ScreenRect().Intersects(read)) << node.Path() << " covers the guide";
  }
  for (const Graphic* graphic : page.Owner().GetAllInChildren<Graphic>()) {
    const Node& node = graphic->Owner();
    const std::string path = node.Path();
    if (!node.IsShown() || path.find("star") == std::string::npos ||
        path.find("/slot") == std::string::npos) {
      continue;
    }
    EXPECT_LT(Showing(*graphic), 0.02f) << node.Path() << " stays behind";
  }
}

// The result page tells of the next slot's mission, and says nothing before a plain level.
TEST_F(ScoreJourney, TheResultPageTellsOfTheNextSlotsMission) {
  const ChapterInfo& chapter = *LevelManager::Instance().GetChapter(1);
  for (int slot : {1, 4}) {
    SCOPED_TRACE(slot);
    const LevelInfo& next = chapter.LevelList.at(slot);
    Enter(1, slot);
    Find(1);
    player.Tap("OnDoneClickEvent");
    ASSERT_EQ(ResultPage(), "FlexibleWinDialog");
    player.Wait(1);
    const auto& page = *Stage::Current().Root().GetInChildren<FlexibleWinDialog>();
    const bool mission = next.MissionType != MissionType::Normal;
    EXPECT_EQ(player.Sees("iconGroup"), mission);
    if (mission) {
      EXPECT_EQ(page.icon->sprite,
                StoryAssetsManager::MissionIcon(static_cast<int>(next.MissionType)));
    }
    EXPECT_THAT(Stage::Current().unwired, testing::IsEmpty());
  }
}

// The hint taken on credit is paid by its video as the page opens; the gift's video is ready again
// once that video has ended.
TEST_F(ScoreJourney, TheResultPagesGiftIsReadyAgainOnceTheOwedHintVideoHasPlayed) {
  WalletManager::Instance();  // A new player's wallet picks the hint mode; this test picks videos.
  player.Set("free_hint_count", Json(0));
  player.Set("hcnab", Json(0));
  Enter(2, 4);  // the game's twelfth level, which offers the gift
  player.Tap("OnHintClick");
  ASSERT_TRUE(Controller()->shouldPlayHintVideoOnEnd) << "the hint is taken on credit";
  Find(1);
  player.Tap("OnDoneClickEvent");
  ASSERT_EQ(ResultPage(), "FlexibleWinDialog");
  ASSERT_TRUE(player.Sees("VideoCard")) << "the owed hint video plays";
  player.Wait(VideoCard::VideoSeconds);
  ASSERT_FALSE(player.Sees("VideoCard"));
  player.Wait(2.5);  // The gift comes in.
  const auto& page = *Stage::Current().Root().GetInChildren<FlexibleWinDialog>();
  ASSERT_TRUE(player.Sees("OnRewardVideoClicked"));
  EXPECT_TRUE(page.adButton->Button()->interactable) << "the gift stays grey";
  EXPECT_FALSE(player.Sees("OnRewardVideoClicked/price/loading"));
  player.Tap("OnRewardVideoClicked");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("VideoCard")) << "the gift's own video plays";
}

// The page's gift is the player's the moment its video's reward arrives, on disk already, so that
// a kill before the video closes keeps it; a second report of that reward pays nothing more.
TEST_F(ScoreJourney, TheResultPagesGiftIsOwedAsItsVideosRewardArrivesAndPaidOnce) {
  Enter(2, 4);  // the game's twelfth level, which offers the gift
  Find(1);
  player.Tap("OnDoneClickEvent");
  ASSERT_EQ(ResultPage(), "FlexibleWinDialog");
  player.Wait(2.5);  // The gift comes in.
  WalletManager& wallet = WalletManager::Instance();
  const int before = wallet.Coins();
  player.Tap("OnRewardVideoClicked");
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees("VideoCard"));
  player.Send("AndroidAdBridge", "OnAdRewarded", "7");
  const std::optional<Json> saved =
      Json::Parse(ReadFile(folder.Path() + "/data/settings.json").value_or(""));
  ASSERT_TRUE(saved);
  const int owed = (*saved)["wm_owed_coins"].AsInt();
  EXPECT_GT(owed, 0) << "owed on disk before the video closes";
  player.Wait(VideoCard::VideoSeconds + 1);
  player.Wait(11);  // a coin fly-in, or a lucky spin's run to the owed prize
  EXPECT_EQ(wallet.Coins(), before + owed);
  EXPECT_EQ(wallet.OwedCoins(), 0);
}

TEST_F(ScoreJourney, TheScratchCardClearsWhereItIsRubbedAndThenAllAtOnce) {
  EraserTexture* eraser = ShowScratchCard();
  ASSERT_NE(eraser, nullptr);
  const auto at = [&](float x, float y) { return OnFoil(*eraser, x, y); };
  // A touch beside the card clears nothing.
  player.Tap(at(-0.2f, 0.5f));
  EXPECT_EQ(eraser->texRender.CountCleared(), 0);

  // One stroke through the middle clears a band, not the card.
  player.Down(0, at(0.2f, 0.5f));
  for (int step = 0; step <= 12; ++step) player.Move(0, at(0.2f + 0.05f * step, 0.5f));
  player.Up(0);
  EXPECT_GT(eraser->texRender.CountCleared(), 0);
  EXPECT_FALSE(eraser->disableScratch);
  const Bitmap& shown = eraser->image->sprite.texture->Pixels();
  EXPECT_EQ(shown.At(shown.width / 2, shown.height / 2)[3], 0);
  EXPECT_GT(shown.At(4, shown.height / 2)[3], 0);

  // Rubbing the whole middle gives way to the whole card.
  for (int row = 0; row <= 15 && !eraser->disableScratch; ++row) {
    const float y = 0.05f + 0.06f * row;
    player.Down(0, at(0.05f, y));
    for (int step = 0; step <= 22; ++step) player.Move(0, at(0.05f + 0.04f * step, y));
    player.Up(0);
  }
  EXPECT_TRUE(eraser->disableScratch);
  int left = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) left += shown.At(x, y)[3] > 0 ? 1 : 0;
  }
  EXPECT_EQ(left, 0);
}

TEST_F(ScoreJourney, AStrokeBegunOnAClearedSpotGoesOnClearing) {
  EraserTexture* eraser = ShowScratchCard();
  ASSERT_NE(eraser, nullptr);
  const auto at = [&](float x, float y) { return OnFoil(*eraser, x, y); };
  player.Down(0, at(0.5f, 0.5f));
  player.Up(0);
  const int first = eraser->texRender.CountCleared();
  ASSERT_GT(first, 0);
  // From the middle, already bare, out to fresh foil.
  player.Down(0, at(0.5f, 0.5f));
  for (int step = 1; step <= 6; ++step) player.Move(0, at(0.5f + 0.05f * step, 0.5f));
  player.Up(0);
  EXPECT_GT(eraser->texRender.CountCleared(), first) << "the stroke cleared nothing";
}

}  // namespace
}  // namespace mirelune
