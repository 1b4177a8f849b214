// The templates of the six chapters' endings: each plays by itself and then removes itself.
#pragma once

namespace mirelune {

// Registers "Prefabs/Ending/C001" to "C006".
void RegisterEndings();

}  // namespace mirelune
