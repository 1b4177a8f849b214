/*
 * Builds text nodes and keeps their words inside the room they have. Paragraph and Heading start
 * from Label, which adds a child node with a Text on it; Lettering builds its own in the same way.
 * A paragraph also carries FitsText, which sets the node's height again on layout, while CutToFit
 * works the other way and shortens the words for a fixed box.
 */
#include "kit/label.h"

#include <utility>

#include "engine/draw/utf8.h"

namespace mirelune::kit {
namespace {

constexpr float LineRoom = 1.3f;  // A line's height, in font sizes, with room for the edge.

Color InkOn(Ground ground) { return ground == Ground::Paper ? palette::Ink : palette::Cream; }

}  // namespace

Text& Label(Node& parent, std::string name, std::string words, LabelStyle style) {
  Node& node = parent.AddChild(std::move(name)).Sized({style.width, style.size * LineRoom});
  Text& text = node.Add<Text>(std::move(words), style.size);
  text.color = InkOn(style.ground);
  // The edge grows with the letters: at size 36 it is 2 units wide. Dark words on paper get none.
  if (style.ground == Ground::Night) {
    text.outline = style.size / 18;
    text.outlineColor = palette::NightDeep;
  }
  return text;
}

Text& Paragraph(Node& parent, std::string words, LabelStyle style) {
  return Paragraph(parent, "paragraph", std::move(words), style);
}

Text& Paragraph(Node& parent, std::string name, std::string words, LabelStyle style) {
  Text& text = Label(parent, std::move(name), std::move(words), style);
  text.Owner().Add<FitsText>();
  return text;
}

Text& Heading(Node& parent, std::string name, std::string words, Ground ground) {
  Text& text = Label(parent, std::move(name), std::move(words), {type::Heading, ground});
  if (ground == Ground::Paper) text.color = palette::Muted;
  return text;
}

Text& Lettering(Node& parent, std::string name, std::string words, float size, Color edge) {
  Node& node = parent.AddChild(std::move(name)).Sized({measure::ContentWidth, size * LineRoom});
  Text& text = node.Add<Text>(std::move(words), size);
  text.color = palette::Cream;
  text.outline = size / 12;
  text.outlineColor = edge;
  return text;
}

namespace {

// Whether some word of `text` is wider than `width` at the text's size, so that fitting would
// shrink the whole text until that word fits one line.
bool HasWordWiderThan(Text& text, float width) {
  // The height of a lone "x" stands for one line; a word that comes out taller than that at this
  // width has not stayed on one line. The text object itself does the measuring, so its words are
  // swapped out here and must be put back before returning.
  const std::string whole = std::exchange(text.text, "x");
  const float line = text.HeightAt(width);
  bool wider = false;
  for (std::size_t begin = 0; begin < whole.size() && !wider;) {
    const std::size_t end = std::min(whole.find_first_of(" \n", begin), whole.size());
    text.text = whole.substr(begin, end - begin);
    wider = text.HeightAt(width) > line;
    // After the last word end equals the size, so this steps past it and ends the loop.
    begin = end + 1;
  }
  text.text = whole;
  return wider;
}

}  // namespace

void CutToFit(Text& text, Vec2 box, float size) {
  // HeightAt measures at the text's current size, so the wanted size goes in first. Words that fit
  // get their own size back and are left otherwise untouched.
  const float ownSize = std::exchange(text.fontSize, size);
  if (text.HeightAt(box.x) <= box.y && !HasWordWiderThan(text, box.x)) {
    text.fontSize = ownSize;
    return;
  }
  // Kept at the small size, a word too long for a line is broken over lines, not shrunk.
  text.fits = false;
  // Measured again because fits has changed: a text that failed only for one long word may now
  // wrap inside the box, and then nothing is cut.
  if (text.HeightAt(box.x) <= box.y) return;
  // Cutting by code points rather than bytes keeps a UTF-8 sequence from being split.
  const std::u32string letters = DecodeUtf8(text.text);
  const auto cut = [&](std::size_t kept) {
    return EncodeUtf8(std::u32string_view(letters).substr(0, kept)) + "\u2026";
  };
  // Binary search: fits is a length taken to fit, spills one that does not, and they close in
  // until they are neighbours. With 10 letters of which 6 fit, it tries 5, 7 and 6, then stops at
  // 6 and 7. Zero is never measured, so a box too small for anything gets the ellipsis alone.
  std::size_t fits = 0, spills = letters.size();
  while (spills - fits > 1) {
    const std::size_t middle = fits + (spills - fits) / 2;
    text.text = cut(middle);
    (text.HeightAt(box.x) <= box.y ? fits : spills) = middle;
  }
  // The last length tried may have been one that spilled, so the words are set once more.
  text.text = cut(fits);
}

void FitsText::OnLayout() {
  const Text* text = Owner().Need<Text>();
  if (!text) return;
  if (text->text != measured || Owner().Width() != width || text->fontSize != size) {
    measured = text->text;
    width = Owner().Width();
    size = text->fontSize;
    // An empty text still takes one line: at size 44 the least height is 52.8 + 4.4 = 57.2, the
    // same 1.3 font sizes that Label gives.
    height = std::max(text->HeightAt(width), size * 1.2f) + size * (LineRoom - 1.2f);
  }
  Owner().Sized({width, height});
}

}  // namespace mirelune::kit
