#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/draw/fonts.h"
#include "engine/draw/utf8.h"

namespace mirelune {
namespace {

constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.72f;
constexpr float SmallestSize = 8;
constexpr char32_t Ellipsis = U'\u2026';

struct Line {
  std::size_t begin;
  std::size_t end;
};

float WidthOf(std::u32string_view line) {
  float width = 0;
  for (const char32_t letter : line) width += PerRun<Fonts>().Advance(letter);
  return width;
}

// Breaks at line breaks and, when wrapping, at the last space that fits, or within a word that
// has no such space.
std::vector<Line> Wrap(std::u32string_view codes, float room, bool wraps) {
  std::vector<Line> lines;
  for (std::size_t begin = 0; begin < codes.size();) {
    const std::u32string_view rest = codes.substr(begin);
    std::size_t end = 0;
    for (float width = 0; end < rest.size() && rest[end] != U'\n'; ++end) {
      width += PerRun<Fonts>().Advance(rest[end]);
      if (!wraps || width <= room || end == 0) continue;
      end = std::min(end, rest.rfind(U' ', end));
      break;
    }
    lines.push_back({begin, begin + end});
    const bool atGap = end < rest.size() && (rest[end] == U' ' || rest[end] == U'\n');
    begin += end + atGap;
  }
  return lines;
}

}  // namespace

const Text::Shaped& Text::Shape(Vec2 box) const {
  if (shaped.text == text && shaped.box == box && shaped.askedSize == fontSize &&
      shaped.alignment == alignment && shaped.wraps == wraps && shaped.fits == fits &&
      shaped.ellipsis == ellipsis) {
    return shaped;
  }
  shaped = {text, box, fontSize, alignment, wraps, fits, ellipsis, fontSize};
  ++shapings;

  const std::u32string codes = DecodeUtf8(text);
  auto lines = Wrap(codes, box.x / shaped.size, wraps);
  const auto height = [&] { return static_cast<float>(lines.size()) * LineHeight; };
  // Too tall, too wide, or a word cut in two where a smaller size would keep it whole.
  const auto overflows = [&] {
    if (height() * shaped.size > box.y) return true;
    return std::ranges::any_of(lines, [&](const Line& line) {
      const bool cutsWord =
          line.end < codes.size() && codes[line.end] != U' ' && codes[line.end] != U'\n';
      const std::u32string_view letters(codes.data() + line.begin, line.end - line.begin);
      return cutsWord || WidthOf(letters) * shaped.size > box.x;
    });
  };
  while (fits && overflows() && shaped.size > SmallestSize) {
    shaped.size = std::max(shaped.size * 0.95f, SmallestSize);
    lines = Wrap(codes, box.x / shaped.size, wraps);
  }

  const Vec2 room = box / shaped.size;
  const float top = room.y / 2 - (room.y - height()) * (1 - alignment.y);
  Vec2 pen(0, top - (LineHeight + CapitalHeight) / 2);
  shaped.firstPen = {-room.x / 2 + room.x * alignment.x, pen.y};
  for (Line line : lines) {
    std::u32string_view letters(codes.data() + line.begin, line.end - line.begin);
    const bool cut = ellipsis && WidthOf(letters) > room.x;
    if (cut) {
      const float dots = PerRun<Fonts>().Advance(Ellipsis);
      while (!letters.empty() && WidthOf(letters) + dots > room.x) letters.remove_suffix(1);
      line.end = line.begin + letters.size();
    }
    const float width = WidthOf(letters) + (cut ? PerRun<Fonts>().Advance(Ellipsis) : 0);
    pen.x = (room.x - width) * alignment.x - room.x / 2;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      shaped.letters.push_back({codes[i], i, pen});
      pen.x += PerRun<Fonts>().Advance(codes[i]);
    }
    if (cut) shaped.letters.push_back({Ellipsis, line.end, pen});
    pen.y -= LineHeight;
  }
  return shaped;
}

Rect Text::CaretBox(std::size_t index) const {
  const Shaped& shape = Shape(Owner().Size());
  Vec2 pen = shape.firstPen;
  for (const Letter& letter : shape.letters) {
    if (letter.index >= index) {
      pen = letter.pen;
      break;
    }
    pen = letter.pen + Vec2(PerRun<Fonts>().Advance(letter.code), 0);
  }
  const Vec2 foot =
      Owner().LocalRect().Center() + (pen - Vec2(0, (LineHeight - CapitalHeight) / 2)) * shape.size;
  return Rect::At(foot, Vec2(0, LineHeight * shape.size));
}

Rect Text::Extent() const {
  const Shaped& shape = Shape(Owner().Size());
  // A line high from the line's foot, as a caret stands, in font sizes from the middle.
  const auto place = [](Vec2 pen, float width) {
    const float foot = pen.y - (LineHeight - CapitalHeight) / 2;
    return Rect{{pen.x, foot}, {pen.x + width, foot + LineHeight}};
  };
  Rect box = place(shape.firstPen, 0);
  for (std::size_t i = 0; i < shape.letters.size(); ++i) {
    const Letter& letter = shape.letters[i];
    const Rect room = place(letter.pen, PerRun<Fonts>().Advance(letter.code));
    box = i == 0 ? room : box.Union(room);
  }
  const Vec2 middle = Owner().LocalRect().Center();
  return {middle + box.min * shape.size, middle + box.max * shape.size};
}

float Text::HeightAt(float width) const {
  const std::u32string codes = DecodeUtf8(text);
  return static_cast<float>(Wrap(codes, width / fontSize, wraps).size()) * LineHeight * fontSize;
}

void Text::Draw(const Brush& brush) const {
  // What is clipped away is neither shaped nor drawn.
  if (!brush.place.ScreenBounds().Intersects(brush.place.clip)) return;
  const Shaped& shape = Shape(brush.place.rect.Size());
  // Letters are drawn for the window's real pixels, a little finer since they fall between them.
  const float density = 1.5f * brush.place.canvasScale * brush.renderer.ScreenToWindow().xAxis.x;
  const int pixels = std::clamp(static_cast<int>(shape.size * density), 6, 512);
  const auto paint = [&](int fatten, Color ink) {
    for (const Letter& letter : shape.letters) {
      const Fonts::Glyph& glyph = PerRun<Fonts>().Draw(letter.code, pixels, fatten);
      const Vec2 corner = brush.place.rect.Center() + (letter.pen + glyph.box.min) * shape.size;
      if (glyph.sprite)
        brush.Quad(glyph.sprite, Rect::At(corner, glyph.box.Size() * shape.size), ink);
    }
  };
  if (outline > 0) {
    paint(static_cast<int>(std::ceil(outline * density)),
          outlineColor.WithAlpha(outlineColor.a * color.a));
  }
  paint(0, color);
}

}  // namespace mirelune
