/*
 * Treats a clue without a puzzle as a mini-game that is won by opening it. ShowDialog carries the
 * clue in the dialog context, and Show marks it, saves it, fills in the text and picture and
 * finishes the game.
 */
#include "story/clues/important_clue_dialog.h"

#include "catalog/progress/clue_recode_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "story/clues/clue_picture.h"

namespace mirelune {

void ImportantClueDialog::ShowDialog(std::shared_ptr<Clue> clue) {
  MiniGameDialogContext context;
  context.Clue = std::move(clue);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void ImportantClueDialog::Show() {
  MiniGameDialog::Show();
  if (const std::shared_ptr<Clue>& clue = dialogContext.Clue) {
    // Marked before saving, so that the record is made from a clue that already counts as
    // analysed.
    clue->SetAnalyse(true);
    ClueRecodeManager::Ensure().SaveClueRecode(*clue);
    if (clueText) clueText->text = clue->GetText();
    if (clueImg) FitPicture(*clueImg, clue->GetSprite(false), PictureBox);
  }
  GameFinish();
}

}  // namespace mirelune
