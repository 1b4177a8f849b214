// The typefaces: Lato, with DejaVu Sans for the letters it lacks, and for the scripts and emoji
// that neither has, faces that are opened only when a text first needs them. Runs of text are
// shaped into glyphs, and glyphs drawn onto shared letter pages. Lengths are in font sizes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

namespace mirelune {

class Fonts {
 public:
  using Face = int;
  static constexpr Face Main = 0;  // Lato, the game's own face.

  struct Glyph {
    // White, or in its own colours for an emoji; empty for a blank. Letters share a few
    // pictures, so that a text, and most texts of a screen, draw in one batch.
    Sprite sprite;
    Rect box;  // From the pen's place on the baseline.
    bool coloured = false;
  };
  // A glyph of a shaped run, as HarfBuzz places it.
  struct Placed {
    Face face = Main;
    std::uint32_t index = 0;  // In its face.
    std::size_t cluster = 0;  // The first code point of the text that it draws.
    float advance = 0;
    Vec2 offset;
  };

  Fonts();
  ~Fonts();

  // The face that draws the whole cluster, which reads in `script` (ISO 15924, see unicode.h):
  // an emoji in colour, a script in the face made for it, everything else in Lato where it can.
  // A letter that no face has is drawn as Lato's missing-letter box, and logged once.
  Face For(std::u32string_view cluster, std::uint32_t script, bool emoji);
  // The glyphs of text[begin, end) in one face and script, left to right as they show, shaped
  // with the letters around them in `text` as context.
  std::vector<Placed> Shape(std::u32string_view text, std::size_t begin, std::size_t end, Face face,
                            std::uint32_t script, bool rightToLeft);
  // The glyph drawn `pixels` high, fattened by `outline` pixels.
  const Glyph& Draw(Face face, std::uint32_t index, int pixels, int outline);
  // The face's file, under /usr/share/fonts.
  static std::string_view File(Face face);
  // How many faces are open: those beyond the game's own two were needed by some text.
  int OpenFaces() const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
};

}  // namespace mirelune
