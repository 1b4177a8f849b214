// The base of every scene controller: fits the scene's canvas, and hands the back key to the open
// dialogs first and to the controller only when none is open.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {

class BaseController : public Component {
 public:
  // The back key with no dialog open. Nothing reads the answer.
  virtual bool HandleBackEvent() { return false; }

 protected:
  // A controller that overrides these calls them first.
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace mirelune
