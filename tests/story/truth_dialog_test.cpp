// A chapter's truth puzzle and the prompt that reveals its answer a chapter later, answered and
// left as a player would.
#include <gmock/gmock.h>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/animated_button.h"
#include "kit/kit.h"
#include "story/truth/chapter_puzzle_dialog.h"
#include "story/truth/find_answer_dialog.h"
#include "story_test.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

using story::ChapterPuzzleDialog;
using story::FindAnswerDialog;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Plays a chapter's truth puzzle and the prompt that reveals its answer, by taps and the back key,
// and checks what is shown, stored and reported. The tests open a dialog, let its animation run on
// the player's clock, act on it, then read the dialog's own nodes beside the answer records and
// the events sent. Answer records outlive a dialog, so a test may write them before opening one to
// choose the state it starts in, or open a second one to see what was kept. Waits are part of the
// checks, since panels, marks and closing slides take time.
class TruthDialog : public StoryTest {
 protected:
  // Chapter 1 played up to its fourth level: the clues of levels 3 and 4 are collected.
  void SetUp() override { StartWith({{"passed_lvl", Json(4)}, {"current_lvl", Json(5)}}); }

  // The dialog's name comes from the chapter's own data, so the test opens whatever puzzle that
  // chapter has. The second's wait lets it finish opening before anything is tapped.
  ChapterPuzzleDialog& Open(int chapter, Action onClose = nullptr,
                            std::function<void(const Clue&, int)> updated = nullptr) {
    const ChapterInfo& info = *LevelManager::Instance().GetChapter(chapter);
    DialogUtil::ShowDialogWithContext(
        info.PuzzleDialog,
        ChapterPuzzleDialogContext(chapter, std::move(onClose), std::move(updated)));
    player->Wait(1);
    return *dynamic_cast<ChapterPuzzleDialog*>(Dialog<>::Top());
  }

  void TapNode(const Node& node, double thenWait = 0.6) {
    // Node rectangles measure y from the bottom of the screen and taps from the top, so y is
    // flipped: on a screen 1920 high, a centre at y 1500 is tapped at 420.
    const Vec2 at = node.ScreenRect().Center();
    player->Tap({at.x, Camera::Main().ScreenPixels().y - at.y});
    player->Wait(thenWait);
  }

  // An option without such an image counts as not showing it.
  bool Shown(const Ref<Image>& image) { return image && image->Owner().IsShown(); }
  bool PanelShown(ChapterPuzzleDialog& dialog) { return dialog.nextCanvasGroup->Owner().IsShown(); }
  int StoredAnswer(int chapter) {
    int answer = -1;
    // -1 stands for no stored answer, because 0 is a real one, the first option.
    return ClueRecodeManager::GetAnswer(chapter, answer) ? answer : -1;
  }
};

TEST_F(TruthDialog, TheFirstAnswerIsKeptAndReopeningShowsItMarked) {
  ChapterPuzzleDialog* dialog = &Open(1);
  EXPECT_EQ(dialog->titleText->text, "Who was in the gallery last night?");
  EXPECT_TRUE(dialog->guideText->Owner().IsShown());
  TapNode(dialog->optionBtns[2]->Owner());
  EXPECT_EQ(StoredAnswer(1), 2) << "stored at once";
  EXPECT_TRUE(Shown(dialog->optionBtns[2]->mark));
  EXPECT_GT(dialog->optionBtns[2]->mark->fillAmount, 0.5f) << "the chosen mark is drawn in";
  player->Wait(1);
  ASSERT_TRUE(PanelShown(*dialog));
  player->Back();  // Taken, and ignored, while the panel shows.
  player->Wait(0.5);
  EXPECT_EQ(Dialog<>::Top(), dialog);
  player->Tap("nextCanvasGroupBtn");
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"truth_check_finish", "truth_close_wait"}));

  // The first dialog has closed, so the pointer must be set to the new one before it is used
  // again.
  dialog = &Open(1);
  EXPECT_TRUE(Shown(dialog->optionBtns[2]->mark));
  EXPECT_FALSE(dialog->guideText->Owner().IsShown());
  TapNode(dialog->optionBtns[0]->Owner());
  player->Wait(1);
  EXPECT_TRUE(Shown(dialog->optionBtns[0]->mark));
  EXPECT_EQ(StoredAnswer(1), 2);
  EXPECT_FALSE(PanelShown(*dialog)) << "a second answer stores nothing and shows no panel";
  for (const auto& option : dialog->optionBtns) EXPECT_FALSE(option->optionBtn->interactable);
  player->Tap("closeBtn");
  player->Wait(1);
  EXPECT_TRUE(PanelShown(*dialog)) << "an answered puzzle leaves by its panel";
  EXPECT_EQ(Dialog<>::Top(), dialog);
}

