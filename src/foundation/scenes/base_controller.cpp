/*
 * Polls for the back key on every update; a dialog that closes uses up the press, and one still
 * leaving swallows it.
 */
#include "foundation/scenes/base_controller.h"

#include "engine/input/input.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/scenes/screen_helper.h"

namespace mirelune {

void BaseController::OnCreate() { ScreenHelper::HighlyAdapted(*this); }

void BaseController::OnUpdate() {
  if (!Input::Current().BackPressed()) return;
  if (Dialog<>::TryCloseDialog() || Dialog<>::IsAnyLeaving()) return;
  HandleBackEvent();
}

}  // namespace mirelune
