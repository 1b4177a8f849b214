/*
 * Builds, inverts and measures affine maps, for placing things in the plane and for going back
 * from a placed point to its own coordinates.
 */
#include "engine/core/geometry.h"

namespace mirelune {

Affine Affine::Placing(Vec2 position, Vec3 rotation, Vec2 scale) {
  if (rotation == Vec3{}) return {{scale.x, 0}, {0, scale.y}, position};

  const Vec2 z = Vec2::FromAngle(rotation.z);
  Affine turned{z * scale.x, Vec2(-z.y, z.x) * scale.y, {}};
  if (rotation.x != 0 || rotation.y != 0) {
    const Vec2 x = Vec2::FromAngle(rotation.x);
    const Vec2 y = Vec2::FromAngle(rotation.y);
    // Seen head-on, a turn of 60 degrees about y halves the width: y.x is the cosine of 60, or
    // 0.5.
    turned = Affine{{y.x, 0}, {x.y * y.y, x.x}, {}} * turned;
  }
  turned.origin = position;
  return turned;
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (!std::isnormal(determinant)) return {{}, {}, {}};

  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // The inverse must send the old origin back to (0, 0), so its own origin cancels what its axes
  // make of that point.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.Width();
  const Vec2 up = yAxis * rect.Height();
  return Rect::Around((*this)(rect.Center()),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace mirelune
