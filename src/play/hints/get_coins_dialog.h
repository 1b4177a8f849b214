// The offer of a hint video for coins, with a box to stop offering it. Play stands still while it
// is open.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class GetCoinsDialog final : public Dialog<> {
 public:
  Wired<Node> checkedObject{"checkedObject"};
  bool isChecked = true;

  // The game's time stands still while the offer is open.
  bool ShouldPauseGame() override { return true; }
  void Show() override;
  void Close() override;
  void OnWatchClicked();
  void OnCheckClicked();
  void OnCloseClicked();
};

}  // namespace mirelune
