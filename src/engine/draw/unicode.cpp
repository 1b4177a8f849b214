/*
 * Answers questions about text in code points by asking ICU, which reads UTF-16. Where ICU needs a
 * whole text, it is first turned into UTF-16 with a table of where each code point begins, and the
 * boundaries and levels found there are carried back to code point indices through that table. The
 * cluster and line iterators are shared between calls, so each walk sets its own text first. Line
 * breaks are kept only where a cluster begins.
 */
#include "engine/draw/unicode.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/services.h"
#include "engine/draw/utf8.h"

namespace mirelune {
namespace {

// The text in UTF-16, as the library reads it, and where each code point begins in it.
struct Utf16 {
  explicit Utf16(std::u32string_view text) {
    starts.reserve(text.size() + 1);
    for (const char32_t letter : text) {
      starts.push_back(static_cast<int>(units.size()));
      if (letter < 0x10000) {
        units += static_cast<char16_t>(letter);
      } else {
        // 0xD7C0 is 0xD800 less 0x10000 >> 10, so the offset is taken off along with the shift:
        // U+1F600 gives 0xD83D here and 0xDE00 below.
        units += static_cast<char16_t>(0xD7C0 + (letter >> 10));
        units += static_cast<char16_t>(0xDC00 | (letter & 0x3FF));
      }
    }
    // The end counts as one more start, so that a boundary there maps to the length in code
    // points.
    starts.push_back(static_cast<int>(units.size()));
  }
  const UChar* Data() const { return reinterpret_cast<const UChar*>(units.data()); }
  int Length() const { return static_cast<int>(units.size()); }
  // The code point that begins at a unit, or the one it lies in.
  std::size_t Letter(int unit) const {
    // The last start that is not past the unit: for U+1F600 and then A the starts are 0, 2 and 3,
    // so units 0 and 1 both give letter 0.
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), unit) -
                                    starts.begin() - 1);
  }

  std::u16string units;
  std::vector<int> starts;
};

using Breaker = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

Breaker Open(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  Breaker breaker(ubrk_open(type, "", nullptr, 0, &status), ubrk_close);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("The Unicode break rules cannot be read: ") +
                             u_errorName(status));
  }
  return breaker;
}

// The break iterators are made once a run: their rules take a while to read.
struct Breakers {
  Breaker clusters = Open(UBRK_CHARACTER);
  Breaker lines = Open(UBRK_LINE);
};

// Each boundary that the iterator finds in the text, as positions of code points.
template <class Each>
void Boundaries(UBreakIterator* breaker, const Utf16& text, Each each) {
  UErrorCode status = U_ZERO_ERROR;
  // The iterator refers to these units without copying them and holds one place at a time, so the
  // text must outlive the walk and `each` must not walk the same iterator.
  ubrk_setText(breaker, text.Data(), text.Length(), &status);
  if (U_FAILURE(status)) return;
  for (int unit = ubrk_first(breaker); unit != UBRK_DONE; unit = ubrk_next(breaker)) {
    each(text.Letter(unit));
  }
}

// The viramas that join the consonants about them into one conjunct.
bool IsLinker(char32_t letter) {
  return letter == U'\u094D' || letter == U'\u09CD' || letter == U'\u0ACD' || letter == U'\u0B4D' ||
         letter == U'\u0C4D' || letter == U'\u0D4D';
}

bool IsConsonant(char32_t letter) {
  return u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_INDIC_SYLLABIC_CATEGORY) ==
         U_INSC_CONSONANT;
}

// Whether a consonant at `at` joins the conjunct before it: a consonant, then marks with at least
// one virama among them. The cluster rules as the library has them here predate this one.
bool JoinsConjunct(std::u32string_view text, std::size_t at) {
  if (!IsConsonant(text[at])) return false;
  bool linked = false;
  for (std::size_t before = at; before > 0; --before) {
    const char32_t letter = text[before - 1];
    if (IsLinker(letter)) {
      linked = true;
    } else if (letter != U'\u200D' &&
               u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_GRAPHEME_CLUSTER_BREAK) !=
                   U_GCB_EXTEND) {
      // The walk back ends at the first letter that is no virama, joiner or extending mark. For
      // U+0915 U+094D U+0937, asked at 2, it passes the virama and ends at the consonant U+0915,
      // so the two join; without the virama they stay apart.
      return linked && IsConsonant(letter);
    }
  }
  return false;
}

}  // namespace

