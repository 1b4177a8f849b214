/*
 * Completes the markup with the props it names and the closing tag, then paints it on a fresh,
 * transparent raster. This is the step that makes the prop set load its drawings.
 */
#include "bake/svg/drawing.h"

#include "bake/picture/paint.h"
#include "bake/problem.h"

namespace mirelune::bake {

Raster Drawing::Render(const PropSet& propSet, int shrink) const {
  // Whole-number division: a side of 101 shrunk by 2 gives 50.
  return RenderAt(propSet, width / shrink, height / shrink);
}

Raster Drawing::RenderAt(const PropSet& propSet, int rasterWidth, int rasterHeight) const {
  std::string svg = markup;
  for (const auto& [name, user] : props) {
    const auto symbol = propSet.Symbol(name);
    if (!symbol) throw Problem(user.Where(), "unknown prop '" + name + "'");
    svg += *symbol;
  }
  svg += "</svg>";

  Raster raster(rasterWidth, rasterHeight);
  try {
    Paint(raster, svg);
  } catch (const std::runtime_error& error) {
    // The painter knows no source, so its error is given the place of the drawing's origin.
    throw Problem(origin.Where(), error.what());
  }
  return raster;
}

}  // namespace mirelune::bake
