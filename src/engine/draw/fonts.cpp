#include "engine/draw/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/data/log.h"
#include "engine/draw/unicode.h"
#include "engine/picture/resample.h"

namespace mirelune {
namespace {

constexpr std::size_t MostGlyphs = 4096;
// Letters are kept side by side in rows on square pages; a letter larger than half a page has a
// picture of its own.
constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 4;
// Each letter on a page is ringed with its own edge pixels once more, so that filtering about its
// edges reads what it reads at the edges of a picture of its own, and never a neighbour.
constexpr int Rim = 1;
// A letter's picture has a clear pixel about its ink, so that it fades out at its edges.
constexpr int Margin = 1;

// A typeface as Debian's packages install it, and the scripts that it is the first choice for.
struct FaceFile {
  std::string_view file;  // Under /usr/share/fonts.
  unsigned index = 0;     // In a collection.
  std::array<std::uint32_t, 3> scripts{};
  std::string_view language;  // Chooses the regional forms of a face that has several.
  std::string_view package;
};

const FaceFile Files[] = {
    {"truetype/lato/Lato-Bold.ttf", 0, {}, {}, "fonts-lato"},
    {"truetype/dejavu/DejaVuSans-Bold.ttf", 0, {}, {}, "fonts-dejavu-core"},
    {"truetype/noto/NotoSansArabic-Bold.ttf", 0, {Tag("Arab")}, {}, "fonts-noto-core"},
    {"truetype/noto/NotoSansHebrew-Bold.ttf", 0, {Tag("Hebr")}, {}, "fonts-noto-core"},
    {"truetype/noto/NotoSansDevanagari-Bold.ttf", 0, {Tag("Deva")}, {}, "fonts-noto-core"},
    {"truetype/noto/NotoSansBengali-Bold.ttf", 0, {Tag("Beng")}, {}, "fonts-noto-core"},
    {"truetype/noto/NotoSansThai-Bold.ttf", 0, {Tag("Thai")}, {}, "fonts-noto-core"},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 0, {Tag("Hira"), Tag("Kana")}, "ja", "fonts-noto-cjk"},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 1, {Tag("Hang")}, "ko", "fonts-noto-cjk"},
    {"opentype/noto/NotoSansCJK-Bold.ttc",
     2,
     {Tag("Hani"), Tag("Bopo")},
     "zh-Hans",
     "fonts-noto-cjk"},
    {"truetype/noto/NotoColorEmoji.ttf", 0, {}, {}, "fonts-noto-color-emoji"},
};
constexpr int FaceCount = std::size(Files);
constexpr Fonts::Face Emoji = FaceCount - 1;
// The game's own faces, which are opened at once; the others are opened when first needed.
constexpr int OwnFaces = 2;

struct OpenFace {
  bool tried = false;
  FT_Face outlines = nullptr;  // Null when the face is not installed.
  hb_font_t* shaper = nullptr;
  float units = 1;  // Of the em, in which HarfBuzz places glyphs.
  int strike = 0;   // For a face of colour pictures: the pixels of its em.
};

