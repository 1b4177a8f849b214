// Text in its node's rectangle: placed by its alignment, wrapped at the width and shrunk until it
// fits the height. Invalid UTF-8 shows as replacement marks.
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
  // Where the lines sit in the rectangle, as an anchor: `anchor::TopLeft` reads like a page.
  Vec2 alignment = anchor::Center;
  bool wraps = true;  // Otherwise only line breaks start a new line.
  bool fits = true;   // Shrinks, down to a smallest size, until the lines fit the height.
  // A line still wider than the rectangle is cut where it fits and ends in an ellipsis.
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
  // space, one line high: where a caret stands.
  Rect CaretBox(std::size_t index) const;
  // How often the lines have been laid out: only a change of the text, its size, its box or its
  // settings lays them out again.
  int Shapings() const { return shapings; }

 private:
  struct Letter {
    char32_t code = 0;
    std::size_t index = 0;  // Among the text's code points.
    Vec2 pen;               // From the middle of the rectangle, in font sizes.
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
    std::vector<Letter> letters;
  };

  // Shapes again only when the text, its size, its box or its settings have changed.
  const Shaped& Shape(Vec2 box) const;

  mutable Shaped shaped;
  mutable int shapings = 0;
};

}  // namespace mirelune
