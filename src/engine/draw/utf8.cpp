/*
 * Turns UTF-8 into code points and back, and trims the invisible letters off the ends of a text.
 * Decoding never fails: what is malformed comes out as U+FFFD, so a trimmed text that held bad
 * bytes is encoded again with those marks in their place.
 */
#include "engine/draw/utf8.h"

#include <algorithm>
#include <bit>

namespace mirelune {

std::u32string DecodeUtf8(std::string_view text) {
  // The least letter that each length may hold, which turns away overlong forms: C0 80 decodes to
  // 0, below 0x80.
  constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string letters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::countl_one(lead);
    char32_t letter = lead & (0x7F >> length);
    bool valid = length != 1 && length <= 4 && length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = (text[i] & 0xC0) == 0x80;
      letter = letter << 6 | (text[i] & 0x3F);
    }
    valid = valid && letter >= Least[length] && letter <= 0x10FFFF && letter >> 11 != 0x1B;
    letters += valid ? letter : U'\uFFFD';
    // After a bad lead only one byte is dropped, so a good letter behind it survives: E2 82 41
    // gives two marks and then A.
    text.remove_prefix(valid && length > 0 ? length : 1);
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t letter : letters) {
    int more = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // U+20AC has two more bytes: the lead is 0xE0 | 0x2, then come 82 and AC.
    text += static_cast<char>(Lead[more] | letter >> 6 * more);
    while (more-- > 0) text += static_cast<char>(0x80 | (letter >> 6 * more & 0x3F));
  }
  return text;
}

bool IsInvisible(char32_t letter) {
  return (letter >= U'\t' && letter <= U'\r') || letter == U' ' || letter == U'\u0085' ||
         letter == U'\u00A0' || letter == U'\u00AD' || letter == U'\u1680' || letter == U'\u180E' ||
         (letter >= U'\u2000' && letter <= U'\u200F') ||
         (letter >= U'\u2028' && letter <= U'\u202F') ||
         (letter >= U'\u205F' && letter <= U'\u2064') || letter == U'\u3000' ||
         letter == U'\uFEFF' ||
         // The Hangul fillers, which stand for no sound and show as nothing.
         letter == U'\u115F' || letter == U'\u1160' || letter == U'\u3164' || letter == U'\uFFA0';
}

std::string TrimInvisible(std::string_view text) {
  const std::u32string letters = DecodeUtf8(text);
  const auto first = std::ranges::find_if_not(letters, IsInvisible);
  const auto last = std::find_if_not(letters.rbegin(), letters.rend(), IsInvisible).base();
  // When every letter is invisible, `first` is the end and `last` the beginning, so nothing is
  // dereferenced.
  return first < last ? EncodeUtf8(std::u32string_view(&*first, last - first)) : std::string();
}

}  // namespace mirelune
