/*
 * Gives a mini-game's sheet its buttons and starting view, and opens a mini-game by its dialog
 * name through the first clue that uses it.
 */
#include "templates/story/mini_game_sheet.h"

#include "catalog/levels/level_manager.h"
#include "foundation/dialogs/dialog_util.h"

namespace mirelune {

void FillMiniGameSheet(MiniGameDialog& dialog, Node& sheet, Node& play, Node* solved) {
  play.SetActive(true);
  if (solved) solved->SetActive(false);
  AnimatedButton& ok = kit::WideButton(sheet, "okBtn", "GOT IT", kit::Green);
  ok.onClick.Add(dialog, [&dialog] { dialog.Close(); });
  // OK stays hidden at the start, so until it is shown the close button is the sheet's way out.
  ok.Owner().SetActive(false);
  dialog.okBtn = ok;
  kit::CloseButton(sheet).onClick.Add(dialog, [&dialog] { dialog.Close(); });
}

// Searches in chapter, level and clue order and stops at the first match; empty clue slots are
// skipped.
std::shared_ptr<Clue> FirstClueFor(const std::string& dialog) {
  for (const ChapterInfo* chapter : LevelManager::Instance().Chapters()) {
    for (const LevelInfo& slot : chapter->LevelList) {
      for (const std::shared_ptr<Clue>& clue : slot.Clues) {
        if (clue && clue->PuzzleDialog == dialog) return clue;
      }
    }
  }
  return nullptr;
}

void ShowSampleMiniGame(const std::string& dialog) {
  if (std::shared_ptr<Clue> clue = FirstClueFor(dialog)) {
    MiniGameDialog::OpenForClue(clue, nullptr);
    return;
  }
  // A game that no clue uses yet opens without one, as a game would be tried on its own.
  DialogUtil::ShowDialogWithContext(dialog, MiniGameDialogContext{});
}

}  // namespace mirelune
