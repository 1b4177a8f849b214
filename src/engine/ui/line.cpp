#include "engine/ui/line.h"

#include <numbers>

namespace mirelune {
namespace {

constexpr int RoundSteps = 8;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float length2 = along.x * along.x + along.y * along.y;
  const Vec2 d = p - a;
  const float t = length2 > 0 ? std::clamp((d.x * along.x + d.y * along.y) / length2, 0.f, 1.f) : 0;
  return Distance(p, a + along * t);
}

}  // namespace

void Line::Draw(const Brush& brush) const {
  if (points.empty() || width <= 0) return;
  const float half = width / 2;
  const std::size_t count = points.size();
  const std::size_t stretches = loop && count > 2 ? count : count - 1;
  Texture* texture = sprite.texture.get();
  for (std::size_t i = 0; i < stretches; ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % count];
    const float length = Distance(a, b);
    if (length <= 0) continue;
    const Vec2 side = Vec2(-(b - a).y, (b - a).x) / length * half;
    const auto texel = [&](Vec2 corner) { return sprite.region.PointAt(corner); };
    Vertex quad[] = {{a - side, texel({0, 0})},
                     {b - side, texel({1, 0})},
                     {b + side, texel({1, 1})},
                     {a + side, texel({0, 1})}};
    brush.Fan(texture, quad, color);
  }
  // Round caps at every point fill the corners, and end the line softly.
  if (width * brush.place.canvasScale < 2) return;
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<Vertex> round{{points[i], sprite.region.Center()}};
    for (int step = 0; step <= RoundSteps * 2; ++step) {
      const Vec2 rim =
          points[i] + Vec2::FromAngle(180.f * static_cast<float>(step) / RoundSteps) * half;
      round.push_back({rim, sprite.region.Center()});
    }
    brush.Fan(texture, round, color);
  }
}

bool Line::IsHitAt(Vec2 local) const {
  const std::size_t count = points.size();
  if (count == 1) return Distance(local, points[0]) <= width / 2;
  const std::size_t stretches = loop && count > 2 ? count : count - 1;
  for (std::size_t i = 0; i < stretches && count > 1; ++i) {
    if (DistanceToSegment(local, points[i], points[(i + 1) % count]) <= width / 2) return true;
  }
  return false;
}

}  // namespace mirelune
