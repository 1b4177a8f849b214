// How a string becomes lines of glyphs: split into paragraphs at line breaks, each paragraph into
// grapheme clusters, each cluster given a typeface, runs of one direction, script and face shaped,
// lines broken where the script allows, and each line put in the order that it shows in. Lengths
// are in font sizes; positions in the text are indices of its code points.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/fonts.h"

namespace mirelune {

class TextLayout {
 public:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;    // Blanks at which the line was broken are left out.
    float width = 0;        // As measured for breaking.
    bool cutsWord = false;  // Ends where the script allows no break.
  };
  struct Glyph {
    Fonts::Face face = Fonts::Main;
    std::uint32_t index = 0;
    std::size_t cluster = 0;
    Vec2 pen;  // From the line's left end, on its baseline.
  };
  // A place between clusters where a caret may stand.
  struct Caret {
    std::size_t index = 0;
    float x = 0;
  };
  struct Laid {
    std::vector<Glyph> glyphs;  // Left to right.
    std::vector<Caret> carets;  // In the order of the text, the line's end last.
    float width = 0;
    bool rightToLeft = false;  // The paragraph's direction, which its first strong letter sets.
  };

  // Code points that take no room and draw nothing: controls other than line breaks.
  static std::u32string Readable(std::string_view utf8);

  explicit TextLayout(std::u32string text);

  const std::u32string& Text() const { return text; }
  // The lines at `room` wide; without wrapping only line breaks start a line.
  std::vector<Line> Wrap(float room, bool wraps) const;
  // The line shaped on its own and put in the order it shows in.
  Laid Lay(const Line& line) const;
  // The line cut between clusters where it fits `room` with an ellipsis after it, which stands
  // at the end of the line's reading, on the left of a right-to-left one.
  Laid LayCut(const Line& line, float room) const;

 private:
  struct Paragraph {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
  };
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::uint8_t level = 0;
    Fonts::Face face = Fonts::Main;
    std::uint32_t script = 0;
  };

  const Paragraph& ParagraphOf(std::size_t at) const;
  std::vector<Run> Runs(std::size_t begin, std::size_t end) const;

  std::u32string text;
  std::vector<Paragraph> paragraphs;
  std::vector<bool> clusterStarts;   // For each position, with the text's end.
  std::vector<bool> breaks;          // Whether a line may start at each position.
  std::vector<std::uint8_t> levels;  // Bidirectional embedding levels.
  std::vector<Fonts::Face> faces;
  std::vector<std::uint32_t> scripts;
  std::vector<float> advances;  // Of each code point, shaped with its paragraph.
};

}  // namespace mirelune
