/*
 * Carries two actions from the caller to the dialog's buttons by way of its context. The static
 * ShowDialog packs them and opens the dialog by name; Show then fills the cell, and the Go and
 * Close handlers run the stored actions.
 */
#include "story/lists/unlock_chapter_dialog.h"

#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/animated_button.h"
#include "story/lists/chapter_cell.h"

namespace mirelune {

void UnlockChapterDialog::ShowDialog(Action gotoLevelListEvent, Action onCloseEvent) {
  UnlockChapterDialogContext context;
  context.gotoLevelListEvent = std::move(gotoLevelListEvent);
  context.onCloseEvent = std::move(onCloseEvent);
  DialogUtil::ShowDialogWithContext("UnlockChapterDialog", std::move(context));
}

void UnlockChapterDialog::OnStart() {
  if (btnGo) btnGo->onClick.Add(*this, &UnlockChapterDialog::GoPlayClickEvent);
  if (btnClose) btnClose->onClick.Add(*this, &UnlockChapterDialog::Close);
}

void UnlockChapterDialog::Show() {
  Dialog<UnlockChapterDialogContext>::Show();
  const LevelManager& levels = LevelManager::Instance();
  // With 3 chapters passed this is chapter 4. If there is no next chapter, the cell is left as it
  // was.
  const ChapterInfo* next = levels.GetChapter(levels.PassedChapter() + 1);
  if (next && chapterCell) {
    chapterCell->SetChapterInfo(*next, StoryAssetsManager::GetStoryCover(next->StoryId));
  }
}

void UnlockChapterDialog::GoPlayClickEvent() { Run(dialogContext.gotoLevelListEvent); }

void UnlockChapterDialog::Close() {
  // Guards the action too: a repeated call while closing would otherwise run onCloseEvent twice.
  if (IsClosing()) return;
  Run(dialogContext.onCloseEvent);
  Dialog<UnlockChapterDialogContext>::Close();
}

}  // namespace mirelune
