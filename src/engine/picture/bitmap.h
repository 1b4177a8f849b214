// A picture in memory: RGBA bytes with straight alpha, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirelune {

struct Bitmap {
  static constexpr int Channels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // Fully transparent.
  static Bitmap Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{Channels} * width * height)};
  }

  bool Empty() const { return width <= 0 || height <= 0; }

  // The four bytes of one pixel, followed by the rest of its row.
  std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width + x) * Channels;
  }
};

}  // namespace mirelune
