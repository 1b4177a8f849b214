// The one door to abc2midi.
#pragma once

#include "bake/files.h"

namespace mirelune::bake {

// Writes an ABC tune as a MIDI file. Even a warning, such as a short bar, throws a Problem.
void TranslateScore(const Path& abc, const Path& midi);

}  // namespace mirelune::bake
