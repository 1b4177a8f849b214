/*
 * Turns bytes into MD5 digits and to or from Base64. Both Base64 directions shift input into
 * `pending`, count its unused bits in `bits` and take groups off the top; older bits stay above
 * and are masked or cast away.
 */
#include "engine/data/digest.h"

#include <md5.h>

#include <cstdint>

namespace mirelune {
namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  // MD5Data returns `digits`, which is copied into the string before the array goes.
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += Alphabet[pending >> (bits - 6) & 63];
  }
  // Leftover bits are filled up with zeros on the right. The byte "M" (77) gives 19, "T", then its
  // last two bits give 16, "Q", and padding makes "TQ==".
  if (bits > 0) text += Alphabet[pending << (6 - bits) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two padding signs are removed; any other "=" fails the alphabet search below.
  text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

  std::string bytes;
  unsigned pending = 0;
  int bits = 0;
  for (const char letter : text) {
    const std::size_t value = Alphabet.find(letter);
    if (value == Alphabet.npos) return std::nullopt;
    pending = pending << 6 | value;
    for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
  }
  // Up to four leftover bits are dropped: "TQ" holds 12 bits, of which 8 make "M".
  return bytes;
}

}  // namespace mirelune
