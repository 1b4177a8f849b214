// The one door to libsndfile.
#pragma once

#include "bake/files.h"
#include "bake/sound/track.h"

namespace mirelune::bake {

void WriteOgg(const Path& path, const Track& track);

}  // namespace mirelune::bake
