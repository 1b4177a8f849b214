/*
 * Checks the chapter list and the level list against stored progress: which cells open, what they
 * show and where a click on them leads. A test writes the progress through StartWith, enters a
 * list through ChapterList or LevelList and reads the controller's cells directly, or taps the
 * screen and looks at the scene that follows. The progress has two sides, the chapters and levels
 * passed and the current chapter and level, and the cases set them apart where an entry depends on
 * one of them.
 */
#include <filesystem>

#include "catalog/levels/chapter_info.h"
#include "catalog/levels/level_info.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "engine/data/files.h"
#include "engine/draw/content.h"
#include "engine/picture/codec.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "story/lists/chapter_cell.h"
#include "story/lists/chapters_controller.h"
#include "story/lists/level_cell.h"
#include "story/lists/levels_controller.h"
#include "story/lists/unlock_chapter_dialog.h"
#include "story_test.h"

namespace mirelune {
namespace {

// Two chapters passed, three levels of the third won, and the fourth level of it under way.
const std::vector<std::pair<std::string, Json>> MidStory = {{"passed_chapter", Json(2)},
                                                            {"passed_lvl", Json(3)},
                                                            {"current_chapter", Json(3)},
                                                            {"current_lvl", Json(4)}};

class Lists : public StoryTest {
 protected:
  // The controller belongs to the scene just entered, so the reference is good only until the next
  // scene change; ask again after one.
  ChaptersController& ChapterList() {
    Go([] { SceneNavigator::GotoChapterList(false); });
    ChaptersController* list = Find<ChaptersController>();
    EXPECT_NE(list, nullptr);
    return *list;
  }
  LevelsController& LevelList(int chapter) {
    Go([chapter] { SceneNavigator::GotoLevelList(chapter); });
    LevelsController* list = Find<LevelsController>();
    EXPECT_NE(list, nullptr);
    return *list;
  }
  // Looks at both the click and the padlock, since a cell being unlocked may have lost one sign of
  // being locked before the other.
  static bool Opens(const ChapterCell& cell) {
    return cell.cellButton->interactable && !cell.lockedMask->Owner().IsShown();
  }
  static bool Opens(const LevelCell& cell) {
    return cell.cellButton->interactable && !cell.lockedMask->IsShown();
  }
};

// A list reached from a level plays the home screen's music, not the level's.
TEST_F(Lists, TheListsPlayTheHomeMusicWhereverThePlayerComesFrom) {
  StartWith(MidStory);
  TakeReward();
  const std::function<void()> lists[] = {[] { SceneNavigator::GotoChapterList(false); },
                                         [] { SceneNavigator::GotoLevelList(3); }};
  for (const auto& list : lists) {
    // Both lists are reached from a level, with its music playing, so that the change is really
    // made.
    Go([] { SceneNavigator::GotoLevel(3, 4); });
    ASSERT_EQ(player->Scene(), "Game");
    EXPECT_TRUE(Music().ends_with("Sounds/level_music.ogg")) << Music();
    Go(list);
    EXPECT_TRUE(Music().ends_with("Sounds/home_music.ogg")) << player->Scene() << " " << Music();
  }
}

// Two locked tiles look alike where their numbers stand: the padlock hides which level it is.
TEST_F(Lists, ALockedLevelShowsNoNumberThroughItsPadlock) {
  StartWith(MidStory);
  TakeReward();
  LevelsController& list = LevelList(3);
  std::vector<const LevelCell*> locked;
  for (const Ref<LevelCell>& cell : list.cells) {
    // Levels with an icon are left out, because the icon would tell two tiles apart.
    if (cell->lockedMask->IsShown() && !cell->iconObj->IsShown()) locked.push_back(cell.Get());
  }
  ASSERT_GE(locked.size(), 2u);
  const std::filesystem::path shot = std::filesystem::path(folder.Path()) / "levels.png";
  player->Shot(shot.string());
  const Bitmap frame = DecodePicture(ReadFile(shot.string()).value_or("")).value();
  // The shot may have another size than the camera's screen, so the rectangles are scaled by this
  // before their pixels are read.
  const float scale = static_cast<float>(frame.width) / Camera::Main().ScreenPixels().x;
  const auto pixel = [&](const LevelCell& cell, int x, int y) {
    const Rect number = cell.levelText->Owner().ScreenRect();
    const int left = static_cast<int>(number.min.x * scale) + x;
    // Screen rectangles count y from the bottom and bitmaps from the top, so the rectangle's upper
    // edge, max.y, becomes the first row.
    const int top = static_cast<int>((Camera::Main().ScreenPixels().y - number.max.y) * scale) + y;
    return frame.At(left, top);
  };
  const Rect number = locked[0]->levelText->Owner().ScreenRect();
  const int width = static_cast<int>(number.Width() * scale) - 1;
  const int height = static_cast<int>(number.Height() * scale) - 1;
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* a = pixel(*locked[0], x, y);
      const std::uint8_t* b = pixel(*locked[1], x, y);
      for (int channel = 0; channel < 3; ++channel) {
        // Small differences of up to 24 in 255 are let through. The break counts a pixel once,
        // however many channels differ.
        if (std::abs(a[channel] - b[channel]) > 24) {
          ++differing;
          break;
        }
      }
    }
  }
  // One pixel in a hundred may differ: a box of 60 by 40 allows 24.
  EXPECT_LE(differing, width * height / 100)
      << locked[0]->levelText->text << " against " << locked[1]->levelText->text;
}

