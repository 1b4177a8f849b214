#include "community/levels/seek_level_dialog.h"

#include "engine/ui/input_field.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

void SeekLevelDialog::ShowDialog() { DialogUtil::ShowDialog(TemplateName); }

void SeekLevelDialog::OnCreate() {
  Dialog::OnCreate();
  if (enterBtn) enterBtn->onClick.Add(*this, &SeekLevelDialog::OnEnter);
  if (closeBtn) closeBtn->onClick.Add(*this, [this] { Close(); });
}

void SeekLevelDialog::OnEnter() {
  // The id goes as typed; the request escapes it.
  const std::string levelId = inputField ? inputField->Value() : std::string();
  SceneNavigator::GotoPhotoBattle(levelId, *this, nullptr, nullptr);
}

}  // namespace mirelune
