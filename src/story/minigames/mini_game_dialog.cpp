/*
 * Runs the common life of a clue game, from opening to closing. OpenForClue packs the clue and a
 * finish action into the context, and Show reads isMatched there to pick the solved view or
 * ReadyPlay. A solved game calls GameFinish, which marks the context, runs that action and swaps
 * to the solved view through the virtual Complete.
 */
#include "story/minigames/mini_game_dialog.h"

#include "catalog/progress/clue_recode_manager.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"

namespace mirelune {

bool MiniGameDialog::OpenForClue(const std::shared_ptr<Clue>& clue, Action onAnalysed) {
  if (!clue) return false;
  MiniGameDialogContext context;
  context.isMatched = ClueRecodeManager::IsClueAnalysed(*clue);
  context.Clue = clue;
  if (!context.isMatched) {
    // An analysed clue gets no finish action, so reopening it can't save it again or run
    // onAnalysed.
    context.finishCallback = [clue, onAnalysed = std::move(onAnalysed)] {
      clue->SetAnalyse(true);
      ClueRecodeManager::Ensure().SaveClueRecode(*clue);
      Run(onAnalysed);
    };
  }
  return DialogUtil::ShowDialogWithContext(clue->PuzzleDialog.value_or(""), std::move(context));
}

void MiniGameDialog::Show() {
  Dialog<>::Show();
  if (dialogContext.isMatched) {
    Complete();
  } else {
    ReadyPlay();
  }
}

void MiniGameDialog::ReadyPlay() {
  if (titleTxt && dialogContext.Clue) titleTxt->text = dialogContext.Clue->GameGuide.value_or("");
}

void MiniGameDialog::Complete() {
  if (titleTxt && dialogContext.Clue) titleTxt->text = dialogContext.Clue->GetText();
  if (okBtn) okBtn->Owner().SetActive(true);
}

void MiniGameDialog::GameFinish() {
  // A prize still flying, or lamps still coming on, when the player closes the game do not
  // finish it: the clue stays unanalysed and the game starts afresh next time.
  if (hasFinished || IsClosing()) return;
  // Set before the action runs, so a GameFinish called from inside it returns at once.
  hasFinished = true;
  dialogContext.isMatched = true;
  Run(dialogContext.finishCallback);
  Complete();
  FirebaseAnalyticsUtil::recordUserBehavior("find_clue_check_finish");
}

void MiniGameDialog::Close() {
  if (IsClosing()) return;
  Dialog<>::Close();
  Run(dialogContext.closeCallBack);
  // Asked of ClueRecodeManager rather than read from hasFinished, so a clue that opened solved
  // also counts as checked.
  const bool analysed =
      dialogContext.Clue && ClueRecodeManager::IsClueAnalysed(*dialogContext.Clue);
  FirebaseAnalyticsUtil::recordUserBehavior(analysed ? "find_clue_close_check"
                                                     : "find_clue_close_uncheck");
}

void CMiniGameDialog::Complete() {
  MiniGameDialog::Complete();
  if (commonObj) commonObj->SetActive(false);
  if (completeObj) completeObj->SetActive(true);
  if (okBtn) okBtn->Owner().SetActive(true);
}

}  // namespace mirelune
