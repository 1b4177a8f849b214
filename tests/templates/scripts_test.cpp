// Players' names in every script that players write, drawn where the community shows them: each as
// its owner wrote it, in a face that has its letters, shaped, in the order it reads, and kept to
// its box, with a long one cut between whole letters.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <memory>

#include "community/hub/photo_feed_cell.h"
#include "drive/player.h"
#include "engine/core/services.h"
#include "engine/draw/fonts.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/net/login_helper.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// Each name is drawn by the game and then compared, glyph for glyph, with what HarfBuzz makes of
// runs written out by hand in a table. Expected shapes those runs and Drawn reads the glyphs the
// game placed, both left to right, so the two lists can be compared directly. Visual first checks
// the table's order against ICU, so that a wrong row is not taken for a wrong drawing. Names
// repeated until they overflow go to ExpectCutBetweenClusters, which searches for the cut that
// explains the glyphs left. Positions in a text are counted in code points throughout.
constexpr std::string_view Lato = "truetype/lato/Lato-Bold.ttf";
constexpr std::string_view Cjk = "opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::string_view Arabic = "truetype/noto/NotoSansArabic-Bold.ttf";
constexpr std::string_view Hebrew = "truetype/noto/NotoSansHebrew-Bold.ttf";
constexpr std::string_view Devanagari = "truetype/noto/NotoSansDevanagari-Bold.ttf";
constexpr std::string_view Bengali = "truetype/noto/NotoSansBengali-Bold.ttf";
constexpr std::string_view Thai = "truetype/noto/NotoSansThai-Bold.ttf";
constexpr std::string_view Emoji = "truetype/noto/NotoColorEmoji.ttf";
// The faces of the collection by region.
constexpr unsigned Japanese = 0, Korean = 1, Chinese = 2;

// A run of one face and one direction, as it shows.
struct ShownRun {
  // Kept in reading order even when the run shows right to left; HarfBuzz and the test do the
  // reversing.
  std::string text;
  std::string_view file;
  bool rightToLeft = false;
  unsigned index = 0;  // In a collection.
};

struct Name {
  std::string_view what;
  std::string name;
  std::vector<ShownRun> runs;  // Left to right on the screen.
};

// The mixed row shows how runs are ordered: its first strong letter is Arabic, so the whole line
// reads from the right and "Star", written last, comes first here. The digits still run left to
// right, which is why "2024" is a run of its own between two right-to-left ones, and each space
// belongs to an Arabic run.
const Name Names[] = {
    {"Chinese", "王小明", {{"王小明", Cjk, false, Chinese}}},
    {"Japanese kana", "さくら", {{"さくら", Cjk, false, Japanese}}},
    {"Japanese kanji and kana", "山田はなこ", {{"山田はなこ", Cjk, false, Japanese}}},
    {"Korean", "김민준", {{"김민준", Cjk, false, Korean}}},
    {"Arabic, joined", "محمد", {{"محمد", Arabic, true}}},
    {"Arabic with digits and a Latin word",
     "ليلى 2024 Star",
     {{"Star", Lato}, {" ", Arabic, true}, {"2024", Arabic}, {"ليلى ", Arabic, true}}},
    {"Hebrew", "דוד לוי", {{"דוד לוי", Hebrew, true}}},
    {"Hindi, with a conjunct", "क्षमा", {{"क्षमा", Devanagari}}},
    {"Bengali, with a conjunct", "লক্ষ্মী", {{"লক্ষ্মী", Bengali}}},
    {"Thai", "สมชาย", {{"สมชาย", Thai}}},
    {"Russian", "Иван Петров", {{"Иван Петров", Lato}}},
    {"Greek", "Γιώργος", {{"Γιώργος", Lato}}},
    {"Vietnamese with stacked marks",
     "Nguyễn Vie\u0323\u0302t",
     {{"Nguyễn Vie\u0323\u0302t", Lato}}},
    {"Zalgo",
     "Z\u0351\u0346\u0334a\u035b\u0328l\u0310\u0315go\u0352",
     {{"Z\u0351\u0346\u0334a\u035b\u0328l\u0310\u0315go\u0352", Lato}}},
    {"An emoji", "😀", {{"😀", Emoji}}},
    {"An emoji with a skin tone", "👍🏽", {{"👍🏽", Emoji}}},
    {"A family joined by zero-width joiners",
     "👨‍👩‍👧‍👦",
     {{"👨‍👩‍👧‍👦", Emoji}}},
    {"A flag", "🇯🇵", {{"🇯🇵", Emoji}}},
    {"A keycap", "1️⃣", {{"1️⃣", Emoji}}},
};

