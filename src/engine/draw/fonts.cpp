#include "engine/draw/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace mirelune {
namespace {

constexpr int MeasuringSize = 512;
constexpr std::size_t MostGlyphs = 4096;
// Letters are kept side by side in rows on square pages; a letter larger than half a page has a
// picture of its own.
constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 4;
// Each letter on a page is ringed with its own edge pixels once more, so that filtering about its
// edges reads what it reads at the edges of a picture of its own, and never a neighbour.
constexpr int Rim = 1;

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

// Delete and the controls of Latin-1's upper half: no font has a letter for them, and they take
// no room.
constexpr bool IsUpperControl(char32_t letter) { return letter >= U'\x7F' && letter <= U'\x9F'; }

TTF_Font* Open(const std::string& file) {
  TTF_Font* font = TTF_OpenFont(("/usr/share/fonts/truetype/" + file).c_str(), MeasuringSize);
  if (!font) throw std::runtime_error("The font " + file + " is not installed.");
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

}  // namespace

struct Fonts::Faces {
  TTF_Font* For(char32_t letter, int pixels, int outline) const {
    TTF_Font* font = TTF_GlyphIsProvided32(main, letter) ? main : fallback;
    TTF_SetFontSize(font, pixels);
    TTF_SetFontOutline(font, outline);
    return font;
  }

  TTF_Font* main = Open("lato/Lato-Bold.ttf");
  TTF_Font* fallback = Open("dejavu/DejaVuSans-Bold.ttf");
  std::map<char32_t, float> advances;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
  std::vector<Page> pages;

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
};

Fonts::Fonts() {
  TTF_Init();
  faces = std::make_unique<Faces>();
}

Fonts::~Fonts() {
  TTF_CloseFont(faces->main);
  TTF_CloseFont(faces->fallback);
  TTF_Quit();
}

float Fonts::Advance(char32_t letter) {
  const auto [place, isNew] = faces->advances.try_emplace(letter);
  if (isNew && !IsUpperControl(letter)) {
    int advance = 0;
    TTF_GlyphMetrics32(faces->For(letter, MeasuringSize, 0), letter, {}, {}, {}, {}, &advance);
    place->second = static_cast<float>(advance) / MeasuringSize;
  }
  return place->second;
}

const Fonts::Glyph& Fonts::Draw(char32_t letter, int pixels, int outline) {
  // Letters drawn before keep their pictures for as long as they are drawn.
  if (faces->glyphs.size() > MostGlyphs || faces->pages.size() > MostPages) {
    faces->glyphs.clear();
    faces->pages.clear();
  }
  const auto [place, isNew] = faces->glyphs.try_emplace({letter, pixels, outline});
  Glyph& glyph = place->second;
  if (!isNew || letter <= U' ' || IsUpperControl(letter)) return glyph;

  TTF_Font* plain = faces->For(letter, pixels, 0);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(plain, letter, &left, {}, {}, &top, {});
  top = std::max(top, TTF_FontAscent(plain));
  SDL_Surface* surface =
      TTF_RenderGlyph32_Blended(faces->For(letter, pixels, outline), letter, {255, 255, 255, 255});
  if (!surface) return glyph;
  if (surface->w <= 0 || surface->h <= 0) {
    SDL_FreeSurface(surface);
    return glyph;
  }

  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.resize(std::size_t{4} * surface->w * surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
  const Vec2 corner(std::min(left, 0) - outline, top + outline - surface->h);
  const auto size = static_cast<float>(pixels);
  glyph.box = Rect::At(corner / size, Vec2(surface->w, surface->h) / size);
  glyph.sprite = faces->Place(std::move(bitmap));
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace mirelune
