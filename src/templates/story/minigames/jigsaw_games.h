// The templates of the two jigsaws: the torn map with its tray of pieces, and the lantern pane
// whose pieces lie scattered over its board.
#pragma once

namespace mirelune {

void RegisterJigsawGames();

}  // namespace mirelune
