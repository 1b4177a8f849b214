// Saved forms of colours, vectors and rotations, in double precision, and their conversions.
#pragma once

#include "engine/core/geometry.h"

namespace mirelune {

// A key missing from the saved text keeps the default, so a colour saved without "a" reads as
// alpha 0.
struct MyColor {
  double r = 0, g = 0, b = 0, a = 0;
  // `Self` is const when writing and mutable when reading, so one list serves both. The names are
  // the saved keys; renaming one leaves older values unread.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("r", self.r), visit("g", self.g), visit("b", self.b), visit("a", self.a);
  }
};

struct MyVector {
  double x = 0, y = 0, z = 0;
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("x", self.x), visit("y", self.y), visit("z", self.z);
  }
};

struct MyVector2 {
  double x = 0, y = 0;
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("x", self.x), visit("y", self.y);
  }
};

struct MyQuaternion {
  // With w at 1 the default is the identity rotation.
  double x = 0, y = 0, z = 0, w = 1;
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("x", self.x), visit("y", self.y), visit("z", self.z), visit("w", self.w);
  }
};

inline Vec3 MyVector3ToV3(const MyVector& v) {
  // Narrowing rounds: a saved 0.1 becomes the nearest float.
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

inline Vec3 MyV3ToV3(const MyVector& v) { return MyVector3ToV3(v); }

}  // namespace mirelune
