// The driver's words: one command a line, each answered by one line of JSON.
#pragma once

#include <string_view>

#include "drive/player.h"

namespace mirelune {

class Driver {
 public:
  explicit Driver(Player& player) : player(player) {}

  // Gives {"ok": true, ...} or {"ok": false, "error": ...}.
  Json Answer(std::string_view line);

 private:
  Json Run(std::string_view command, std::string_view rest);

  Player& player;
};

}  // namespace mirelune
