/*
 * Lays text out once and reads the result many times. Shape wraps, shrinks and places the lines,
 * and keeps letters, carets and extent in font sizes from the rectangle's middle; Draw and the
 * caret and extent queries multiply them by the shaped size. They share one cached result, so a
 * reference from Shape holds the new layout after a later call with another box or setting.
 * HeightAt wraps separately and leaves the cache alone.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/draw/fonts.h"
#include "engine/draw/text_layout.h"

namespace mirelune {
namespace {

// Both heights are in font sizes, SmallestSize in canvas units.
constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.72f;
constexpr float SmallestSize = 8;

}  // namespace

const Text::Shaped& Text::Shape(Vec2 box) const {
  // Colour and outline are absent because they move no letter. A new setting that affects the
  // layout must join this test and the list below, which follows the order of Shaped's fields.
  if (shaped.text == text && shaped.box == box && shaped.askedSize == fontSize &&
      shaped.alignment == alignment && shaped.wraps == wraps && shaped.fits == fits &&
      shaped.ellipsis == ellipsis) {
    return shaped;
  }
  // Replacing the whole value also empties the letters and carets of the last layout.
  shaped = {text, box, fontSize, alignment, wraps, fits, ellipsis, fontSize};
  ++shapings;

  const TextLayout layout(TextLayout::Readable(text));
  auto lines = layout.Wrap(box.x / shaped.size, wraps);
  const auto height = [&] { return static_cast<float>(lines.size()) * LineHeight; };
  // Too tall, too wide, or a word cut in two where a smaller size would keep it whole.
  const auto overflows = [&] {
    return height() * shaped.size > box.y ||
           std::ranges::any_of(lines, [&](const TextLayout::Line& line) {
             return line.cutsWord || line.width * shaped.size > box.x;
           });
  };
  // Each step takes off 5%: 40, 38, 36.1 and so on, ending at exactly 8. A font size already at or
  // below 8 is not shrunk, and text too large at 8 sticks out.
  while (fits && overflows() && shaped.size > SmallestSize) {
    shaped.size = std::max(shaped.size * 0.95f, SmallestSize);
    lines = layout.Wrap(box.x / shaped.size, wraps);
  }

  const Vec2 room = box / shaped.size;
  // Alignment 1 puts the top of the lines at room.y / 2; 0 puts their foot at -room.y / 2.
  const float top = room.y / 2 - (room.y - height()) * (1 - alignment.y);
  // The pen is on the baseline, 0.96 below the line's top: 0.6 to the line's middle and 0.36 more,
  // so that capitals are centred in the line.
  Vec2 pen(0, top - (LineHeight + CapitalHeight) / 2);
  shaped.firstPen = {-room.x / 2 + room.x * alignment.x, pen.y};
  // A line high from the line's foot, as a caret stands, in font sizes from the middle.
  const auto place = [](Vec2 at, float width) {
    // The foot is 0.24 below the baseline.
    const float foot = at.y - (LineHeight - CapitalHeight) / 2;
    return Rect{{at.x, foot}, {at.x + width, foot + LineHeight}};
  };
  shaped.extent = place(shaped.firstPen, 0);
  bool inked = false;
  for (int number = 0; number < static_cast<int>(lines.size()); ++number) {
    const TextLayout::Line& line = lines[static_cast<std::size_t>(number)];
    const TextLayout::Laid laid =
        ellipsis && line.width > room.x ? layout.LayCut(line, room.x) : layout.Lay(line);
    // Mirrored for right-to-left lines: alignment 0 starts them at the right edge.
    const float across = laid.rightToLeft ? 1 - alignment.x : alignment.x;
    const Vec2 start((room.x - laid.width) * across - room.x / 2, pen.y);
    for (const TextLayout::Glyph& glyph : laid.glyphs) {
      shaped.letters.push_back({glyph.face, glyph.index, glyph.cluster, start + glyph.pen});
    }
    for (const TextLayout::Caret& caret : laid.carets) {
      shaped.carets.push_back({caret.index, start + Vec2(caret.x, 0), number});
    }
    if (!laid.glyphs.empty()) {
      const Rect taken = place(start, laid.width);
      // The first line with letters replaces the empty box at firstPen, which would otherwise
      // stretch the union.
      shaped.extent = inked ? shaped.extent.Union(taken) : taken;
      inked = true;
    }
    pen.y -= LineHeight;
  }
  return shaped;
}

Rect Text::CaretAt(const Shaped& shape, Vec2 pen) const {
  const Vec2 foot =
      Owner().LocalRect().Center() + (pen - Vec2(0, (LineHeight - CapitalHeight) / 2)) * shape.size;
  return Rect::At(foot, Vec2(0, LineHeight * shape.size));
}

Rect Text::CaretBox(std::size_t index) const {
  const Shaped& shape = Shape(Owner().Size());
  Vec2 pen = shape.firstPen;
  // Stops at the first caret at or past the index. Past the end the last caret stays, and without
  // carets firstPen does.
  for (const Caret& caret : shape.carets) {
    pen = caret.pen;
    if (caret.index >= index) break;
  }
  return CaretAt(shape, pen);
}

std::vector<Text::Stop> Text::Stops() const {
  const Shaped& shape = Shape(Owner().Size());
  std::vector<Stop> stops;
  for (const Caret& caret : shape.carets) {
    stops.push_back({caret.index, CaretAt(shape, caret.pen), caret.line});
  }
  if (stops.empty()) stops.push_back({0, CaretAt(shape, shape.firstPen), 0});
  return stops;
}

Rect Text::Extent() const {
  const Shaped& shape = Shape(Owner().Size());
  const Vec2 middle = Owner().LocalRect().Center();
  return {middle + shape.extent.min * shape.size, middle + shape.extent.max * shape.size};
}

float Text::HeightAt(float width) const {
  // Measured at fontSize with no shrinking: three lines at size 20 give 3 * 1.2 * 20 = 72.
  const TextLayout layout(TextLayout::Readable(text));
  return static_cast<float>(layout.Wrap(width / fontSize, wraps).size()) * LineHeight * fontSize;
}

void Text::Draw(const Brush& brush) const {
  // What is clipped away is neither shaped nor drawn.
  if (!brush.place.ScreenBounds().Intersects(brush.place.clip)) return;
  const Shaped& shape = Shape(brush.place.rect.Size());
  // Letters are drawn for the window's real pixels, a little finer since they fall between them.
  const float density = 1.5f * brush.place.canvasScale * brush.renderer.ScreenToWindow().xAxis.x;
  // The clamp bounds the size letters are drawn at; the quads below still use shape.size, so they
  // keep their place and measure.
  const int pixels = std::clamp(static_cast<int>(shape.size * density), 6, 512);
  const auto paint = [&](int fatten, Color ink) {
    for (const Glyph& letter : shape.letters) {
      const Fonts::Glyph& glyph = PerRun<Fonts>().Draw(letter.face, letter.index, pixels, fatten);
      const Vec2 corner = brush.place.rect.Center() + (letter.pen + glyph.box.min) * shape.size;
      // An emoji keeps its own colours; only the text's fading reaches it.
      const Color shown = glyph.coloured ? Color::White().WithAlpha(ink.a) : ink;
      if (glyph.sprite)
        brush.Quad(glyph.sprite, Rect::At(corner, glyph.box.Size() * shape.size), shown);
    }
  };
  // Painted first, so that the letters cover its inner part. Its alpha is multiplied by the
  // text's, so both fade together.
  if (outline > 0) {
    paint(static_cast<int>(std::ceil(outline * density)),
          outlineColor.WithAlpha(outlineColor.a * color.a));
  }
  paint(0, color);
}

}  // namespace mirelune
