#include "story/truth/find_answer_dialog.h"

#include <fmt/core.h>

#include "catalog/levels/level_manager.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "host/analytics/analytic_helper.h"
#include "play/results/story_contexts.h"

namespace mirelune::story {

void FindAnswerDialog::ShowDialog(int chapter, const Action& onClose) {
  FindAnswerDialogContext context;
  context.Chapter = chapter;
  context.OnClose = onClose;
  // Whoever waits for the prompt to be left is told even when it cannot be opened.
  if (!DialogUtil::ShowDialogWithContext(TemplateName, std::move(context))) Run(onClose);
}

void FindAnswerDialog::Show() {
  Dialog<>::Show();
  chapterInfo = LevelManager::Instance().GetChapter(dialogContext.Chapter);
  if (title) title->text = fmt::format("CHAPTER {}", dialogContext.Chapter);
  if (question) question->text = chapterInfo ? chapterInfo->Question : "";
  FirebaseAnalyticsUtil::recordUserBehavior("find_truth_show");
}

void FindAnswerDialog::OnViewClicked() {
  if (IsClosing()) return;
  const Action onClose = dialogContext.OnClose;
  const std::string truth = chapterInfo ? chapterInfo->PuzzleDialog : "";
  const int chapter = dialogContext.Chapter;
  Close();
  // A chapter without a truth dialog opens nothing; play is told at once that the prompt is
  // gone, rather than waiting for a dialog that never comes.
  if (!DialogUtil::ShowDialogWithContext(truth, ChapterPuzzleDialogContext(chapter, onClose, {}))) {
    Run(onClose);
  }
  FirebaseAnalyticsUtil::recordUserBehavior("find_truth_view");
}

void FindAnswerDialog::OnCloseClicked() {
  if (IsClosing()) return;
  Close(dialogContext.OnClose);
  FirebaseAnalyticsUtil::recordUserBehavior("find_truth_close");
}

bool FindAnswerDialog::HandleBackEvent() {
  OnCloseClicked();
  return true;
}

}  // namespace mirelune::story
