// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace mirelune {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes red, green and blue from the top byte of 24 bits down: 0xFF8000 gives r = 255/255 = 1, g
  // = 128/255, about 0.5, and b = 0. Higher bits are ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  // Alpha takes part like the other channels and nothing is clamped, so a difference may go below
  // 0 on its way through Lerp and still add back up to a colour.
  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator*(Color x, float k) {
    return {x.r * k, x.g * k, x.b * k, x.a * k};
  }
  friend constexpr Color operator-(Color x, Color y) { return x + y * -1; }
};

}  // namespace mirelune
