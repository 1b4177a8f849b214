// The templates of the clue locks: the pattern lock, the code locks, the picture lock and the zip,
// and of the turning locks: the gears, the carved box and the pipes.
#pragma once

namespace mirelune {

void RegisterLockGames();
void RegisterRotationGames();

}  // namespace mirelune
