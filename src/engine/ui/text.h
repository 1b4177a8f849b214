// Text in its node's rectangle: placed by its alignment, wrapped at the width and shrunk until it
// fits the height. Every script is shaped, and reads in its own direction; invalid UTF-8 shows as
// replacement marks.
#pragma once

#include "engine/ui/graphic.h"

namespace mirelune {

class Text final : public Graphic {
 public:
  Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

  std::string text;
  float fontSize;
  float outline = 0;  // In canvas units.
  Color outlineColor = Color::Black();
  // Where the lines sit in the rectangle, as an anchor: `anchor::TopLeft` reads like a page. Left
  // and right are where a line starts and ends: a paragraph whose first strong letter reads right
  // to left starts on the right.
  Vec2 alignment = anchor::Center;
  bool wraps = true;  // Otherwise only line breaks start a new line.
  bool fits = true;   // Shrinks, down to a smallest size, until the lines fit the height.
  // A line still wider than the rectangle is cut between letters where it fits and ends in an
  // ellipsis.
  bool ellipsis = false;

  void Draw(const Brush& brush) const override;
  // The height that the text takes at its own size when it wraps at `width`.
  float HeightAt(float width) const;

  // The size that the text is drawn at, which fitting may have made smaller than fontSize.
  float ShownSize() const { return Shape(Owner().Size()).size; }
  // The box that the laid-out lines take, each a line high and as wide as its letters, in local
  // space; empty and at the caret's place for an empty text. Lines that do not fit stick out of
  // the node's rectangle.
  Rect Extent() const;
  // The upright line before the code point at `index` (past the end: after the last), in local
  // space, one line high: where a caret stands. In text that mixes directions it stands after the
  // letter before it, on the side that letter reads towards.
  Rect CaretBox(std::size_t index) const;
  // A glyph as the text shows it: in its face (see Fonts), at its pen from the middle of the
  // rectangle, in font sizes, drawing the text from the code point `cluster` on.
  struct Glyph {
    int face = 0;
    std::uint32_t index = 0;
    std::size_t cluster = 0;
    Vec2 pen;
  };
  // Left to right, line by line.
  const std::vector<Glyph>& Glyphs() const { return Shape(Owner().Size()).letters; }
  struct Stop {
    std::size_t index = 0;
    Rect box;  // As CaretBox gives.
    int line = 0;
  };
  // The places between letters, as a player sees them, that a caret may stand at, in the order
  // of the text, with the line each is on.
  std::vector<Stop> Stops() const;
  // How often the lines have been laid out: only a change of the text, its size, its box or its
  // settings lays them out again.
  int Shapings() const { return shapings; }

 private:
  struct Caret {
    std::size_t index = 0;  // Among the text's code points.
    Vec2 pen;
    int line = 0;
  };
  struct Shaped {
    std::string text;
    Vec2 box;
    float askedSize = 0;
    Vec2 alignment;
    bool wraps = true;
    bool fits = true;
    bool ellipsis = false;
    float size = 0;
    Vec2 firstPen;  // Where an empty text would begin.
    std::vector<Glyph> letters;
    std::vector<Caret> carets;
    Rect extent;  // In font sizes from the middle.
  };

  // Shapes again only when the text, its size, its box or its settings have changed.
  const Shaped& Shape(Vec2 box) const;
  Rect CaretAt(const Shaped& shape, Vec2 pen) const;

  mutable Shaped shaped;
  mutable int shapings = 0;
};

}  // namespace mirelune
