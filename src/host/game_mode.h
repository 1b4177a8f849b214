// The kind of play that a report or a dialog is about.
#pragma once

namespace mirelune {

enum class GameMode { None = 0, Common = 1, Battle = 2 };

}  // namespace mirelune