TEST_F(Lists, TheChapterListOpensEveryChapterUpToTheOneUnderWay) {
  StartWith(MidStory);
  ChaptersController& list = ChapterList();
  ASSERT_EQ(list.cells.size(), 6u);
  // Index 2 is chapter 3, the one under way: 0 to 2 open, 3 to 5 stay locked.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Opens(*list.cells[i]), i < 3) << "chapter " << i + 1;
  EXPECT_EQ(list.cells[2]->frameImage->sprite, list.highlightedFrame) << "the player's chapter";
  EXPECT_NE(list.cells[1]->frameImage->sprite, list.highlightedFrame);
  EXPECT_EQ(list.cells[1]->chapterText->text, "A Letter for Nobody");
  EXPECT_TRUE(list.cells[0]->coverImage->sprite);
  EXPECT_FALSE(list.cells[0]->proGroup->IsShown()) << "stars belong to score mode";
}

TEST_F(Lists, ALevelListOpensItsLevelsUpToTheNextOneToPlay) {
  StartWith(MidStory);
  // Chapter and highest open level: a passed chapter is open to its last, 8; the third has three
  // won and the fourth next; chapter 4 is not reached, so 0 opens nothing.
  for (const auto& [chapter, open] : std::vector<std::pair<int, int>>{{1, 8}, {3, 4}, {4, 0}}) {
    SCOPED_TRACE(chapter);
    LevelsController& list = LevelList(chapter);
    for (const Ref<LevelCell>& cell : list.cells) {
      EXPECT_EQ(Opens(*cell), cell->levelInfo->Order <= open) << "level " << cell->levelInfo->Order;
      EXPECT_EQ(cell->levelText->text, std::to_string(cell->levelInfo->Order));
      EXPECT_EQ(cell->iconObj->IsActive(), cell->levelInfo->MissionType != MissionType::Normal);
    }
  }
}

TEST_F(Lists, OutsideScoreModeTheLevelsRiseToUnderTheTitle) {
  Start();
  LevelsController& list = LevelList(1);
  EXPECT_EQ(list.titleText->text, "The Empty Pedestal");
  EXPECT_FALSE(list.chapterProgressBar->Owner().IsShown());
  Node& view = list.scrollView->Owner();
  // The upper edge of the view, from its pivot: with a height of 1000 and a pivot at 0.5 it lies
  // 500 above the anchored position.
  EXPECT_FLOAT_EQ(view.anchoredPosition.y + view.sizeDelta.y * (1 - view.pivot.y),
                  LevelsController::ListTopWithoutBar);
}

TEST_F(Lists, TheCurrentChapterAtItsFirstLevelIsEnteredAtOnceAndAnyOtherListed) {
  StartWith({{"passed_chapter", Json(1)}, {"current_chapter", Json(2)}, {"current_lvl", Json(1)}});
  ChaptersController& list = ChapterList();
  // Chapter 2 is current and at level 1, so its list is skipped; chapter 1 below is not, and is
  // listed.
  list.cells[1]->OnClick();
  player->Wait(Settling * 2);
  EXPECT_EQ(player->Scene(), "Game");
  EXPECT_EQ(Pref("current_chapter"), 2);

  ChapterList().cells[0]->OnClick();
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Levels");
  EXPECT_EQ(SceneNavigator::Current().ChapterOrder, 1);
}

TEST_F(Lists, ALevelCellEntersItsLevel) {
  StartWith(MidStory);
  LevelsController& list = LevelList(2);
  // Cell 4 is level 5 of a chapter already passed: the pointers move back from chapter 3 to it.
  list.cells[4]->OnClick();
  player->Wait(Settling * 2);
  EXPECT_EQ(player->Scene(), "Game");
  EXPECT_EQ(Pref("current_chapter"), 2);
  EXPECT_EQ(Pref("current_lvl"), 5);
}

