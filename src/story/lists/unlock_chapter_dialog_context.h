// The input of the dialog that announces a newly opened chapter: what its Go button does, and what
// closing it does.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

struct UnlockChapterDialogContext : DialogContext {
  Action gotoLevelListEvent;
  Action onCloseEvent;
};

}  // namespace mirelune
