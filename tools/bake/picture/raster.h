// A picture in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirelune::bake {

// Premultiplied, in the byte order Cairo draws in on a little-endian machine.
struct Pixel {
  uint8_t blue = 0, green = 0, red = 0, alpha = 0;

  bool operator==(const Pixel&) const = default;
};

struct Raster {
  Raster(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace mirelune::bake
