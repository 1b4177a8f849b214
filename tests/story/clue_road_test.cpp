// The whole road of a clue as a player walks it on the level screen: found, on the board, analysed
// and still analysed after a restart; the chapter's question answered; and the answer revealed a
// chapter later, also by the level's last difference.
#include <gmock/gmock.h>

#include <algorithm>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/camera.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/scenes/scene_navigator.h"
#include "play/clock/bottom_bar.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "play/results/win_dialog.h"
#include "story/truth/chapter_puzzle_dialog.h"
#include "story_test.h"

namespace mirelune {
namespace {

using testing::Contains;

class ClueRoad : public StoryTest {
 protected:
  // Brings the level to the point where taps on the pictures count, skipping what plays before it.
  // Gives up after about ten seconds, 20 turns of half a second. The ASSERTs leave only this
  // method, so the test goes on after a failure.
  void Enter(int chapter, int level) {
    SceneNavigator::GotoLevel(chapter, level);
    player->Wait(1);
    ASSERT_TRUE(player->Settle());
    for (int i = 0; i < 20 && !Playing(); ++i) {
      if (player->Sees("OnSkip")) player->Tap("OnSkip");
      player->Wait(0.5);
    }
    ASSERT_TRUE(Playing()) << "the level never began";
  }

  // Ready alone is not enough: the clock may stand, or a dialog or a skippable scene may lie over
  // the pictures and take the taps.
  bool Playing() {
    GameController* game = Find<GameController>();
    return game && game->gameState == GameState::Ready && game->bottomBar &&
           !game->bottomBar->isPause && player->TopDialog().empty() && !player->Sees("OnSkip");
  }

  // The camera measures y from the bottom, a tap from the top: on a screen 1000 high, 300 becomes
  // 700.
  Vec2 OnScreen(const Node& node, Vec2 local) {
    const Vec2 at = Camera::Main().WorldToScreen(node.LocalToWorld(local));
    return {at.x, Camera::Main().ScreenPixels().y - at.y};
  }
  Vec2 OnScreen(const Node& node) {
    const Vec2 at = node.ScreenRect().Center();
    return {at.x, Camera::Main().ScreenPixels().y - at.y};
  }

  // Finds the level's differences; the clue's difference, the first, is found last when asked.
  void FindAll(bool clueLast) {
    PictureArea& area = *Find<GameController>()->gameArea->upArea;
    const Node& picture = area.Owner();
    // A copy, so that turning the order round leaves the picture's own list alone. {1, 2, 3}
    // becomes {2, 3, 1}.
    std::vector<PictureAnswer*> answers = area.answers;
    if (clueLast) std::rotate(answers.begin(), answers.begin() + 1, answers.end());
    for (PictureAnswer* answer : answers) {
      // Position counts from the picture's centre, local points from its pivot. With the pivot at
      // a corner (0, 0) and a side of 100, 50 is added.
      const Vec2 local = answer->Position - (picture.pivot - anchor::Center) * picture.Size();
      player->Tap(OnScreen(picture, local));
      player->Wait(0.4);
    }
  }

  // Polls in steps of 0.25 s rather than waiting a fixed time; the last second lets the dialog
  // come to rest before it is tapped.
  void WaitFor(const std::string& dialog, double seconds = 10) {
    for (double waited = 0; waited < seconds && player->TopDialog() != dialog; waited += 0.25) {
      player->Wait(0.25);
    }
    ASSERT_EQ(player->TopDialog(), dialog);
    player->Wait(1);
  }

  // clueLast makes the clue's difference the one that also wins the level, so that the answer and
  // the win fall together.
  void RevealInTheNextChapter(bool clueLast);
};

TEST_F(ClueRoad, AClueIsFoundAnalysedOnTheBoardKeptAndItsChapterAnswered) {
  StartWith({{"passed_lvl", Json(7)}, {"current_lvl", Json(8)}});
  Enter(1, 8);
  FindAll(false);
  ASSERT_TRUE(Find<GameController>()->isWin) << Find<GameController>()->wrongCount;
  WaitFor("WinDialog", 20);  // After the chapter's ending.
  WinDialog& win = *dynamic_cast<WinDialog*>(Dialog<>::Top());
  ASSERT_EQ(win.clueList.size(), 4u);
  const auto row = [&](int cell) { return win.clues[cell]->Owner().ScreenRect().Center().y; };
  EXPECT_NEAR(row(2), row(3), 1) << "four clues lie two and two, none alone on its row";
  EXPECT_NEAR(row(0), row(1), 1);
  // clueList and clues run in parallel: entry 3 here is the clue whose button is tapped below.
  const std::shared_ptr<Clue> envelope = win.clueList[3];
  ASSERT_EQ(envelope->LevelId, 108);
  EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*envelope));

