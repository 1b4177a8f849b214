// The one door to FluidSynth.
#pragma once

#include "bake/files.h"
#include "bake/sound/track.h"

namespace mirelune::bake {

struct Performance {
  Track track;           // with the last notes' ringing
  size_t writtenLength;  // in frames, to the end of the last beat, for a tune of one tempo
};

Performance Perform(const Path& midi);

}  // namespace mirelune::bake
