// The framework's two message dialogs: an error text, and a title with OK and close.
#pragma once

#include <string>

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class Text;

struct ErrorMsgDialogContext : DialogContext {
  std::string Msg;
};

class ErrorMsgDialog final : public Dialog<ErrorMsgDialogContext> {
 public:
  // Looked up under "Dialogs/", so it must match the template's name there.
  static constexpr const char* TemplateName = "ErrorMsgDialog";

  Wired<Text> txtMessage{"txtMessage"};

  // Returns nothing, so a caller does not learn whether the dialog opened.
  static void ShowMsg(const std::string& message);
  void Show() override;
  using Dialog<>::Show;
};

struct GeneralDialogContext : DialogContext {
  // The text itself; the dialog's own `title` is the label that receives it.
  std::string title;
};

class GeneralDialog final : public Dialog<GeneralDialogContext> {
 public:
  static constexpr const char* TemplateName = "GeneralDialog";

  Wired<Text> title{"title"};
  // OK and close do the same thing, and the opener is not told which was pressed.
  Wired<AnimatedButton> okBtn{"okBtn"};
  Wired<AnimatedButton> closeBtn{"closeBtn"};

  static void ShowDialog(const std::string& title);
  void Show() override;
  using Dialog<>::Show;

 protected:
  void OnStart() override;
};

}  // namespace mirelune
