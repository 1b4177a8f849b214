// Takes a name and a few words about one level and sends them, then lets the level go on.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

struct FeedbackDialogContext : DialogContext {
  FeedbackDialogContext() = default;
  explicit FeedbackDialogContext(std::string levelId) : LevelId(std::move(levelId)) {}

  std::string LevelId;
};

class FeedbackDialog final : public Dialog<FeedbackDialogContext> {
 public:
  static constexpr const char* ThankYou = "Thank you for your feedback!";

  Wired<InputField> nameInputField{"nameInputField"};
  Wired<InputField> wordInputField{"wordInputField"};
  Wired<Text> missing{"missing"};  // Shown when SEND finds no words.

  using Dialog<>::Show;
  void Show() override;
  void OnSubmitClicked();
  void OnCloseClick() { Close(); }
  // The level resumes once the dialog has gone; every way out comes here.
  void Close() override;
  static bool IsInValid(const std::string& text) { return text.empty(); }

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
