// The prompt that a found answer clue opens: it names the chapter whose answer is now known and
// leads back into that chapter's truth puzzle, which shows the right answer from then on.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {
class ChapterInfo;
class Text;
}  // namespace mirelune

namespace mirelune::story {

struct FindAnswerDialogContext : DialogContext {
  int Chapter = 0;  // The chapter whose answer is revealed.
  Action OnClose;   // Runs once, when the prompt and whatever it opened are gone.
};

class FindAnswerDialog final : public Dialog<FindAnswerDialogContext> {
 public:
  static constexpr const char* TemplateName = "FindAnswerDialog";

  Wired<Text> title{"title"};
  Wired<Text> question{"question"};
  const ChapterInfo* chapterInfo = nullptr;

  static void ShowDialog(int chapter, const Action& onClose);

  void Show() override;
  using Dialog<>::Show;
  bool HandleBackEvent() override;

  void OnViewClicked();
  void OnCloseClicked();
};

}  // namespace mirelune::story