// A glyph number means something only within its font, so the file is compared along with it. The
// index in a collection is not part of the comparison.
struct Shaped {
  std::string_view file;
  std::uint32_t glyph = 0;
  bool operator==(const Shaped&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Shaped; failed comparisons then print a file and glyph number instead of raw bytes.
void PrintTo(const Shaped& shaped, std::ostream* out) {
  *out << shaped.file << " #" << shaped.glyph;
}

// What HarfBuzz gives for the run on its own, left to right.
std::vector<Shaped> HarfBuzz(const ShownRun& run) {
  // HarfBuzz answers a file it cannot open with an empty blob, not an error, so a font that is not
  // installed shows only in the glyphs that come out.
  const std::string path = "/usr/share/fonts/" + std::string(run.file);
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, run.index);
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, run.text.data(), static_cast<int>(run.text.size()), 0, -1);
  hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Guessing fills in only what is still unset, so the direction given above stands and just the
  // script and language are worked out from the letters.
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_flags(buffer,
                      static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
  // The game's own face keeps the spacing that its texts have always had.
  const hb_feature_t plain[] = {{HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0u},
                                {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}};
  // A value of 0 from 0 to ~0u turns kerning and ligatures off over the whole run. Runs in other
  // faces pass no features and get HarfBuzz's defaults.
  hb_shape(font, buffer, run.file == Lato ? plain : nullptr, run.file == Lato ? 2 : 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  std::vector<Shaped> glyphs;
  // After shaping, the codepoint field holds the glyph's index in the font and no longer a
  // character. Right-to-left runs also come back in left-to-right screen order.
  for (unsigned i = 0; i < count; ++i) glyphs.push_back({run.file, infos[i].codepoint});
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return glyphs;
}

std::vector<Shaped> Expected(const Name& name) {
  std::vector<Shaped> glyphs;
  for (const ShownRun& run : name.runs) {
    const std::vector<Shaped> shaped = HarfBuzz(run);
    glyphs.insert(glyphs.end(), shaped.begin(), shaped.end());
  }
  return glyphs;
}

std::vector<Shaped> Drawn(const Text& text) {
  std::vector<Shaped> glyphs;
  for (const Text::Glyph& glyph : text.Glyphs()) {
    glyphs.push_back({Fonts::File(glyph.face), glyph.index});
  }
  return glyphs;
}

// The text left to right as the bidirectional algorithm shows it.
std::u32string Visual(const std::string& text) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  // ICU calls do nothing once the status holds a failure, so the single check at the end covers
  // both calls that take it.
  UErrorCode status = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_open();
  // The base direction comes from the first strong letter, and is left to right for a text without
  // one, such as a lone emoji.
  ubidi_setPara(bidi, units.getBuffer(), units.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
  std::u16string shown(static_cast<std::size_t>(units.length()), u'\0');
  // With no options set, right-to-left stretches are reversed code point by code point and nothing
  // is added or dropped, so a buffer of the original length is enough.
  ubidi_writeReordered(bidi, reinterpret_cast<UChar*>(shown.data()), units.length(), 0, &status);
  ubidi_close(bidi);
  EXPECT_TRUE(U_SUCCESS(status));
  std::u32string letters;
  const icu::UnicodeString reordered(shown.data(), static_cast<int>(shown.size()));
  for (int i = 0; i < reordered.length(); i = reordered.moveIndex32(i, 1)) {
    letters += static_cast<char32_t>(reordered.char32At(i));
  }
  return letters;
}

// Splits UTF-8 into code points. "😀" is four bytes and two UTF-16 units but one letter here, which
// is why the index moves by moveIndex32 and not by one.
std::u32string Letters(const std::string& text) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  std::u32string letters;
  for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
    letters += static_cast<char32_t>(units.char32At(i));
  }
  return letters;
}

