// The input of every clue mini-game: the clue, whether it opens solved, and what its opener wants
// done when it is solved and when it closes. The level screen opens mini-games too, so the input
// is declared beside its own.
#pragma once

#include "play/results/story_contexts.h"
