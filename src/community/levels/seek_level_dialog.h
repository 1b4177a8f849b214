// The dialog in which the player types a level's id to play that level.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class InputField;
class Text;

class SeekLevelDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "SeekLevelDialog";
  static constexpr const char* TypeANumber = "Please type the level's number first.";
  static constexpr const char* NotANumber = "A level's number is made of digits only.";

  Wired<AnimatedButton> enterBtn{"enterBtn"};
  Wired<AnimatedButton> closeBtn{"closeBtn"};
  Wired<InputField> inputField{"inputField"};
  Wired<Text> problem{"problem"};  // Says why PLAY sent nothing.

  static void ShowDialog();

 protected:
  void OnCreate() override;

 private:
  void OnEnter();
};

}  // namespace mirelune