// A pixel of FreeType's colour pictures is blue, green, red and alpha, premultiplied.
Bitmap FromPremultiplied(const FT_Bitmap& given) {
  Bitmap bitmap{static_cast<int>(given.width), static_cast<int>(given.rows)};
  bitmap.pixels.resize(std::size_t{4} * given.width * given.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    const unsigned char* from = given.buffer + static_cast<std::ptrdiff_t>(y) * given.pitch;
    for (int x = 0; x < bitmap.width; ++x, from += 4) {
      std::uint8_t* to = bitmap.At(x, y);
      const int alpha = from[3];
      const auto straight = [&](int channel) {
        return alpha ? static_cast<std::uint8_t>(std::min(255, channel * 255 / alpha)) : 0;
      };
      to[0] = straight(from[2]), to[1] = straight(from[1]), to[2] = straight(from[0]);
      to[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return bitmap;
}

// Coverage as white ink, with a clear margin.
Bitmap FromCoverage(const FT_Bitmap& given) {
  Bitmap bitmap{static_cast<int>(given.width) + 2 * Margin,
                static_cast<int>(given.rows) + 2 * Margin};
  bitmap.pixels.assign(std::size_t{4} * bitmap.width * bitmap.height, 0);
  for (int y = 0; y < static_cast<int>(given.rows); ++y) {
    const unsigned char* from = given.buffer + static_cast<std::ptrdiff_t>(y) * given.pitch;
    for (int x = 0; x < static_cast<int>(given.width); ++x) {
      std::uint8_t* to = bitmap.At(x + Margin, y + Margin);
      to[0] = to[1] = to[2] = 255;
      to[3] = from[x];
    }
  }
  return bitmap;
}

// A white silhouette of the picture, grown by `radius` pixels all round: an emoji's outline.
Bitmap Silhouette(const Bitmap& picture, int radius) {
  Bitmap grown{picture.width + 2 * radius, picture.height + 2 * radius};
  grown.pixels.assign(std::size_t{4} * grown.width * grown.height, 255);
  for (int y = 0; y < grown.height; ++y) {
    for (int x = 0; x < grown.width; ++x) {
      int most = 0;
      for (int dy = -radius; dy <= radius; ++dy) {
        const int fromY = y - radius + dy;
        if (fromY < 0 || fromY >= picture.height) continue;
        for (int dx = -radius; dx <= radius; ++dx) {
          const int fromX = x - radius + dx;
          if (fromX < 0 || fromX >= picture.width || dx * dx + dy * dy > radius * radius) continue;
          most = std::max<int>(most, picture.At(fromX, fromY)[3]);
        }
      }
      grown.At(x, y)[3] = static_cast<std::uint8_t>(most);
    }
  }
  return grown;
}

struct Page {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap::Blank(PageSide, PageSide));
  // The next letter's place on the row being filled, from the top left, and that row's height.
  int x = 0;
  int y = 0;
  int row = 0;

  // Where a letter of `width` by `height` goes, or nothing when the page is full.
  std::optional<std::pair<int, int>> Take(int width, int height) {
    if (x + width > PageSide) y += row, x = 0, row = 0;
    if (y + height > PageSide) return std::nullopt;
    const std::pair<int, int> place{x, y};
    x += width;
    row = std::max(row, height);
    return place;
  }
};

}  // namespace

struct Fonts::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start.");
    FT_Stroker_New(library, &stroker);
    for (Face face = 0; face < OwnFaces; ++face) {
      if (!Get(face)) {
        throw std::runtime_error("The font " + std::string(Files[face].file) +
                                 " is not installed.");
      }
    }
  }

  ~Faces() {
    for (OpenFace& face : open) {
      if (face.shaper) hb_font_destroy(face.shaper);
      if (face.outlines) FT_Done_Face(face.outlines);
    }
    hb_buffer_destroy(buffer);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  // The face, opened on first use; null, and said once, when it is not installed.
  OpenFace* Get(Face face) {
    OpenFace& opened = open[face];
    if (opened.tried) return opened.outlines ? &opened : nullptr;
    opened.tried = true;
    const FaceFile& file = Files[face];
    const std::string path = "/usr/share/fonts/" + std::string(file.file);
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob || FT_New_Face(library, path.c_str(), file.index, &opened.outlines) != 0) {
      opened.outlines = nullptr;
      if (blob) hb_blob_destroy(blob);
      Log("Typefaces: {} is not installed (Debian's {}), so the letters that need it show as "
          "boxes.",
          path, file.package);
      return nullptr;
    }
    hb_face_t* shaped = hb_face_create(blob, file.index);
    opened.shaper = hb_font_create(shaped);
    opened.units = static_cast<float>(hb_face_get_upem(shaped));
    hb_face_destroy(shaped);
    hb_blob_destroy(blob);
    if (FT_HAS_COLOR(opened.outlines) && !FT_IS_SCALABLE(opened.outlines) &&
        opened.outlines->num_fixed_sizes > 0) {
      opened.strike = opened.outlines->available_sizes[0].y_ppem / 64;
    }
    return &opened;
  }

  bool Covers(Face face, std::u32string_view cluster) {
    const OpenFace* opened = Get(face);
    return opened && std::ranges::all_of(cluster, [&](char32_t letter) {
             return IsIgnorable(letter) || FT_Get_Char_Index(opened->outlines, letter) != 0;
           });
  }

  // The letter's picture on a page, with its rim; only the rows it takes go to the graphics card
  // again, and the letters placed before keep their pixels.
  Sprite Place(Bitmap letter) {
    const int width = letter.width + 2 * Rim, height = letter.height + 2 * Rim;
    if (width > PageSide / 2 || height > PageSide / 2) return Sprite(std::move(letter));
    std::optional<std::pair<int, int>> place;
    if (!pages.empty()) place = pages.back().Take(width, height);
    if (!place) place = pages.emplace_back().Take(width, height);
    const auto [left, top] = *place;
    Texture& page = *pages.back().texture;
    Bitmap& pixels = page.EditRows(top, top + height);
    for (int y = 0; y < height; ++y) {
      const int fromY = std::clamp(y - Rim, 0, letter.height - 1);
      for (int x = 0; x < width; ++x) {
        const int fromX = std::clamp(x - Rim, 0, letter.width - 1);
        std::copy_n(letter.At(fromX, fromY), Bitmap::Channels, pixels.At(left + x, top + y));
      }
    }
    Sprite sprite;
    sprite.texture = pages.back().texture;
    sprite.region = Rect::At(Vec2(left + Rim, PageSide - top - Rim - letter.height),
                             Vec2(letter.width, letter.height));
    return sprite;
  }

  // A colour picture at its face's one size, brought down to `pixels` an em.
  void DrawColoured(OpenFace& face, std::uint32_t index, int pixels, int outline, Glyph& glyph) {
    FT_Select_Size(face.outlines, 0);
    if (FT_Load_Glyph(face.outlines, index, FT_LOAD_COLOR) != 0) return;
    FT_GlyphSlot slot = face.outlines->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0) return;
    const auto strike = static_cast<float>(face.strike);
    glyph.box =
        Rect::At(Vec2(slot->bitmap_left, slot->bitmap_top - int(slot->bitmap.rows)) / strike,
                 Vec2(slot->bitmap.width, slot->bitmap.rows) / strike);
    Bitmap picture = FromPremultiplied(slot->bitmap);
    if (pixels < face.strike) {
      const auto scaled = [&](int length) {
        return std::max(1, static_cast<int>(std::lround(length * pixels / strike)));
      };
      picture = Resample(picture, {0, 0, double(picture.width), double(picture.height)},
                         scaled(picture.width), scaled(picture.height));
    }
    glyph.coloured = outline == 0;
    if (outline > 0) {
      const float perEm = static_cast<float>(picture.width) / glyph.box.Width();
      const int radius = std::max(1, static_cast<int>(std::lround(outline * perEm / pixels)));
      picture = Silhouette(picture, radius);
      const Vec2 grown = Vec2(radius, radius) / perEm;
      glyph.box = Rect{glyph.box.min - grown, glyph.box.max + grown};
    }
    glyph.sprite = Place(std::move(picture));
  }

  void DrawOutlined(OpenFace& face, std::uint32_t index, int pixels, int outline, Glyph& glyph) {
    FT_Set_Pixel_Sizes(face.outlines, 0, static_cast<FT_UInt>(pixels));
    if (FT_Load_Glyph(face.outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;
    FT_GlyphSlot slot = face.outlines->glyph;
    FT_Glyph stroked = nullptr;
    const FT_Bitmap* bitmap = &slot->bitmap;
    int left = slot->bitmap_left, top = slot->bitmap_top;
    if (outline > 0) {
      FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      if (FT_Get_Glyph(slot, &stroked) != 0) return;
      if (FT_Glyph_Stroke(&stroked, stroker, 1) != 0 ||
          FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(stroked);
        return;
      }
      const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(stroked);
      bitmap = &drawn->bitmap, left = drawn->left, top = drawn->top;
    } else if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
      return;
    }
    if (bitmap->width > 0 && bitmap->rows > 0 && bitmap->pixel_mode == FT_PIXEL_MODE_GRAY) {
      const auto size = static_cast<float>(pixels);
      const Vec2 corner(left - Margin, top - static_cast<int>(bitmap->rows) - Margin);
      glyph.box = Rect::At(corner / size,
                           Vec2(bitmap->width + 2 * Margin, bitmap->rows + 2 * Margin) / size);
      glyph.sprite = Place(FromCoverage(*bitmap));
    }
    if (stroked) FT_Done_Glyph(stroked);
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  std::array<OpenFace, FaceCount> open{};
  std::set<char32_t> missing;  // Letters that no face has, said once each.
  std::map<std::tuple<Face, std::uint32_t, int, int>, Glyph> glyphs;
  std::vector<Page> pages;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

std::string_view Fonts::File(Face face) { return Files[face].file; }

int Fonts::OpenFaces() const {
  return static_cast<int>(std::ranges::count_if(
      faces->open, [](const OpenFace& face) { return face.outlines != nullptr; }));
}

Fonts::Face Fonts::For(std::u32string_view cluster, std::uint32_t script, bool emoji) {
  if (emoji && faces->Covers(Emoji, cluster)) return Emoji;
  for (Face face = OwnFaces; face < FaceCount; ++face) {
    if (std::ranges::find(Files[face].scripts, script) != Files[face].scripts.end() &&
        faces->Covers(face, cluster)) {
      return face;
    }
  }
  for (Face face = 0; face < FaceCount; ++face) {
    if (faces->Covers(face, cluster)) return face;
  }
  for (const char32_t letter : cluster) {
    if (faces->missing.size() < 64 && faces->missing.insert(letter).second &&
        !faces->Covers(Main, std::u32string_view(&letter, 1))) {
      Log("Typefaces: no face has the letter U+{:04X}, which shows as a box.",
          static_cast<std::uint32_t>(letter));
    }
  }
  return Main;
}

std::vector<Fonts::Placed> Fonts::Shape(std::u32string_view text, std::size_t begin,
                                        std::size_t end, Face face, std::uint32_t script,
                                        bool rightToLeft) {
  OpenFace* opened = faces->Get(face);
  if (!opened) opened = faces->Get(Main);
  hb_buffer_t* buffer = faces->buffer;
  hb_buffer_reset(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(begin),
                      static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
  const std::string_view language = Files[face].language;
  hb_buffer_set_language(
      buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
  hb_buffer_set_flags(
      buffer, static_cast<hb_buffer_flags_t>((begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                             (end == text.size() ? HB_BUFFER_FLAG_EOT : 0)));
  // The game's own faces keep the spacing that its texts have always had: no kerning and no
  // ligatures. Marks are still placed on their letters.
  static constexpr hb_feature_t Plain[] = {{HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0u},
                                           {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}};
  hb_shape(opened->shaper, buffer, face < OwnFaces ? Plain : nullptr, face < OwnFaces ? 2 : 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<Placed> placed(count);
  const float em = 1 / opened->units;
  for (unsigned i = 0; i < count; ++i) {
    placed[i] = {face, infos[i].codepoint, infos[i].cluster,
                 static_cast<float>(positions[i].x_advance) * em,
                 Vec2(positions[i].x_offset, positions[i].y_offset) * em};
  }
  return placed;
}

const Fonts::Glyph& Fonts::Draw(Face face, std::uint32_t index, int pixels, int outline) {
  // Letters drawn before keep their pictures for as long as they are drawn.
  if (faces->glyphs.size() > MostGlyphs || faces->pages.size() > MostPages) {
    faces->glyphs.clear();
    faces->pages.clear();
  }
  const auto [place, isNew] = faces->glyphs.try_emplace({face, index, pixels, outline});
  Glyph& glyph = place->second;
  if (!isNew) return glyph;
  OpenFace* opened = faces->Get(face);
  if (!opened) return glyph;
  if (opened->strike > 0) {
    faces->DrawColoured(*opened, index, pixels, outline, glyph);
  } else {
    faces->DrawOutlined(*opened, index, pixels, outline, glyph);
  }
  return glyph;
}

}  // namespace mirelune
