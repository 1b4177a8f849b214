// The message shown when a user level or a feed page cannot be loaded; its close leads back to
// the community hub.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;

class SearchFailureDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "SearchFailureDialog";

  Wired<AnimatedButton> closeBtn{"closeBtn"};

  // Opens the dialog unless it is open already.
  static void ShowDialog();
  static bool& isShowing();

  float GetBackgroundAlpha() override { return 1; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace mirelune
