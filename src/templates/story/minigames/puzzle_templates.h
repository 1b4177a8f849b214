// The templates of the older puzzle dialogs: the rotating tiles and the tabbed phone.
#pragma once

namespace mirelune {

void RegisterOlderPuzzles();

}  // namespace mirelune
