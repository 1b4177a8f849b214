#include "community/levels/seek_level_dialog.h"

#include <algorithm>

#include "engine/draw/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

void SeekLevelDialog::ShowDialog() { DialogUtil::ShowDialog(TemplateName); }

void SeekLevelDialog::OnCreate() {
  Dialog::OnCreate();
  if (enterBtn) enterBtn->onClick.Add(*this, &SeekLevelDialog::OnEnter);
  if (closeBtn) closeBtn->onClick.Add(*this, [this] { Close(); });
  if (inputField) {
    inputField->onValueChanged.Add(*this, [this](const std::string&) {
      if (problem) problem->Owner().SetActive(false);
    });
  }
}

// Blanks around the number are no part of it, and text that is no number is never sent: it
// could only come back as a level that cannot be loaded. Zeros before it are no part of it
// either: "0001" is level 1, and is played and listed as level 1.
void SeekLevelDialog::OnEnter() {
  std::string levelId = inputField ? TrimInvisible(inputField->Value()) : std::string();
  const bool number = !levelId.empty() && std::ranges::all_of(levelId, [](char letter) {
    return letter >= '0' && letter <= '9';
  });
  if (number) levelId.erase(0, std::min(levelId.find_first_not_of('0'), levelId.size() - 1));
  if (problem) {
    problem->text = levelId.empty() ? TypeANumber : NotANumber;
    problem->Owner().SetActive(!number);
  }
  if (!number) return;
  SceneNavigator::GotoPhotoBattle(levelId, *this, nullptr, nullptr);
}

}  // namespace mirelune
