// Opens dialogs by name, from the templates under "Dialogs/". The only way the game opens one.
#pragma once

#include <string>

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class DialogUtil {
 public:
  // Makes the dialog in the current scene, unshown. None, logged, for an empty or unknown name
  // or a template without a dialog.
  static Dialog<>* CreateDialog(const std::string& name);

  static Dialog<>* ShowDialog(const std::string& name, DialogLinkButton* button = nullptr);

  // None, logged, also when the dialog does not take this kind of input.
  template <class Context>
  static Dialog<Context>* ShowDialogWithContext(const std::string& name, Context context,
                                                DialogLinkButton* button = nullptr) {
    Dialog<>* made = CreateDialog(name);
    if (!made) return nullptr;
    auto* dialog = dynamic_cast<Dialog<Context>*>(made);
    if (!dialog) {
      RefuseInput(*made, name);
      return nullptr;
    }
    if (button) dialog->BindLinkButton(*button);
    dialog->ShowWithContext(std::move(context));
    return dialog;
  }

 private:
  static void RefuseInput(Dialog<>& dialog, const std::string& name);
};

}  // namespace mirelune