// Back comes about 0.2 s after the answer and the next check about 0.5 s after it. That is past
// the 0.37 s at which the panel would have come, yet early enough that the dialog still exists to
// be looked at.
TEST_F(TruthDialog, ClosingBeforeThePanelAppearsLeavesTheAnswerStored) {
  int closed = 0;
  ChapterPuzzleDialog& dialog = Open(1, [&] { ++closed; });
  TapNode(dialog.optionBtns[1]->Owner(), 0.2);  // The panel comes 0.37 s after the answer.
  player->Back();
  player->Wait(0.3);
  ASSERT_TRUE(dialog.IsAlive()) << "still sliding away";
  EXPECT_FALSE(PanelShown(dialog)) << "no panel fades in over a dialog that is leaving";
  player->Wait(0.7);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(StoredAnswer(1), 1);
  EXPECT_THAT(TakeEvents(), Contains("truth_close_unanswer"));
}

TEST_F(TruthDialog, ARevealedAnswerIsFramedAndTheOptionsTakeNoTaps) {
  struct Case {
    int stored;  // -1: none
    const char* closeEvent;
  };
  // The order matters: the second case stores an answer that would remain for a later pass, so the
  // case without one runs first.
  for (const Case c : {Case{-1, "truth_close_unanswer"}, Case{0, "truth_close_answer"}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) ClueRecodeManager::Ensure().SaveAnswerRecode(1, c.stored);
    ClueRecodeManager::Ensure().SaveShowAnswerRecode(1);
    ChapterPuzzleDialog& dialog = Open(1);
    const int right = dialog.chapterInfo->AnswerIndex;
    for (int i = 0; i < static_cast<int>(dialog.optionBtns.size()); ++i) {
      const story::ChapterPuzzleOption& option = *dialog.optionBtns[i];
      EXPECT_EQ(Shown(option.frame), i == right) << i;
      // The chosen option keeps its mark only when it is wrong, as the right one has the frame
      // instead. With nothing stored, -1 matches no option and no mark may show.
      EXPECT_EQ(Shown(option.mark), i == c.stored && i != right) << i;
      EXPECT_FALSE(option.optionBtn->interactable);
    }
    EXPECT_FALSE(dialog.guideText->Owner().IsShown());
    // Drops the events of opening, so the check below sees those that closing sends.
    TakeEvents();
    player->Tap("closeBtn");
    player->Wait(1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    EXPECT_THAT(TakeEvents(), Contains(c.closeEvent));
  }
}

TEST_F(TruthDialog, TheBoardShowsCollectedCluesAndSilhouettesOfTheRest) {
  ChapterPuzzleDialog& dialog = Open(1);
  ASSERT_EQ(dialog.clueList.size(), 4u);  // The chapter's clues, its answer clues left off.
  // Only collected clues get a picture: two of the four here, which are cells 0 and 1 in the loop
  // below.
  EXPECT_EQ(dialog.clueImgList.size(), 2u);
  for (int i = 0; i < ClueBoardCells; ++i) {
    const WinDialogNewClue& cell = *dialog.clues[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(cell.Owner().IsActive(), i < 4);
    if (i < 4) {
      EXPECT_EQ(cell.maskGroup->IsActive(), i >= 2) << "later levels' clues are dark";
      EXPECT_NEAR(cell.Owner().ScreenRect().Center().y,
                  dialog.clues[0]->Owner().ScreenRect().Center().y, 1)
          << "four clues stand in one row";
    }
  }
  TapNode(dialog.clues[2]->Owner());  // Not yet collected.
  EXPECT_EQ(Dialog<>::Top(), &dialog);
  EXPECT_THAT(TakeEvents(), Not(Contains("truth_clue_check")));
}

TEST_F(TruthDialog, SolvingAClueFromTheBoardRefreshesItsCellAndTellsTheOpener) {
  // Chapter 1 now counts as passed whole, so all four of its clues are collected. The restart
  // makes the game begin again from this progress.
  player->Set("passed_chapter", Json(1));
  player->Set("passed_lvl", Json(0));
  player->Restart();
  player->Wait(Settling);
  std::vector<int> told;
  ChapterPuzzleDialog& dialog =
      Open(1, nullptr, [&](const Clue&, int index) { told.push_back(index); });
  ASSERT_EQ(dialog.clueImgList.size(), 4u);
  // Forgets calls made while the board was opening, so that exactly one call, with index 3, must
  // come from the tap.
  told.clear();
  const std::shared_ptr<Clue> envelope = dialog.clueList[3];
  ASSERT_EQ(envelope->PuzzleDialog, "ImportantClueDialog");
  TapNode(dialog.clues[3]->Owner());
  EXPECT_EQ(player->TopDialog(), "ImportantClueDialog");
  // Opening the clue's dialog is enough for it to count as analysed; nothing in it is tapped.
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*envelope));
  EXPECT_THAT(told, ElementsAre(3));
  EXPECT_TRUE(dialog.clues[3]->markImg->IsActive());
  EXPECT_THAT(TakeEvents(), Contains("truth_clue_check"));
}