// Where the grapheme clusters of the text begin, as code points, then its length.
std::vector<std::size_t> ClusterStarts(const std::string& text) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // The iterator refers to the string without owning it, so `units` must outlive `breaks`;
  // declaring it first ensures that.
  breaks->setText(units);
  std::vector<std::size_t> starts;
  for (int at = breaks->first(); at != icu::BreakIterator::DONE; at = breaks->next()) {
    // ICU's boundaries are UTF-16 offsets, and the glyphs' clusters are code points. The family
    // emoji spans 11 units but 7 code points, so one copy gives 0 and 7, and two copies give 0, 7
    // and 14.
    starts.push_back(static_cast<std::size_t>(units.countChar32(0, at)));
  }
  return starts;
}

std::string EncodedPrefix(const std::string& text, std::size_t letters) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  std::string prefix;
  // Turns a count of code points into a UTF-16 offset before cutting, so a surrogate pair is never
  // split.
  units.tempSubString(0, units.moveIndex32(0, static_cast<int>(letters))).toUTF8String(prefix);
  return prefix;
}

// The texts under `root` that are shown past their boxes, by name.
std::vector<std::string> Spilling(const Node& root) {
  std::vector<std::string> spilling;
  for (const Text* text : root.GetAllInChildren<Text>()) {
    if (!text->Owner().IsActive() || text->text.empty()) continue;
    const Rect lines = text->Extent();
    const Rect shown{text->Owner().LocalToScreen(lines.min),
                     text->Owner().LocalToScreen(lines.max)};
    // One pixel of leeway on each side absorbs rounding.
    const Rect box = text->Owner().ScreenRect().Grown(1);
    if (!box.Contains(shown.min) || !box.Contains(shown.max)) {
      // Offenders are described instead of counted, so comparing with an empty list prints which
      // text spilled and how far across.
      spilling.push_back(fmt::format("{} ({:.0f} to {:.0f} in {:.0f} to {:.0f})",
                                     text->Owner().name, shown.min.x, shown.max.x, box.min.x,
                                     box.max.x));
    }
  }
  return spilling;
}

// A name too long for its box is cut between whole clusters: what is left is shaped as those
// clusters are on their own, and the ellipsis stands where the name's reading ends.
void ExpectCutBetweenClusters(const Text& text, const Name& name) {
  // Works only for a name of a single run, since the face and direction of the first run are taken
  // for the whole text.
  const std::vector<Text::Glyph>& glyphs = text.Glyphs();
  ASSERT_GE(glyphs.size(), 2u);
  const std::size_t length = Letters(text.text).size();
  const bool rightToLeft = name.runs.front().rightToLeft;
  // The ellipsis stands at the reading end, which is the leftmost glyph of a right-to-left name.
  // Its cluster is one past the last code point of the full text, so it cannot be confused with a
  // letter's.
  const Text::Glyph& dots = rightToLeft ? glyphs.front() : glyphs.back();
  ASSERT_EQ(dots.cluster, length) << "the ellipsis";
  std::size_t last = 0;
  std::vector<Shaped> kept;
  for (const Text::Glyph& glyph : glyphs) {
    if (&glyph == &dots) continue;
    // The largest cluster is needed, not that of the final glyph: in a right-to-left name the
    // clusters fall from left to right.
    last = std::max(last, glyph.cluster);
    kept.push_back({Fonts::File(glyph.face), glyph.index});
  }
  // The cut is at one of the boundaries after the last glyph kept: a conjunct is one glyph but
  // more than one of the library's clusters.
  const std::vector<std::size_t> starts = ClusterStarts(text.text);
  ShownRun whole = name.runs.front();
  std::vector<std::size_t> tried;
  // Twelve family emoji make 84 code points. If two are kept, their clusters are 0 and 7, the
  // first boundary after 7 is 14, and the first 14 code points should shape to the same two
  // glyphs. A boundary at the full length is left out, because that would be no cut at all.
  for (auto cut = std::ranges::upper_bound(starts, last);
       cut != starts.end() && *cut < length && tried.size() < 3; ++cut) {
    whole.text = EncodedPrefix(text.text, *cut);
    if (HarfBuzz(whole) == kept) return;
    tried.push_back(*cut);
  }
  ADD_FAILURE() << "no cut of the " << length << " code points between clusters after " << last
                << " shapes as the kept glyphs; tried " << testing::PrintToString(tried);
}

