// Asks whether to leave the game, on the back key at the home screen.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;

class QuitDialog final : public Dialog<> {
 public:
  Wired<AnimatedButton> btnQuit{"btnQuit"}, btnBack{"btnBack"};
  bool isBackClicked = false;

  using Dialog<>::Show;
  void Show() override;
  void OnQuitClick();
  void OnBackClick();
  void Close() override;
};

}  // namespace mirelune
