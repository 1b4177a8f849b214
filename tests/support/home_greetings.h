// The game's first moments as a journey meets them.
#pragma once

#include "drive/player.h"

namespace mirelune {

// Lets the game start, and closes the daily reward and whatever else the home screen greets with.
inline void PastTheGreetings(Player& player) {
  player.Wait(1.5);
  player.Settle();
  while (!player.TopDialog().empty()) {
    player.Back();
    player.Wait(1);
  }
}

}  // namespace mirelune