class Scripts : public testing::Test {
 protected:
  Scripts() {
    PastTheGreetings(player);
    player.Wait(3);
  }

  // Members are built in this order, and the player takes its data path from the folder, so the
  // folder must come first; it is also destroyed last.
  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.5f}};
};

TEST_F(Scripts, EveryNameShowsAsItsOwnerWroteItOnAFeedCardAndThePlayerPage) {
  // This has to run before any name is shown, as drawing other scripts needs further faces.
  EXPECT_EQ(PerRun<Fonts>().OpenFaces(), 2) << "home opened a face of another script";
  // The player page, reached through the sign-in sheet.
  player.Tap("OnPhotoBattleClick");
  player.Settle();
  player.Wait(1);
  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  player.Tap("nameField");
  player.Type("Ada");
  player.Tap("OnSignIn");
  player.Settle();
  player.Wait(2);
  // The same button as before the sign-in: then it led to the sheet with the name field, and now
  // it leads to the player page.
  player.Tap("OnUserInfoBtnClick");
  player.Settle();
  player.Wait(1);
  Text* page = nullptr;
  for (Text* text : Stage::Current().SceneRoot().GetAllInChildren<Text>()) {
    if (text->Owner().name == "userName") page = text;
  }
  ASSERT_TRUE(page && page->Owner().IsActive());
  // Shows that the text found really carries the signed-in name, before the loop below overwrites
  // it directly.
  ASSERT_EQ(page->text, "Ada");
  Node& canvas = Stage::Current().SceneRoot().GetInChildren<Canvas>()->Owner();
  PhotoFeedCell& card = *InstantiateAt<PhotoFeedCell>("Prefabs/Community/PhotoFeedCell", canvas);
  card.Owner().Sized({900, 900});

  for (const Name& name : Names) {
    SCOPED_TRACE(name.what);
    std::u32string visual;
    for (const ShownRun& run : name.runs) {
      const std::u32string letters = Letters(run.text);
      // Reversing by code point matches what Visual gets from ICU, so both sides treat marks and
      // letters alike.
      visual += run.rightToLeft ? std::u32string(letters.rbegin(), letters.rend()) : letters;
    }
    ASSERT_EQ(visual, Visual(name.name)) << "the table's runs are not in the order they show";
    if (name.runs.front().file == Emoji) {
      // Without this, a sequence that HarfBuzz itself left in pieces, such as a family shown as
      // separate people, would match a drawing broken up in the same way.
      ASSERT_EQ(Expected(name).size(), 1u) << "one picture";
    }
    // Once, the name has to fit uncut to equal the expected glyphs; twelve times over, it has to
    // overflow so that the ellipsis appears.
    for (int times : {1, 12}) {
      std::string shown;
      for (int i = 0; i < times; ++i) shown += name.name;
      card.SetFeedModel({.LevelID = std::to_string(times), .AuthorName = shown});
      page->text = shown;
      player.Wait(0.1);
      // The casts give both pointers one type, which the braced list needs to be deduced.
      for (const Text* text :
           {static_cast<const Text*>(&*card.authorText), static_cast<const Text*>(page)}) {
        SCOPED_TRACE(text->Owner().name + (times > 1 ? ", long" : ""));
        for (const Text::Glyph& glyph : text->Glyphs()) {
          EXPECT_NE(glyph.index, 0u) << "the missing-letter box, at code point " << glyph.cluster;
        }
        if (times == 1) {
          // A long name of several runs gets neither glyph comparison, only the checks for missing
          // letters and for spilling.
          EXPECT_EQ(Drawn(*text), Expected(name));
        } else if (name.runs.size() == 1) {
          ExpectCutBetweenClusters(*text, name);
        }
      }
      EXPECT_EQ(Spilling(card.Owner()), std::vector<std::string>{});
      EXPECT_EQ(Spilling(page->Owner()), std::vector<std::string>{});
      if (times == 1) {
        // Large and outlined, beside Latin letters, as a title would show it.
        Text& big = canvas.AddChild("big").Sized({1000, 300}).Add<Text>(name.name + " Ab", 150);
        big.outline = 6;
        player.Wait(0.1);
        EXPECT_EQ(Spilling(big.Owner()), std::vector<std::string>{});
        big.Owner().Destroy();
      }
    }
  }
}

}  // namespace
}  // namespace mirelune
