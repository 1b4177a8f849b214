/*
 * Draws a fractional part of a texture as one quad over the node's rectangle, turning fractions
 * into pixels by the texture's size.
 */
#include "engine/ui/raw_image.h"

namespace mirelune {

void RawImage::SetNativeSize() {
  if (texture) Owner().Sized(texture->Size() * shownPart.Size());
}

void RawImage::Draw(const Brush& brush) const {
  if (!texture || texture->Pixels().Empty()) return;
  Sprite whole;
  whole.texture = texture;
  whole.region = {shownPart.min * texture->Size(), shownPart.max * texture->Size()};
  brush.Quad(whole, brush.place.rect, color);
}

}  // namespace mirelune
