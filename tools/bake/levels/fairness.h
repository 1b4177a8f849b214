// The ways in which a picture could be unfair to its player. Each check adds to `problems`.
#pragma once

#include "bake/levels/change.h"
#include "bake/levels/marked_picture.h"

namespace mirelune::bake {

// Every mark can be seen, also in grey, can be tapped wherever it shows, and has room of its own.
void CheckMarks(const MarkedPicture& picture, const std::vector<Change>& changes,
                Problems& problems);

void CheckEnoughDifferences(const MarkedPicture& picture, Problems& problems);

void CheckNightWindow(const MarkedPicture& picture, const std::vector<Change>& changes,
                      Problems& problems);

// Two Same pictures share five items, in the same order, and no other prop.
void CheckSamePair(const MarkedPicture& a, const MarkedPicture& b, Problems& problems);

}  // namespace mirelune::bake
