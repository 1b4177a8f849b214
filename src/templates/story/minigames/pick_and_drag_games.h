// The templates of the games where the right thing is picked: the sofa, the sockets, the
// headline, the two cleaning games and the shoeprint.
#pragma once

namespace mirelune {

void RegisterPickAndDragGames();

}  // namespace mirelune
