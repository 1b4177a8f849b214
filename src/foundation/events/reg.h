// The run's event bus and its once-per-run flags. Nothing here is stored.
#pragma once

#include "foundation/events/app_event_dispatcher.h"

namespace mirelune {

struct Reg {
  static Reg& Current();

  AppEventDispatcher EventDispatcher;
  // Set by the home screen once it has honoured a launch from each host notification.
  bool isHintNotifyHandled = false;
  bool isUnlimitedEnergyNotifyHandled = false;
  bool isNewChapterNotifyHandled = false;
  bool isClueNotifyHandled = false;
  // Cleared when a failed story question level is retried, set again on leaving it.
  bool isNewModePlayFirstFail = true;
  // Cleared on the run's first visit of the home screen.
  bool IsFirstEnterHomePage = true;
};

}  // namespace mirelune