std::vector<std::size_t> Clusters(std::u32string_view text) {
  std::vector<std::size_t> starts;
  // One entry, the length, so that CountClusters can take one off and give 0.
  if (text.empty()) return {0};
  const Utf16 units(text);
  Boundaries(PerRun<Breakers>().clusters.get(), units, [&](std::size_t at) {
    // The last boundary is the length, where there is no letter to read, so the range is tested
    // before JoinsConjunct is asked.
    const bool joins = at > 0 && at < text.size() && JoinsConjunct(text, at);
    if (!joins && (starts.empty() || at > starts.back())) starts.push_back(at);
  });
  if (starts.empty() || starts.back() != text.size()) starts.push_back(text.size());
  return starts;
}

std::size_t CountClusters(std::string_view text) { return Clusters(DecodeUtf8(text)).size() - 1; }

std::vector<bool> LineBreaks(std::u32string_view text) {
  std::vector<bool> breaks(text.size() + 1);
  if (text.empty()) return breaks;
  const Utf16 units(text);
  Boundaries(PerRun<Breakers>().lines.get(), units, [&](std::size_t at) { breaks[at] = true; });
  // A line never starts within a cluster, whatever the line rules allow.
  std::vector<bool> starts(text.size() + 1);
  for (const std::size_t at : Clusters(text)) starts[at] = true;
  for (std::size_t at = 0; at < breaks.size(); ++at) breaks[at] = breaks[at] && starts[at];
  // The iterator reports both ends of the text as boundaries too.
  breaks.front() = breaks.back() = false;
  return breaks;
}

Bidi BidiLevels(std::u32string_view paragraph) {
  Bidi bidi;
  bidi.levels.assign(paragraph.size(), 0);
  if (paragraph.empty()) return bidi;
  const Utf16 units(paragraph);
  const std::unique_ptr<UBiDi, decltype(&ubidi_close)> analysis(ubidi_open(), ubidi_close);
  UErrorCode status = U_ZERO_ERROR;
  // Without a strong letter, as in a text of digits alone, the paragraph reads left to right.
  ubidi_setPara(analysis.get(), units.Data(), units.Length(), UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = ubidi_getLevels(analysis.get(), &status);
  if (U_FAILURE(status)) return bidi;
  // ICU gives a level for each UTF-16 unit; a letter of two units takes that of its first.
  for (std::size_t i = 0; i < paragraph.size(); ++i) bidi.levels[i] = levels[units.starts[i]];
  bidi.rightToLeft = ubidi_getParaLevel(analysis.get()) % 2 == 1;
  return bidi;
}

std::vector<int> VisualOrder(std::span<const std::uint8_t> levels) {
  std::vector<int> order(levels.size());
  if (!levels.empty()) {
    // Entry i is the run shown at place i: levels 0, 1, 1, 0 give 0, 2, 1, 3.
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
  }
  return order;
}

std::uint32_t ScriptOf(char32_t letter) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(letter), &status);
  const char* name = uscript_getShortName(script);
  if (U_FAILURE(status) || !name || std::char_traits<char>::length(name) != 4) return Tag("Zyyy");
  return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 |
         std::uint32_t(name[3]);
}

bool IsEmoji(std::u32string_view cluster) {
  if (cluster.empty()) return false;
  const auto has = [](char32_t letter, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(letter), property) != 0;
  };
  bool asked = false;
  for (const char32_t letter : cluster) {
    if (letter == U'\uFE0E') return false;  // Asked to show as text.
    asked =
        asked || letter == U'\uFE0F' || letter == U'\u20E3' || has(letter, UCHAR_EMOJI_MODIFIER);
  }
  // Unless a mark asked for a picture, the first letter decides: a lone digit is text, but 1
  // U+FE0F U+20E3 is a picture.
  const char32_t first = cluster.front();
  return asked || has(first, UCHAR_EMOJI_PRESENTATION) || has(first, UCHAR_REGIONAL_INDICATOR) ||
         (cluster.find(U'\u200D') != std::u32string_view::npos &&
          has(first, UCHAR_EXTENDED_PICTOGRAPHIC));
}

bool IsIgnorable(char32_t letter) {
  return u_hasBinaryProperty(static_cast<UChar32>(letter), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         (letter >= U'\U000E0020' && letter <= U'\U000E007F');
}

bool IsBlank(char32_t letter) { return u_isUWhiteSpace(static_cast<UChar32>(letter)) != 0; }

}  // namespace mirelune
