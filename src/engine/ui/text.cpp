#include "engine/ui/text.h"

#include "engine/core/services.h"
#include "engine/draw/fonts.h"
#include "engine/draw/utf8.h"

namespace mirelune {
namespace {

constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.72f;
constexpr float SmallestSize = 8;

float WidthOf(std::u32string_view line) {
  float width = 0;
  for (const char32_t letter : line) width += PerRun<Fonts>().Advance(letter);
  return width;
}

// Breaks at the last space that fits, or within a word that has no such space.
std::vector<std::u32string_view> Wrap(std::u32string_view rest, float room) {
  std::vector<std::u32string_view> lines;
  while (!rest.empty()) {
    std::size_t end = 0;
    for (float width = 0; end < rest.size() && rest[end] != U'\n'; ++end) {
      width += WidthOf(rest.substr(end, 1));
      if (width <= room || end == 0) continue;
      end = std::min(end, rest.rfind(U' ', end));
      break;
    }
    lines.push_back(rest.substr(0, end));
    const bool atGap = end < rest.size() && (rest[end] == U' ' || rest[end] == U'\n');
    rest.remove_prefix(end + atGap);
  }
  return lines;
}

}  // namespace

const Text::Shaped& Text::Shape(Vec2 box) const {
  if (shaped.text == text && shaped.box == box && shaped.askedSize == fontSize) return shaped;
  shaped = {text, box, fontSize, fontSize};

  const std::u32string codes = DecodeUtf8(text);
  auto lines = Wrap(codes, box.x / shaped.size);
  const auto height = [&] { return static_cast<float>(lines.size()) * LineHeight; };
  while (height() * shaped.size > box.y && shaped.size > SmallestSize) {
    shaped.size *= 0.95f;
    lines = Wrap(codes, box.x / shaped.size);
  }

  Vec2 pen(0, (height() - LineHeight - CapitalHeight) / 2);
  for (const std::u32string_view line : lines) {
    pen.x = -WidthOf(line) / 2;
    for (const char32_t code : line) {
      shaped.letters.push_back({code, pen});
      pen.x += PerRun<Fonts>().Advance(code);
    }
    pen.y -= LineHeight;
  }
  return shaped;
}

void Text::Draw(const Brush& brush) const {
  const Shaped& shape = Shape(brush.place.rect.Size());
  // Letters are drawn for the window's real pixels, a little finer since they fall between them.
  const float density = 1.5f * brush.place.canvasScale * brush.renderer.ScreenToWindow().xAxis.x;
  const int pixels = std::clamp(static_cast<int>(shape.size * density), 6, 512);
  const auto paint = [&](int fatten, Color ink) {
    for (const Letter& letter : shape.letters) {
      const Fonts::Glyph& glyph = PerRun<Fonts>().Draw(letter.code, pixels, fatten);
      const Vec2 corner = brush.place.rect.Center() + (letter.pen + glyph.box.min) * shape.size;
      if (glyph.sprite) brush.Quad(glyph.sprite, Rect::At(corner, glyph.box.Size() * shape.size), ink);
    }
  };
  if (outline > 0) {
    paint(static_cast<int>(std::ceil(outline * density)), outlineColor.WithAlpha(outlineColor.a * color.a));
  }
  paint(0, color);
}

}  // namespace mirelune