struct Truth {
  int passedChapters;
  int chapter;
  bool shown;
};

class TruthEntry : public Lists, public testing::WithParamInterface<Truth> {};

TEST_P(TruthEntry, ShowsTheChaptersQuestionOnceItIsSolved) {
  const Truth& c = GetParam();
  StartWith({{"passed_chapter", Json(c.passedChapters)},
             {"current_chapter", Json(c.passedChapters + 1)}});
  LevelsController& list = LevelList(c.chapter);
  EXPECT_EQ(list.truthGroup->IsShown(), c.shown);
  if (c.shown) {
    EXPECT_EQ(list.truthTitle->text, list.chapterInfo->Question);
  }
}

// The question shows once its chapter is passed, as with 1 and 1; with 1 passed, chapter 2 still
// hides it.
INSTANTIATE_TEST_SUITE_P(Progress, TruthEntry,
                         testing::Values(Truth{0, 1, false}, Truth{1, 1, true}, Truth{1, 2, false},
                                         Truth{3, 2, true},
                                         // The sixth chapter's ending tells its answer.
                                         Truth{6, 6, false}));

TEST_F(Lists, TheTruthEntryStaysHiddenAtTheFirstLevel) {
  // After the last chapter the pointers come round to the first level again.
  StartWith({{"passed_chapter", Json(1)}, {"current_chapter", Json(1)}, {"current_lvl", Json(1)}});
  // With chapter 2 as the current one, the same passed chapter shows its entry, as the case {1, 1,
  // true} has it.
  EXPECT_FALSE(LevelList(1).truthGroup->IsShown());
}

TEST_F(Lists, AChapterUnlockedJustNowOpensAfterASecond) {
  StartWith({{"passed_chapter", Json(1)}, {"current_chapter", Json(2)}, {"current_lvl", Json(2)}});
  // true asks for the unlocking to be played. The short waits look in at 1.2, 2.2 and 4.2 s:
  // locked, still deaf to clicks, open.
  SceneNavigator::GotoChapterList(true);
  player->Wait(1.2);  // The list has just come in.
  ChaptersController* list = Find<ChaptersController>();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(Opens(*list->cells[1])) << "shown locked at first";
  EXPECT_TRUE(Opens(*list->cells[0])) << "the others are final at once";
  player->Wait(1);
  EXPECT_FALSE(list->cells[1]->cellButton->interactable) << "opens only at the animation's end";
  player->Wait(2);
  EXPECT_TRUE(Opens(*list->cells[1]));
}

TEST_F(Lists, TheWayBackLeadsFromALevelListToTheChaptersAndHome) {
  Start();
  LevelList(1);
  TakeEvents();
  player->Tap("OnBackClicked");
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Chapters");
  // The key does here what the button did on the list before, and the two screens log events of
  // their own.
  player->Back();
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Home");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"List_head_back", "Chapter_head_back"}));
}

TEST_F(Lists, TheBackKeyDuringASceneChangeChangesNothingMore) {
  Start();
  LevelList(1);
  SceneNavigator::GoHome();
  // Six presses within 0.3 s, while home is still coming in. One that reached home would open the
  // question whether to quit.
  for (int i = 0; i < 6; ++i) {
    player->Back();
    player->Wait(0.05);
  }
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "Home");
  EXPECT_EQ(player->TopDialog(), "");
}

TEST_F(Lists, TheNewChapterDialogShowsTheChapterGoesOnWithoutClosingAndClosesOnce) {
  StartWith({{"passed_chapter", Json(2)}, {"current_chapter", Json(3)}, {"current_lvl", Json(2)}});
  // Counted rather than flagged, because a second call is what the end of the test looks for.
  int goes = 0, closes = 0;
  UnlockChapterDialog::ShowDialog([&] { ++goes; }, [&] { ++closes; });
  player->Wait(Settling);
  ASSERT_EQ(player->TopDialog(), "UnlockChapterDialog");
  const UnlockChapterDialog& dialog = *Find<UnlockChapterDialog>();
  EXPECT_EQ(dialog.chapterCell->chapterText->text, "The Torn Note");
  EXPECT_FALSE(dialog.chapterCell->lockedMask->Owner().IsActive());

  player->Tap("btnGo");
  player->Wait(Settling);
  EXPECT_EQ(goes, 1);
  EXPECT_EQ(player->TopDialog(), "UnlockChapterDialog")
      << "the scene change that Go starts takes it away";
  player->Back();
  player->Wait(0.1);
  // Back has started the closing already; this second Close must not run the callback again.
  Find<UnlockChapterDialog>()->Close();  // While it slides away.
  player->Wait(Settling);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(player->TopDialog(), "");
}

}  // namespace
}  // namespace mirelune
