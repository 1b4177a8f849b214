// What the Unicode standard says of a text: where its letters as a reader sees them (grapheme
// clusters) begin, where a line may end, which way each part reads, and each letter's script.
// Positions are indices of code points.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mirelune {

// Where each grapheme cluster begins, in order, then the text's length: an emoji sequence, a
// letter with its marks or an Indic syllable is one cluster.
std::vector<std::size_t> Clusters(std::u32string_view text);
// The grapheme clusters of UTF-8 text: the letters that a player counts.
std::size_t CountClusters(std::string_view text);
// For each position, whether a line may start there: between words, between any two ideographs,
// at Thai word boundaries; never within a cluster. Position 0 and the length are not breaks.
std::vector<bool> LineBreaks(std::u32string_view text);

struct Bidi {
  // The embedding level of each code point: odd ones read right to left.
  std::vector<std::uint8_t> levels;
  bool rightToLeft = false;  // The paragraph's own direction, by its first strong letter.
};
// The levels of one paragraph by the bidirectional algorithm.
Bidi BidiLevels(std::u32string_view paragraph);
// The order, left to right on the screen, of runs of these levels (rule L2).
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels);

// The ISO 15924 script of a code point, as four letters packed big-end first: 'Latn', 'Arab';
// 'Zyyy' for what all scripts share (digits, punctuation) and 'Zinh' for marks that take their
// letter's.
std::uint32_t ScriptOf(char32_t letter);
constexpr std::uint32_t Tag(const char (&name)[5]) {
  return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 |
         std::uint32_t(name[3]);
}
// Whether the cluster is drawn as a colour picture: an emoji that shows as one by default, or
// asked to with a variation selector, a skin tone, a keycap, a flag or a joined sequence.
bool IsEmoji(std::u32string_view cluster);
// Joiners, variation selectors and the like, which no typeface needs to draw.
bool IsIgnorable(char32_t letter);
// A blank, which a line may end with and not count.
bool IsBlank(char32_t letter);

}  // namespace mirelune
