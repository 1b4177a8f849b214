#include "engine/draw/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>
#include <tuple>

namespace mirelune {
namespace {

constexpr int MeasuringSize = 512;
constexpr std::size_t MostGlyphs = 4096;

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
  if (faces->glyphs.size() > MostGlyphs) faces->glyphs.clear();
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

  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.resize(std::size_t{4} * surface->w * surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
  const Vec2 corner(std::min(left, 0) - outline, top + outline - surface->h);
  const auto size = static_cast<float>(pixels);
  glyph.box = Rect::At(corner / size, Vec2(surface->w, surface->h) / size);
  glyph.sprite = Sprite(std::move(bitmap));
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace mirelune
