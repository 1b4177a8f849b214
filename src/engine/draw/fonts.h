// The typeface: Lato, with DejaVu Sans for the letters it lacks. Lengths are in font sizes.
#pragma once

#include "engine/draw/sprite.h"

namespace mirelune {

class Fonts {
 public:
  struct Glyph {
    // White; empty for a blank. Letters share a few pictures, so that a text, and most texts of
    // a screen, draw in one batch.
    Sprite sprite;
    Rect box;  // From the pen's place on the baseline.
  };

  Fonts();
  ~Fonts();

  float Advance(char32_t letter);
  // The letter drawn `pixels` high, fattened by `outline` pixels.
  const Glyph& Draw(char32_t letter, int pixels, int outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
};

}  // namespace mirelune
