/*
 * Works on decoded code points rather than bytes, so a letter of several bytes is kept or dropped
 * as a whole.
 */
#include "community/feeds/shown_name.h"

#include "engine/draw/utf8.h"

namespace mirelune {
namespace {

bool BreaksLine(char32_t letter) {
  return letter == U'\n' || letter == U'\r' || letter == U'\t' || letter == U'\v' ||
         letter == U'\f' || letter == U'\x85' || letter == U'\u2028' || letter == U'\u2029';
}

// Tab, newline and U+0085 lie in these ranges too, so NameOnOneLine must ask BreaksLine first.
bool IsControl(char32_t letter) {
  return letter < U' ' || (letter >= U'\x7F' && letter <= U'\x9F');
}

}  // namespace

std::string NameOnOneLine(std::string_view name) {
  std::u32string letters;
  bool broken = false;  // A break or a run of them stands for one space.
  for (const char32_t letter : DecodeUtf8(name)) {
    if (BreaksLine(letter)) {
      // "A\r\nB" becomes "A B". A dropped control character leaves the flag set, so breaks on both
      // sides of it still give one space.
      if (!broken) letters += U' ';
      broken = true;
    } else if (!IsControl(letter)) {
      letters += letter;
      broken = false;
    }
  }
  return TrimInvisible(EncodeUtf8(letters));
}

}  // namespace mirelune
