#include "engine/ui/line.h"

namespace mirelune {
namespace {

constexpr int CapSteps = 8;
// A corner sharper than this is cut off rather than drawn as a long spike.
constexpr float LongestMiter = 2;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Unit(Vec2 v) { return v / v.Length(); }
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float length2 = Dot(along, along);
  const float t = length2 > 0 ? std::clamp(Dot(p - a, along) / length2, 0.f, 1.f) : 0;
  return Distance(p, a + along * t);
}

// The points with repeats left out, since a stretch of no length has no direction.
std::vector<Vec2> Distinct(const std::vector<Vec2>& points) {
  std::vector<Vec2> distinct;
  for (const Vec2 point : points) {
    if (distinct.empty() || Distance(distinct.back(), point) > 1e-4f) distinct.push_back(point);
  }
  return distinct;
}

}  // namespace

void Line::Draw(const Brush& brush) const {
  const std::vector<Vec2> path = Distinct(points);
  if (path.size() < 2 || width <= 0) return;
  const float half = width / 2;
  const std::size_t count = path.size();
  const bool closed = loop && count > 2;
  const auto at = [&](std::size_t i) { return path[(i + count) % count]; };

  // Each point has one offset to either side, shared by the stretches that meet there, so that
  // even a translucent line is drawn once everywhere.
  std::vector<Vec2> side(count);
  for (std::size_t i = 0; i < count; ++i) {
    const bool first = i == 0 && !closed, last = i == count - 1 && !closed;
    const Vec2 in = first ? Unit(at(1) - at(0)) : Unit(at(i) - at(i - 1));
    const Vec2 out = last ? in : Unit(at(i + 1) - at(i));
    const Vec2 normal = LeftOf(out);
    const Vec2 sum = LeftOf(in) + normal;
    const Vec2 miter = sum.Length() > 1e-4f ? Unit(sum) : normal;
    side[i] = miter * (half / std::max(Dot(miter, normal), 1 / LongestMiter));
  }

  Texture* texture = sprite.texture.get();
  const auto texel = [&](Vec2 corner) { return sprite.region.PointAt(corner); };
  const std::size_t stretches = closed ? count : count - 1;
  for (std::size_t i = 0; i < stretches; ++i) {
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): a path of fewer than two points left above
    const std::size_t j = (i + 1) % count;
    Vertex quad[] = {{path[i] - side[i], texel({0, 0})},
                     {path[j] - side[j], texel({1, 0})},
                     {path[j] + side[j], texel({1, 1})},
                     {path[i] + side[i], texel({0, 1})}};
    brush.Fan(texture, quad, color);
  }
  if (closed) return;

  // Round ends, each a half disc that faces away from the line.
  for (const auto& [end, next] :
       {std::pair{path.front(), path[1]}, std::pair{path.back(), path[count - 2]}}) {
    const Vec2 away = Unit(end - next);
    const Vec2 left = LeftOf(away);
    std::vector<Vertex> cap{{end, sprite.region.Center()}};
    for (int step = 0; step <= CapSteps; ++step) {
      const Vec2 turn = Vec2::FromAngle(180.f * static_cast<float>(step) / CapSteps);
      cap.push_back({end + (left * turn.x + away * turn.y) * half, sprite.region.Center()});
    }
    brush.Fan(texture, cap, color);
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
