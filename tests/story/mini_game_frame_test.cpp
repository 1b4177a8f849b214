// The frame every clue mini-game stands in, tried on a small lock of the test's own.
#include <gmock/gmock.h>

#include <algorithm>

#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/dialog_util.h"
#include "story/minigames/mini_game_dialog.h"
#include "story_test.h"
#include "templates/story/mini_game_sheet.h"

namespace mirelune {
namespace {

using testing::Contains;
using testing::Not;

// Registers a tiny dialog as a template, opens it for a clue, then solves or leaves it and checks
// the views, the callbacks, the saved clue record and the reported events. The dialog counts its
// ReadyPlay calls, which shows whether play was set up at all, and its SOLVE button ends in
// GameFinish. The fixture starts the story first, then adds the template and fills the clue that
// the tests open.
class LockGame final : public CMiniGameDialog {
 public:
  int readied = 0;
  void ReadyPlay() override {
    CMiniGameDialog::ReadyPlay();
    ++readied;
  }
};

Node& MakeLockGame(Node& parent) {
  auto frame = MiniGameSheet<LockGame>(parent);
  LockGame& game = frame.dialog;
  kit::Button(frame.play, "OnSolve", "SOLVE", kit::Green).onClick.Add(game, [&game] {
    game.GameFinish();
  });
  kit::Paragraph(frame.solved, "The lock falls open.");
  return game.Owner();
}

class MiniGameFrame : public StoryTest {
 protected:
  void SetUp() override {
    // Past the first level, where the clue mini-games are on.
    StartWith({{"current_lvl", Json(2)}});
    // The part after "Dialogs/" has to equal the clue's PuzzleDialog below; that name is how a
    // clue finds its game.
    Templates::Current().Add("Dialogs/LockGame", MakeLockGame);
    clue->LevelId = 104;
    clue->Order = 9;
    clue->Text = "A muddy key.";
    clue->TextAnswer = "The key to the boathouse.";
    clue->PuzzleDialog = "LockGame";
    clue->GameGuide = "Turn the key.";
  }

  // Null when no dialog is open or another type is on top, so a test asserts it before the helpers
  // that dereference it.
  LockGame* Game() { return dynamic_cast<LockGame*>(Dialog<>::Top()); }
  std::string Title() { return Game()->titleTxt->text; }
  bool Shows(const Ref<Node>& node) { return node && node->IsShown(); }

  std::shared_ptr<Clue> clue = std::make_shared<Clue>();
};

TEST_F(MiniGameFrame, SolvingAnalysesTheClueOnceAndThenShowsTheSolvedView) {
  int analysed = 0;
  // Starts as true so that the later check fails if the finish action never runs.
  bool solvedViewAtFinish = true;
  ASSERT_TRUE(MiniGameDialog::OpenForClue(clue, [&] {
    ++analysed;
    solvedViewAtFinish = Shows(Game()->completeObj);
  }));
  player->Wait(1);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->readied, 1);
  EXPECT_EQ(Title(), "Turn the key.");
  EXPECT_FALSE(Shows(Game()->okBtn->Owner()));

  player->Tap("OnSolve");
  EXPECT_EQ(analysed, 1);
  EXPECT_FALSE(solvedViewAtFinish) << "the finish action runs before the solved view";
  EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*clue));
  EXPECT_EQ(Title(), "The key to the boathouse.");
  EXPECT_TRUE(Shows(Game()->okBtn->Owner()));
  EXPECT_FALSE(Shows(Game()->commonObj));

  Game()->GameFinish();  // A game that reports twice.
  EXPECT_EQ(analysed, 1);
  player->Wait(0.6);
  player->Tap("okBtn");
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  const std::vector<std::string> events = TakeEvents();
  // GameFinish ran twice above, so a count of exactly one proves that the second report sent no
  // event.
  EXPECT_EQ(std::count(events.begin(), events.end(), "find_clue_check_finish"), 1);
  EXPECT_THAT(events, Contains("find_clue_close_check"));
}

TEST_F(MiniGameFrame, AnAnalysedClueOpensSolvedWithoutItsGameOrAFinishAction) {
  clue->SetAnalyse(true);
  // The solved state is saved before opening, so the dialog takes its solved path from the start:
  // no ReadyPlay, and the answer as its title.
  ClueRecodeManager::Ensure().SaveClueRecode(*clue);
  int analysed = 0;
  ASSERT_TRUE(MiniGameDialog::OpenForClue(clue, [&] { ++analysed; }));
  player->Wait(1);
  EXPECT_EQ(Game()->readied, 0);
  EXPECT_TRUE(Game()->dialogContext.isMatched);
  // The action passed to OpenForClue is not kept for a solved clue, so nothing is left that could
  // run it again.
  EXPECT_FALSE(Game()->dialogContext.finishCallback);
  EXPECT_EQ(Title(), "The key to the boathouse.");
  EXPECT_TRUE(Shows(Game()->completeObj));
  EXPECT_TRUE(Shows(Game()->okBtn->Owner()));
}

TEST_F(MiniGameFrame, LeavingUnsolvedRunsTheCloseActionOnceByTheCloseButtonOrTheBackKey) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    int closed = 0;
    MiniGameDialogContext context;
    context.Clue = clue;
    context.closeCallBack = [&] { ++closed; };
    DialogUtil::ShowDialogWithContext("LockGame", std::move(context));
    player->Wait(1);
    if (byBackKey) {
      player->Back();
    } else {
      // Taken once before closing, because Game() looks up the top dialog anew and this one may no
      // longer be there for the second Close.
      LockGame& game = *Game();
      game.Close();
      game.Close();
    }
    player->Wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Dialog<>::Top(), nullptr);
    const std::vector<std::string> events = TakeEvents();
    EXPECT_THAT(events, Contains("find_clue_close_uncheck"));
    EXPECT_THAT(events, Not(Contains("find_clue_close_check")));
  }
}

TEST_F(MiniGameFrame, AClueWhoseGameHasNoTemplateOpensNothing) {
  clue->PuzzleDialog = "NoSuchGame";
  // A missing template is reported by the return value; the wait after it gives a dialog time to
  // appear if one was opened regardless.
  EXPECT_FALSE(MiniGameDialog::OpenForClue(clue, nullptr));
  player->Wait(1);
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_FALSE(ClueRecodeManager::IsClueAnalysed(*clue));
}

}  // namespace
}  // namespace mirelune
