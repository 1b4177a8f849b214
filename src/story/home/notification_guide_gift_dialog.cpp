/*
 * Wires the OK button to a handler that asks the host for notifications and closes the dialog
 * without reading any result.
 */
#include "story/home/notification_guide_gift_dialog.h"

#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {

void NotificationGuideGiftDialog::OnStart() {
  if (btnOK) btnOK->onClick.Add(*this, &NotificationGuideGiftDialog::OnOKButtonClicked);
}

void NotificationGuideGiftDialog::OnOKButtonClicked() {
  PlatformUtils::RequestNotification();
  Close();
}

}  // namespace mirelune
