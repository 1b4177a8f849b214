// What the plain SDL sides of the frame benchmarks share: the baked pictures, the renderer's
// set-up, textures, and waiting for the card.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/data/files.h"
#include "engine/picture/bitmap.h"
#include "engine/picture/codec.h"

namespace mirelune {

// A picture of the baked content; none when it is not there.
inline std::optional<Bitmap> LoadPicture(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? DecodePicture(*bytes) : std::nullopt;
}

// The renderer's hints that the engine's own drawing uses too, and SDL's video.
inline void StartPlainVideo() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // As the engine filters.
  SDL_InitSubSystem(SDL_INIT_VIDEO);
}

// A texture of the renderer's with the bitmap's pixels in it, drawn with the blend given.
inline SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_BlendMode blend) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

// Waits for the card, so that a frame is paid for in full.
inline void FinishDrawing() {
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (finish) finish();
}

}  // namespace mirelune
