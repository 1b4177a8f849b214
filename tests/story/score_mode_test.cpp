/*
 * Checks how stored star counts show up in the chapter and level lists, and that the play button
 * can still be pressed after its handler runs. The host configuration turns score mode on before
 * the game launches. The list tests then store their progress, restart so that the game reads it,
 * follow a route and compare the cells' texts, sprites and visibility.
 */
#include "catalog/progress/chapter_progress_bar.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "story/home/home_controller.h"
#include "story/lists/chapter_cell.h"
#include "story/lists/chapters_controller.h"
#include "story/lists/level_cell.h"
#include "story/lists/levels_controller.h"
#include "story_test.h"

namespace mirelune {
namespace {

// Three chapters passed in score mode: one with every star, one missing two of its 24 (a tenth,
// rounded down, may be missing for an "A"), and one missing three.
class ScoreMode : public StoryTest {
 protected:
  // Launch writes hostConfig to host.json just before it creates the player, so the string must be
  // set before a test starts the game; the constructor is early enough.
  ScoreMode() { hostConfig = R"({"remote": {"score_mode": 1}})"; }

  void StartMidStory() {
    // Chapter 4 is under way, so chapters 1 to 3 can carry grades and chapter 5 is still locked.
    // The last key gives the first level of chapter 1 two stars.
    StartWith({{"passed_chapter", Json(3)},
               {"current_chapter", Json(4)},
               {"current_lvl", Json(1)},
               {"chapter_star_1", Json(24)},
               {"chapter_star_2", Json(22)},
               {"chapter_star_3", Json(21)},
               {"level_star_1_1", Json(2)}});
  }
};

TEST_F(ScoreMode, AChapterCellShowsItsStarsAndItsGrade) {
  StartMidStory();
  Go([] { SceneNavigator::GotoChapterList(false); });
  ChaptersController& list = *Find<ChaptersController>();
  // Cells count from zero and chapters from one, so cells[0] reads chapter_star_1.
  const ChapterCell& full = *list.cells[0];
  EXPECT_EQ(full.proTxt->text, "24/24");
  EXPECT_EQ(full.proTxt->color, Color::White());
  EXPECT_EQ(full.proImg->sprite, full.proSprites[1]);
  EXPECT_EQ(full.answerImg->sprite, full.answerSprites[1]);
  EXPECT_TRUE(full.classGroup->IsShown());
  EXPECT_EQ(full.classImg->sprite, full.classSprites[0]) << "S";

  const ChapterCell& nearly = *list.cells[1];
  EXPECT_EQ(nearly.proTxt->text, "22/24");
  EXPECT_NE(nearly.proTxt->color, Color::White());
  EXPECT_EQ(nearly.proImg->sprite, nearly.proSprites[0]);
  EXPECT_EQ(nearly.classImg->sprite, nearly.classSprites[1]) << "A";
  // 21 of 24 leaves three missing, one more than the two that an "A" allows.
  EXPECT_FALSE(list.cells[2]->classGroup->IsShown()) << "three missing is too many for a grade";

  EXPECT_TRUE(list.cells[3]->proGroup->IsShown()) << "the chapter under way";
  EXPECT_FALSE(list.cells[3]->classGroup->IsShown());
  EXPECT_FALSE(list.cells[4]->proGroup->IsShown()) << "a locked chapter";
}

TEST_F(ScoreMode, ALevelListShowsTheStarsWonAndKeepsItsBar) {
  StartMidStory();
  Go([] { SceneNavigator::GotoLevelList(1); });
  LevelsController& list = *Find<LevelsController>();
  EXPECT_TRUE(list.chapterProgressBar->Owner().IsShown());
  const LevelCell& first = *list.cells[0];
  ASSERT_TRUE(first.starGroup->IsShown());
  // Star images also count from zero: with two stars won, indexes 0 and 1 are collected and index
  // 2 is not.
  EXPECT_NE(first.stars[1]->sprite, first.unCollectSprite);
  EXPECT_EQ(first.stars[2]->sprite, first.unCollectSprite);

  Go([] { SceneNavigator::GotoLevelList(5); });
  // Find searches the current scene, so the list is looked up again after the second route instead
  // of reusing the earlier reference.
  EXPECT_FALSE(Find<LevelsController>()->cells[0]->starGroup->IsShown()) << "a locked level";
}

TEST_F(ScoreMode, PlayWithUnlimitedHeartsEntersAtOnceAndStaysPressable) {
  Start();
  HomeController& home = *Find<HomeController>();
  // The handler is called directly and nothing waits afterwards, so the next line sees the button
  // as the handler left it.
  home.OnPlayButtonClicked();
  EXPECT_TRUE(home.playButton->interactable);
}

}  // namespace
}  // namespace mirelune
