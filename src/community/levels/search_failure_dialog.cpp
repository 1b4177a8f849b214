/*
 * Keeps a single failure dialog open by a flag that ShowDialog sets and OnDestroy clears, and
 * leads to the hub on close.
 */
#include "community/levels/search_failure_dialog.h"

#include "engine/core/services.h"
#include "engine/engine.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

bool& SearchFailureDialog::isShowing() {
  struct Flag {
    bool on = false;
  };
  return PerRun<Flag>().on;
}

void SearchFailureDialog::ShowDialog() {
  if (isShowing()) return;
  isShowing() = true;
  // A dialog that cannot be made is not showing.
  if (!DialogUtil::ShowDialog(TemplateName)) isShowing() = false;
}

void SearchFailureDialog::OnCreate() {
  Dialog::OnCreate();
  if (!closeBtn) return;
  closeBtn->onClick.Add(*this, [this] {
    Close();
    // The active scene's name need only contain the hub's name; when it does, closing leaves the
    // player in that scene and does not enter the hub again.
    if (Scenes::Current().ActiveName().find(SceneNavigator::BattleMain) == std::string::npos) {
      SceneNavigator::GotoBattleMain();
    }
  });
}

void SearchFailureDialog::OnDestroy() { isShowing() = false; }

}  // namespace mirelune