  player->Tap(OnScreen(win.clues[3]->Owner()));
  WaitFor("ImportantClueDialog");
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*envelope));
  player->Tap("okBtn");
  player->Wait(1);
  EXPECT_TRUE(win.clues[3]->markImg->IsActive()) << "the board shows it analysed";

  player->Tap("OnFindTheTruthClicked");
  WaitFor("ChapterPuzzleOptions");
  auto& truth = *dynamic_cast<story::ChapterPuzzleDialog*>(Dialog<>::Top());
  player->Tap(OnScreen(truth.optionBtns[0]->Owner()));  // Postmaster Marlow: a wrong guess.
  player->Wait(1.5);
  player->Tap("nextCanvasGroupBtn");
  player->Wait(1);
  ASSERT_TRUE(player->Settle());
  player->Wait(1);
  EXPECT_EQ(player->Scene(), "Chapters");
  EXPECT_THAT(TakeEvents(), Contains("winNew_find_truth"));

  // What is read after this must come from what was saved.
  player->Restart();
  player->Wait(Settling);
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*envelope));
  // Not an option's number, so that 0 below, the first option, shows that GetAnswer wrote it.
  int answer = -1;
  EXPECT_TRUE(ClueRecodeManager::GetAnswer(1, answer));
  EXPECT_EQ(answer, 0);
}

// Chapter 2's second level carries the answer clue of chapter 1.
void ClueRoad::RevealInTheNextChapter(bool clueLast) {
  StartWith({{"passed_chapter", Json(1)},
             {"passed_lvl", Json(1)},
             {"current_chapter", Json(2)},
             {"current_lvl", Json(2)}});
  // Saved before the level is entered, because the puzzle marks this guess, option 3, beside the
  // answer, option 2.
  ClueRecodeManager::Ensure().SaveAnswerRecode(1, 3);  // Jinx, a wrong guess.
  Enter(2, 2);
  FindAll(clueLast);
  WaitFor("FindAnswerDialog");
  EXPECT_TRUE(ClueRecodeManager::IsShowAnswer(1));
  // With the clue found last the level is won already, so the pause is asked for only in the other
  // order.
  if (!clueLast) {
    EXPECT_EQ(Find<GameController>()->gameState, GameState::Pause);
  }

  player->Tap("OnViewClicked");
  WaitFor("ChapterPuzzleOptions");
  auto& truth = *dynamic_cast<story::ChapterPuzzleDialog*>(Dialog<>::Top());
  EXPECT_TRUE(truth.optionBtns[2]->frame->Owner().IsShown()) << "Pip, framed as the answer";
  EXPECT_TRUE(truth.optionBtns[3]->mark->Owner().IsShown()) << "the guess, still marked";
  // Time enough for a win that did not wait to come up over the puzzle.
  player->Wait(3);
  EXPECT_EQ(player->TopDialog(), "ChapterPuzzleOptions")
      << "the win waits for the puzzle to be left";

  player->Tap("closeBtn");
  if (!clueLast) {
    player->Wait(1.5);
    EXPECT_EQ(Find<GameController>()->gameState, GameState::Ready);
    FindAll(false);  // The rest; the clue's difference, found already, is passed over.
  }
  WaitFor("WinDialog", 5);
}

TEST_F(ClueRoad, TheNextChapterRevealsTheAnswerFoundFirst) { RevealInTheNextChapter(false); }

TEST_F(ClueRoad, TheNextChapterRevealsTheAnswerFoundLastAndTheWinWaitsForIt) {
  RevealInTheNextChapter(true);
}

}  // namespace
}  // namespace mirelune
