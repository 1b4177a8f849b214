// Centred text that wraps at its node's width and shrinks until it fits its height.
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

  void Draw(const Brush& brush) const override;

 private:
  struct Letter {
    char32_t code;
    Vec2 pen;  // From the middle of the text, in font sizes.
  };
  struct Shaped {
    std::string text;
    Vec2 box;
    float askedSize = 0;
    float size = 0;
    std::vector<Letter> letters;
  };

  // Shapes again only when the text, its size or its box has changed.
  const Shaped& Shape(Vec2 box) const;

  mutable Shaped shaped;
};

}  // namespace mirelune
