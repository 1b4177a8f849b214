/*
 * Draws a sprite as one quad, nine quads or a fan about its centre. Each piece of the node's box
 * is paired with the matching piece of the sprite's region, and the hit test goes the same way
 * from a point to a pixel's alpha.
 */
#include "engine/ui/image.h"

namespace mirelune {

void Image::Draw(const Brush& brush) const {
  const float amount = fill == Fill::Whole ? 1 : std::clamp(fillAmount, 0.f, 1.f);
  if (amount == 1 && sprite.border > 0) return DrawSliced(brush);
  if (amount < 1 && fill == Fill::Radial) return DrawRadial(brush, amount);

  Sprite part = sprite;
  part.region.max = sprite.region.PointAt({amount, 1});
  brush.Quad(part, {brush.place.rect.min, brush.place.rect.PointAt({amount, 1})}, color);
}

void Image::DrawSliced(const Brush& brush) const {
  const auto slice = [](const Rect& whole, float rim, int column, int row) {
    const Rect middle = whole.Grown(-rim);
    const Vec2 cuts[] = {whole.min, middle.min, middle.max, whole.max};
    return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
  };
  const Rect& box = brush.place.rect;
  // The rim shrinks in a small box: with a border of 20 and a width of 30 it is 15, so the middle
  // column is empty and Quad skips it.
  const float rim = std::min({sprite.border, box.Width() / 2, box.Height() / 2});
  Sprite part = sprite;
  for (int i = 0; i < 9; ++i) {
    if (i == 4 && !fillCenter) continue;
    part.region = slice(sprite.region, sprite.border, i % 3, i / 3);
    brush.Quad(part, slice(box, rim, i % 3, i / 3), color);
  }
}

void Image::DrawRadial(const Brush& brush, float amount) const {
  std::vector<Vertex> fan;
  const auto add = [&](Vec2 at) {
    fan.push_back({brush.place.rect.PointAt(at), sprite.region.PointAt(at)});
  };
  const auto addEdge = [&](float turn) {
    const Vec2 ray = Vec2::FromAngle(90 - 360 * turn);
    // Dividing by the longer component pushes the ray out to the square's edge: at 45 degrees it
    // reaches the corner {1, 1}.
    add(anchor::Center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  add(anchor::Center);
  // Steps of an eighth put a vertex on each corner passed; 0.3 gives turns 0, 1/8 and 2/8, then
  // 0.3 itself.
  for (int eighth = 0; static_cast<float>(eighth) < amount * 8; ++eighth)
    addEdge(static_cast<float>(eighth) / 8);
  addEdge(amount);
  brush.Fan(sprite.texture.get(), fan, color);
}

bool Image::IsHitAt(Vec2 local) const {
  const Rect box = Owner().LocalRect();
  if (box.IsEmpty() || !box.Contains(local)) return false;
  const Sprite& tested = hitSprite ? hitSprite : sprite;
  if (!tested || alphaHitThreshold <= 0) return true;

  const Bitmap& bitmap = tested.texture->Pixels();
  const Vec2 texel = tested.region.PointAt((local - box.min) / box.Size());
  const int x = std::clamp(static_cast<int>(texel.x), 0, bitmap.width - 1);
  // Bitmap rows count from the top, while the region's y grows upward.
  const int y = std::clamp(bitmap.height - 1 - static_cast<int>(texel.y), 0, bitmap.height - 1);
  return bitmap.At(x, y)[3] >= alphaHitThreshold * 255;
}

}  // namespace mirelune
