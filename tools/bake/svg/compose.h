// Makes a drawing of a source by following its references into the shared definitions.
#pragma once

#include <functional>

#include "bake/svg/drawing.h"
#include "bake/svg/shared_definitions.h"

namespace mirelune::bake {

// Asked of each element on the way down: one that is refused goes with everything inside it.
using Keep = std::function<bool(Element)>;

// Both throw a Problem for a missing size or an id that nothing defines.
Drawing ComposePicture(const SvgFile& file, const SharedDefinitions& shared, const Keep& keep = {});

// Takes from the sheet only what this sprite refers to.
Drawing ComposeSprite(const SvgFile& sheet, Element sprite, const SharedDefinitions& shared);

}  // namespace mirelune::bake
