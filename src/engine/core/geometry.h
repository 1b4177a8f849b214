// Points, rectangles and the plane's affine maps. Everywhere y points upwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirelune {

inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any two numbers, so that layouts can mix whole and real ones.
  constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  static Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
  }
  float Length() const { return std::hypot(x, y); }
  float Angle() const { return std::atan2(y, x) / RadiansPerDegree; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Not held to 0..1: eases overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// The shortest turn between two angles, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

// An upright rectangle. Its edges belong to it, so rectangles that touch intersect.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static constexpr Rect Around(Vec2 center, Vec2 size) { return At(center - size / 2, size); }

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  constexpr bool Contains(Vec2 p) const { return Intersects({p, p}); }
  constexpr bool Intersects(const Rect& r) const {
    return r.min.x <= max.x && r.max.x >= min.x && r.min.y <= max.y && r.max.y >= min.y;
  }
  constexpr Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
            {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  constexpr Rect Union(const Rect& r) const {
    return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
            {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
  }
  constexpr Rect Grown(float by) const { return {min - Vec2(by, by), max + Vec2(by, by)}; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A map of the plane, given by where it sends the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, turns about z, x and y (degrees) as seen head-on, then moves.
  static Affine Placing(Vec2 position, Vec3 rotation, Vec2 scale);

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
  // The map that applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens the plane has no inverse; this then sends everything to the origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

}  // namespace mirelune
