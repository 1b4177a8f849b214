// Invites the player to let the game send notifications. Nothing opens it for now.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;

class NotificationGuideGiftDialog final : public Dialog<> {
 public:
  Wired<AnimatedButton> btnOK{"btnOK"};

  void OnOKButtonClicked();

 protected:
  void OnStart() override;
};

}  // namespace mirelune
