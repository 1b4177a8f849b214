// Rows, columns and grids, which take the size of what they hold, so that a sheet can grow round
// them.
#pragma once

#include <string>

#include "engine/ui/layout.h"
#include "kit/theme.h"

namespace mirelune::kit {

// Side by side, centred, with a gap between.
Node& Row(Node& parent, std::string name = "buttons", float gap = measure::Gap);
// One under another, centred.
Node& Column(Node& parent, std::string name = "column", float gap = measure::Gap);
// Rows of `columns` cells, filled from the top left.
Node& Grid(Node& parent, std::string name, int columns, Vec2 gap = {measure::Gap, measure::Gap});
// Empty room in a column or a row.
Node& Space(Node& parent, Vec2 size);

}  // namespace mirelune::kit
