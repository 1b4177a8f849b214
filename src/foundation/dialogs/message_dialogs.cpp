/*
 * Shows a text in one of two dialogs: the static call packs it into a context, which is set before
 * `Show` runs, so `Show` can copy it to the label.
 */
#include "foundation/dialogs/message_dialogs.h"

#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

void ErrorMsgDialog::ShowMsg(const std::string& message) {
  ErrorMsgDialogContext context;
  context.Msg = message;
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void ErrorMsgDialog::Show() {
  Dialog<>::Show();
  if (txtMessage) txtMessage->text = dialogContext.Msg;
}

void GeneralDialog::ShowDialog(const std::string& title) {
  GeneralDialogContext context;
  context.title = title;
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void GeneralDialog::Show() {
  Dialog<>::Show();
  if (title) title->text = dialogContext.title;
}

void GeneralDialog::OnStart() {
  // Either button may be missing from the template. Both close the dialog, and a second tap is
  // harmless because a dialog closes once.
  for (AnimatedButton* button : {okBtn.Get(), closeBtn.Get()}) {
    if (button) button->onClick.Add(*this, [this] { Close(); });
  }
}

}  // namespace mirelune
