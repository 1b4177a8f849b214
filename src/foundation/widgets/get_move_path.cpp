/*
 * Samples a quadratic Bézier curve for a flight: one method bows it through a random control point
 * near the middle, and the other turns start, control and end into a list of fixed length.
 */
#include "foundation/widgets/get_move_path.h"

#include <algorithm>

#include "engine/device.h"

namespace mirelune {

std::vector<Vec2> GetMovePath::GetDiamondMovePath(Vec2 start, Vec2 end, ParticleMoveType type) {
  // Half the distance scales the bow, so long flights curve more: from (0,0) to (8,0) h is 4, and
  // LeftUpSmall shifts the control point by -2 to -1 across and 1 to 2 up.
  const float h = Distance(start, end) / 2;
  const Vec2 middle = (start + end) / 2;
  Random& random = Rng();
  Vec2 offset;
  switch (type) {
    case ParticleMoveType::LeftUpSmall:
      offset.x = random.Range(-0.5f * h, -0.25f * h);
      offset.y = random.Range(0.5f * h, 0.25f * h);
      break;
    case ParticleMoveType::RightUpSmall:
      offset.x = random.Range(0.5f * h, 0.25f * h);
      offset.y = random.Range(0.5f * h, 0.25f * h);
      break;
    case ParticleMoveType::Circle:
      offset.x = random.Range(-0.5f * h, 0.5f * h);
      offset.y = random.Range(-0.5f * h, 0.5f * h);
      break;
    default:
      offset.x = random.Range(-h, -0.25f * h);
      offset.y = random.Range(h, 0.25f * h);
      break;
  }
  const float steps = random.Range(25.0f, 50.0f);
  return CurvePoints(start, middle + offset, end, steps);
}

std::vector<Vec2> GetMovePath::CurvePoints(Vec2 start, Vec2 control, Vec2 end, float steps) {
  std::vector<Vec2> points;
  for (int i = 1; i < PointCount; ++i) {
    const float t = std::min(static_cast<float>(i) / steps, 1.0f);
    points.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
  // The loop gives 99 points, and repeating the last makes up PointCount.
  points.push_back(points.back());
  return points;
}

}  // namespace mirelune
