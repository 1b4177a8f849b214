/*
 * Logs how the player answered: each button records its own event, and the Close override records
 * a close that did not come from the Back button.
 */
#include "story/home/quit_dialog.h"

#include "engine/device.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"

namespace mirelune {

void QuitDialog::Show() {
  Dialog<>::Show();
  // The buttons hear the dialog, so their listeners end with it.
  if (btnQuit) btnQuit->onClick.Add(*this, &QuitDialog::OnQuitClick);
  if (btnBack) btnBack->onClick.Add(*this, &QuitDialog::OnBackClick);
}

void QuitDialog::OnQuitClick() {
  QuitApplication();
  FirebaseAnalyticsUtil::recordUserBehavior("Exit_yes");
}

void QuitDialog::OnBackClick() {
  // Set before closing because Close reads it; otherwise a tap on Back would log Exit_close as
  // well as Exit_no.
  isBackClicked = true;
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("Exit_no");
}

void QuitDialog::Close() {
  if (IsClosing()) return;
  Dialog<>::Close();
  if (!isBackClicked) FirebaseAnalyticsUtil::recordUserBehavior("Exit_close");
}

}  // namespace mirelune
