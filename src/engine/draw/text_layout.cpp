/*
 * Measures a text once, when the layout is made, then breaks it into lines and places their glyphs
 * from what it stored. The constructor goes paragraph by paragraph and fills arrays indexed by
 * letter of the whole text: cluster starts, break places, levels, faces, scripts and advances.
 * Wrap picks lines by summing those advances, and Lay shapes one such line again by itself and
 * puts its runs in visual order. LayCut shortens a line by laying out a new, smaller text. Bidi
 * levels, clusters, breaks and shaped glyphs are counted from the start of the paragraph or line
 * passed in, so that start is added wherever they meet the arrays.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/services.h"
#include "engine/draw/unicode.h"
#include "engine/draw/utf8.h"

namespace mirelune {
namespace {

constexpr char32_t Ellipsis = U'\u2026';
constexpr char32_t WordJoiner = U'\u2060';

bool IsCommon(std::uint32_t script) { return script == Tag("Zyyy") || script == Tag("Zinh"); }

// The script of each cluster: what all scripts share takes its neighbours' script, so that a run
// of digits or a comma within Arabic stays in the Arabic run. Ideographs take the script of the
// kana or Hangul beside them in the paragraph, which chooses the face's regional forms.
std::vector<std::uint32_t> ClusterScripts(std::u32string_view paragraph,
                                          const std::vector<std::size_t>& starts) {
  // Kana wins over Hangul in whichever order they come, since Hangul replaces nothing but the
  // starting value.
  std::uint32_t han = Tag("Hani");
  for (const char32_t letter : paragraph) {
    const std::uint32_t script = ScriptOf(letter);
    if (script == Tag("Hira") || script == Tag("Kana")) han = Tag("Hira");
    if (script == Tag("Hang") && han == Tag("Hani")) han = Tag("Hang");
  }
  std::vector<std::uint32_t> scripts;
  // The last entry of `starts` closes the last cluster and begins none.
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    std::uint32_t script = ScriptOf(paragraph[starts[i]]);
    if (script == Tag("Hani")) script = han;
    scripts.push_back(script);
  }
  // Zero until a script is met. Common, Hebrew, comma, digit becomes common, Hebrew, Hebrew,
  // Hebrew here, and the fill below then turns the first one Hebrew too.
  std::uint32_t last = 0;
  for (std::uint32_t& script : scripts) {
    if (!IsCommon(script))
      last = script;
    else if (last)
      script = last;
  }
  // Those before the first letter of a script take the first letter's.
  const auto first = std::ranges::find_if_not(scripts, IsCommon);
  // A paragraph without a letter of any script, such as "12:30", keeps its common tags.
  if (first != scripts.end()) std::fill(scripts.begin(), first, *first);
  return scripts;
}

}  // namespace

// Replaces letters one for one, so the count stays that of the decoded text. Line breaks are kept
// because the constructor splits paragraphs at them; other control characters become a joiner that
// has no width and allows no break beside it.
std::u32string TextLayout::Readable(std::string_view utf8) {
  std::u32string letters = DecodeUtf8(utf8);
  for (char32_t& letter : letters) {
    if (letter == U'\t')
      letter = U' ';
    else if ((letter < U' ' && letter != U'\n') || (letter >= U'\x7F' && letter <= U'\x9F')) {
      letter = WordJoiner;
    }
  }
  return letters;
}

TextLayout::TextLayout(std::u32string given) : text(std::move(given)) {
  const std::size_t size = text.size();
  // One entry more than there are letters, as the starts of the last paragraph include the end of
  // the text.
  clusterStarts.assign(size + 1, false);
  breaks.assign(size + 1, false);
  levels.assign(size, 0);
  faces.assign(size, Fonts::Main);
  scripts.assign(size, Tag("Zyyy"));
  advances.assign(size, 0);
  Fonts& fonts = PerRun<Fonts>();
  // Running while `begin` equals the size gives an empty text, or one that ends with a line break,
  // a last empty paragraph: "a\n" gives 0 to 1 and 2 to 2. So there is at least one paragraph, and
  // the first begins at 0.
  for (std::size_t begin = 0; begin <= size;) {
    const std::size_t end = std::min(text.find(U'\n', begin), size);
    const std::u32string_view paragraph(text.data() + begin, end - begin);
    const Bidi bidi = BidiLevels(paragraph);
    std::ranges::copy(bidi.levels, levels.begin() + static_cast<std::ptrdiff_t>(begin));
    paragraphs.push_back({begin, end, bidi.rightToLeft});
    const std::vector<std::size_t> starts = Clusters(paragraph);
    const std::vector<std::uint32_t> clusterScripts = ClusterScripts(paragraph, starts);
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
      const std::u32string_view cluster = paragraph.substr(starts[i], starts[i + 1] - starts[i]);
      const Fonts::Face face = fonts.For(cluster, clusterScripts[i], IsEmoji(cluster));
      // All letters of a cluster share its face, its script and its first letter's level, so that
      // no run has cause to split it.
      for (std::size_t at = begin + starts[i]; at < begin + starts[i + 1]; ++at) {
        faces[at] = face;
        scripts[at] = clusterScripts[i];
        levels[at] = levels[begin + starts[i]];
      }
    }
    for (const std::size_t start : starts) clusterStarts[begin + start] = true;
    const std::vector<bool> lineBreaks = LineBreaks(paragraph);
    for (std::size_t i = 0; i < lineBreaks.size(); ++i) breaks[begin + i] = lineBreaks[i];
    // Runs reads the levels, faces, scripts and cluster starts, so these must be filled for the
    // paragraph by now.
    for (const Run& run : Runs(begin, end)) {
      for (const Fonts::Placed& glyph : fonts.Shape(paragraph, run.begin - begin, run.end - begin,
                                                    run.face, run.script, run.level % 2)) {
        // Several glyphs may add to one letter; a letter that no glyph names stays at 0, as do the
        // line breaks.
        advances[begin + glyph.cluster] += glyph.advance;
      }
    }
    begin = end + 1;
  }
}

// The last paragraph that begins at or before `at`. In "ab\ncd" they begin at 0 and 3, so the line
// break at 2 belongs to the first.
const TextLayout::Paragraph& TextLayout::ParagraphOf(std::size_t at) const {
  const auto after = std::ranges::upper_bound(paragraphs, at, {}, &Paragraph::begin);
  return *std::prev(after);
}

std::vector<TextLayout::Run> TextLayout::Runs(std::size_t begin, std::size_t end) const {
  std::vector<Run> runs;
  for (std::size_t at = begin; at < end; ++at) {
    const Run here{at, at + 1, levels[at], faces[at], scripts[at]};
    // A letter inside a cluster joins the run before it without a comparison.
    if (!runs.empty() &&
        (!clusterStarts[at] || (runs.back().level == here.level && runs.back().face == here.face &&
                                runs.back().script == here.script))) {
      runs.back().end = at + 1;
    } else {
      runs.push_back(here);
    }
  }
  return runs;
}

std::vector<TextLayout::Line> TextLayout::Wrap(float room, bool wraps) const {
  std::vector<Line> lines;
  for (const Paragraph& paragraph : paragraphs) {
    // A text that ends with a line break has no line after it.
    if (paragraph.begin == paragraph.end && &paragraph == &paragraphs.back()) break;
    std::size_t begin = paragraph.begin;
    // Runs once even for an empty paragraph, so "a\n\nb" gives three lines.
    do {
      Line line{begin, paragraph.end};
      float width = 0;
      std::size_t lastBreak = 0;
      for (std::size_t at = begin; at < paragraph.end;) {
        std::size_t next = at + 1;
        while (next < paragraph.end && !clusterStarts[next]) ++next;
        float cluster = 0;
        for (std::size_t i = at; i < next; ++i) cluster += advances[i];
        if (at > begin && breaks[at]) lastBreak = at;
        // Blanks may hang past the end of a line; anything else that passes it starts the next.
        if (wraps && at > begin && !IsBlank(text[at]) && width + cluster > room) {
          // With advances of 10, "aa bb" in a room of 35 passes it at index 3, where a break is
          // allowed: the line ends there and the blank is trimmed below. In a room of 15 it passes
          // at 1 with no break behind it, so the word is cut. Since `at` is past `begin`, each
          // line keeps at least one cluster and the loop moves on.
          line.end = lastBreak > begin ? lastBreak : at;
          line.cutsWord = lastBreak <= begin;
          break;
        }
        width += cluster;
        at = next;
      }
      // Taken before the trimming, so the next line does not begin with the dropped blanks. The
      // paragraph's last line keeps its blanks, and they count in its width.
      begin = line.end;
      while (line.end > line.begin && IsBlank(text[line.end - 1]) && begin < paragraph.end) {
        --line.end;
      }
      line.width = 0;
      for (std::size_t i = line.begin; i < line.end; ++i) line.width += advances[i];
      lines.push_back(line);
    } while (begin < paragraph.end);
  }
  return lines;
}

// Shapes the line without the letters around it, so its width may differ from the one Wrap summed.
TextLayout::Laid TextLayout::Lay(const Line& line) const {
  const Paragraph& paragraph = ParagraphOf(line.begin);
  Laid laid;
  laid.rightToLeft = paragraph.rightToLeft;
  if (line.begin >= line.end) {
    laid.carets.push_back({line.begin, 0});
    return laid;
  }
  // Blanks that end the paragraph take its direction, wherever their neighbours read.
  std::vector<std::uint8_t> own(levels.begin() + static_cast<std::ptrdiff_t>(line.begin),
                                levels.begin() + static_cast<std::ptrdiff_t>(line.end));
  for (std::size_t at = line.end; at > line.begin && IsBlank(text[at - 1]); --at) {
    // The direction becomes a level: 1 for right to left, 0 for left to right.
    own[at - 1 - line.begin] = paragraph.rightToLeft;
  }
  std::vector<Run> runs = Runs(line.begin, line.end);
  // Runs again, split where the paragraph's blanks changed the level.
  std::vector<Run> split;
  for (const Run& run : runs) {
    for (std::size_t at = run.begin; at < run.end; ++at) {
      const std::uint8_t level = own[at - line.begin];
      // The first test also keeps `split.back()` from being asked of an empty list.
      if (at == run.begin || (clusterStarts[at] && level != split.back().level)) {
        split.push_back({at, at + 1, level, run.face, run.script});
      } else {
        split.back().end = at + 1;
      }
    }
  }
  std::vector<std::uint8_t> runLevels(split.size());
  std::ranges::transform(split, runLevels.begin(), &Run::level);

  const std::u32string_view shown(text.data() + line.begin, line.end - line.begin);
  constexpr float None = std::numeric_limits<float>::infinity();
  // An infinite left edge marks a letter that no glyph names; the others widen to span all their
  // glyphs.
  std::vector<float> left(shown.size(), None), right(shown.size(), -None);
  Fonts& fonts = PerRun<Fonts>();
  float x = 0;
  for (const int at : VisualOrder(runLevels)) {
    const Run& run = split[static_cast<std::size_t>(at)];
    const bool backwards = run.level % 2;
    for (const Fonts::Placed& glyph :
         fonts.Shape(shown, run.begin - line.begin, run.end - line.begin, run.face, run.script,
                     backwards)) {
      laid.glyphs.push_back(
          {glyph.face, glyph.index, line.begin + glyph.cluster, Vec2(x, 0) + glyph.offset});
      left[glyph.cluster] = std::min(left[glyph.cluster], x);
      right[glyph.cluster] = std::max(right[glyph.cluster], x + glyph.advance);
      x += glyph.advance;
    }
    // The clusters that a glyph drew together (a ligature) share its width in reading order.
    for (std::size_t from = run.begin - line.begin; from < run.end - line.begin;) {
      std::size_t to = from + 1;
      while (to < run.end - line.begin && left[to] == None) ++to;
      std::vector<std::size_t> inside;
      for (std::size_t i = from; i < to; ++i) {
        if (clusterStarts[line.begin + i]) inside.push_back(i);
      }
      // Just the first letter of a run can lack a glyph here, as the loop above takes in those
      // that follow; it then gets no width, at the run's end.
      const float start = left[from] == None ? x : left[from];
      const float width = left[from] == None ? 0 : right[from] - left[from];
      const float share = width / static_cast<float>(std::max<std::size_t>(inside.size(), 1));
      for (std::size_t k = 0; k < inside.size(); ++k) {
        // A ligature of two clusters from 30 to 42 gives shares of 6: the first cluster gets 30 to
        // 36, or 36 to 42 when the run reads backwards.
        const float near =
            start + share * static_cast<float>(backwards ? inside.size() - 1 - k : k);
        left[inside[k]] = near, right[inside[k]] = near + share;
      }
      from = to;
    }
  }
  laid.width = x;
  // A caret stands after the cluster before it, on the side it reads towards; at the start of a
  // line, before the first cluster.
  std::size_t previous = 0;
  // Goes one past the last letter for the caret at the line's end. Two Latin letters and then two
  // Hebrew ones, each 10 wide, in a left-to-right line give carets at 0, 10, 20, 30 and 20.
  for (std::size_t i = 0; i <= shown.size(); ++i) {
    if (i < shown.size() && !clusterStarts[line.begin + i]) continue;
    float at = 0;
    if (i == 0) {
      at = own[0] % 2 ? right[0] : left[0];
    } else {
      at = own[previous] % 2 ? left[previous] : right[previous];
    }
    laid.carets.push_back({line.begin + i, at});
    previous = i;
  }
  return laid;
}

// Gives the ellipsis alone, even if it is wider than `room`, when no cluster fits beside it.
TextLayout::Laid TextLayout::LayCut(const Line& line, float room) const {
  std::vector<std::size_t> starts;
  for (std::size_t at = line.begin; at < line.end; ++at) {
    if (clusterStarts[at]) starts.push_back(at);
  }
  // The most clusters that fit with the ellipsis, as measured, then as laid out.
  const float dots =
      PerRun<Fonts>().Shape(U"\u2026", 0, 1, Fonts::Main, Tag("Zyyy"), false).front().advance;
  std::size_t kept = 0;
  for (float width = dots; kept < starts.size(); ++kept) {
    const std::size_t next = kept + 1 < starts.size() ? starts[kept + 1] : line.end;
    for (std::size_t i = starts[kept]; i < next; ++i) width += advances[i];
    if (width > room) break;
  }
  // Shaping together with the ellipsis can come out wider than the sum, so clusters are dropped
  // until the laid width fits.
  for (;; --kept) {
    const std::size_t cut = kept < starts.size() ? starts[kept] : line.end;
    std::u32string shortened = text.substr(line.begin, cut - line.begin);
    while (!shortened.empty() && IsBlank(shortened.back())) shortened.pop_back();
    // The ellipsis keeps this text from being empty, so Wrap gives it a line to take.
    const TextLayout part(shortened + Ellipsis);
    Laid laid = part.Lay(part.Wrap(0, false).front());
    if (laid.width <= room || kept == 0) {
      for (Glyph& glyph : laid.glyphs) {
        // Back to indices of the whole text; the ellipsis stands for all that was cut, so its
        // glyph and the carets on both its sides get the line's end.
        glyph.cluster = glyph.cluster < shortened.size() ? line.begin + glyph.cluster : line.end;
      }
      for (Caret& caret : laid.carets) {
        caret.index = caret.index < shortened.size() ? line.begin + caret.index : line.end;
      }
      return laid;
    }
  }
}

}  // namespace mirelune
