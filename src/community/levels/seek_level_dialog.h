// The dialog in which the player types a level's id to play that level.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class InputField;

class SeekLevelDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "SeekLevelDialog";

  Ref<AnimatedButton> enterBtn;
  Ref<AnimatedButton> closeBtn;
  Ref<InputField> inputField;

  static void ShowDialog();

 protected:
  void OnCreate() override;

 private:
  void OnEnter();
};

}  // namespace mirelune