// A board of two cells for a chapter of four clues.
Node& MakeSmallBoard(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<ChapterPuzzleDialog>(parent, "THE TRUTH");
  Node& board = kit::Row(sheet, "clues");
  for (int i = 0; i < 2; ++i) dialog.clues.emplace_back(MakeClueCell(board, 150));
  dialog.imagePrefab = MakeCluePicture;
  return dialog.Owner();
}

TEST_F(TruthDialog, CluesBeyondTheBoardAreLeftOff) {
  // The template is registered with the "Dialogs/" prefix but shown by its bare name.
  Templates::Current().Add("Dialogs/SmallBoard", MakeSmallBoard);
  DialogUtil::ShowDialogWithContext("SmallBoard", ChapterPuzzleDialogContext(1, nullptr, nullptr));
  player->Wait(1);
  auto* dialog = dynamic_cast<ChapterPuzzleDialog*>(Dialog<>::Top());
  ASSERT_NE(dialog, nullptr);
  // Chapter 1 has four clues, and the list itself is cut to the two cells, so an index into it
  // always has a cell.
  EXPECT_EQ(dialog->clueList.size(), 2u);
  EXPECT_TRUE(dialog->clues[1]->Owner().IsActive());
}

// Adds nothing to the fixture; it groups the prompt's tests under a name of their own.
class RevealPrompt : public TruthDialog {};

TEST_F(RevealPrompt, ViewLeadsIntoTheRevealedPuzzleAndLeavingItTellsThePlayOnce) {
  // Recorded before the prompt, so the puzzle behind View opens as revealed and its close button
  // leaves at once, without the panel.
  ClueRecodeManager::Ensure().SaveShowAnswerRecode(1);
  int closed = 0;
  FindAnswerDialog::ShowDialog(1, [&] { ++closed; });
  player->Wait(1);
  const auto* prompt = dynamic_cast<FindAnswerDialog*>(Dialog<>::Top());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->title->text, "CHAPTER 1");
  EXPECT_EQ(prompt->question->text, "Who was in the gallery last night?");
  player->Tap("OnViewClicked");
  player->Wait(1);
  EXPECT_EQ(player->TopDialog(), "ChapterPuzzleOptions");
  // The prompt has given way to the puzzle, but its callback is held back until the puzzle closes
  // too.
  EXPECT_EQ(closed, 0);
  player->Tap("closeBtn");
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"find_truth_show", "find_truth_view"}));
}

TEST_F(RevealPrompt, ViewOnAChapterWithoutATruthPuzzleStillTellsThePlay) {
  int closed = 0;
  FindAnswerDialog::ShowDialog(6, [&] { ++closed; });  // The last chapter's ending tells all.
  player->Wait(1);
  player->Tap("OnViewClicked");
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  // With no puzzle to wait for, the callback has to come from the prompt's own closing.
  EXPECT_EQ(closed, 1);
}

TEST_F(RevealPrompt, CloseAndTheBackKeyTellThePlayOnceTheSlideHasEnded) {
  for (const bool byBackKey : {false, true}) {
    // Counted afresh on each pass, so each way of leaving must call back exactly once by itself.
    int closed = 0;
    FindAnswerDialog::ShowDialog(2, [&] { ++closed; });
    player->Wait(1);
    if (byBackKey) {
      player->Back();
    } else {
      player->Tap("OnCloseClicked");
    }
    EXPECT_EQ(closed, 0) << "not before the prompt has gone";
    player->Wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(TakeEvents(), Contains("find_truth_close"));
  }
}

}  // namespace
}  // namespace mirelune
