/*
 * Turns a name into a dialog in the scene: the template is looked up, built under the scene root
 * and checked for a dialog, and showing then binds the button and starts the slide. A step that
 * fails yields null, which callers must expect.
 */
#include "foundation/dialogs/dialog_util.h"

#include "engine/data/log.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace mirelune {

Dialog<>* DialogUtil::CreateDialog(const std::string& name) {
  if (name.empty()) return nullptr;
  const Template* build = Templates::Current().Find("Dialogs/" + name);
  if (!build) {
    Log("There is no dialog \"{}\"", name);
    return nullptr;
  }
  Node& made = Instantiate(*build, Stage::Current().SceneRoot());
  Dialog<>* dialog = made.Get<Dialog<>>();
  if (!dialog) {
    Log("The template \"Dialogs/{}\" holds no dialog", name);
    // Without this the built node would stay in the scene with nothing to close it.
    made.Destroy();
  } else {
    dialog->templateName = name;
  }
  return dialog;
}

Dialog<>* DialogUtil::ShowDialog(const std::string& name, DialogLinkButton* button) {
  Dialog<>* dialog = CreateDialog(name);
  if (!dialog) return nullptr;
  // Bound before showing, because the slide up sets the button's pressed picture.
  if (button) dialog->BindLinkButton(*button);
  dialog->Show();
  return dialog;
}

void DialogUtil::RefuseInput(Dialog<>& dialog, const std::string& name) {
  Log("The dialog \"{}\" takes another kind of input", name);
  dialog.Owner().Destroy();
}

}  // namespace mirelune
