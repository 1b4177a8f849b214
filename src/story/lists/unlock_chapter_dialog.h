// Tells the player in score mode that the next chapter is open, with that chapter's cell, and
// offers to go to the chapter list.
#pragma once

#include "foundation/dialogs/dialog.h"
#include "story/lists/unlock_chapter_dialog_context.h"

namespace mirelune {

class AnimatedButton;
class ChapterCell;

class UnlockChapterDialog final : public Dialog<UnlockChapterDialogContext> {
 public:
  Wired<ChapterCell> chapterCell{"chapterCell"};
  Wired<AnimatedButton> btnGo{"btnGo"}, btnClose{"btnClose"};

  static void ShowDialog(Action gotoLevelListEvent, Action onCloseEvent);

  using Dialog<UnlockChapterDialogContext>::Show;
  void Show() override;
  // Leaves the dialog open: the scene change that the action starts takes it away.
  void GoPlayClickEvent();
  void Close() override;

 protected:
  void OnStart() override;
};

}  // namespace mirelune
