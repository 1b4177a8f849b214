// A band of light that sweeps across a piece now and then, to say that it holds something new.
#pragma once

#include "engine/ui/canvas.h"
#include "kit/picture.h"

namespace mirelune::kit {

// Covers `piece` with a clipped layer and sweeps the band across it with a light of type T (the
// plain scan light or the clue's, whose mask pulses).
template <class T>
T& Sheen(Node& piece) {
  Node& mask = piece.AddChild("scanMask").Fill().Floating();
  mask.Add<RectMask>();
  Image& band = Picture(mask, "scanLight", "Kit/sheen");
  band.Owner().Sized({band.Owner().Width(), piece.Height() * 1.2f});
  T& light = piece.Add<T>();
  light.maskRect = mask;
  light.scanRect = band.Owner();
  return light;
}

}  // namespace mirelune::kit
