#include "engine/draw/renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mirelune {

struct Upload {
  std::shared_ptr<void> device;  // The renderer must outlive its textures.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  bool opaque = false;
};

namespace {

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode Over() { return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

// Premultiplies the alpha, so that edges filter without a dark fringe.
void Fill(Upload& upload, SDL_Renderer* renderer, Bitmap bitmap, bool grey) {
  upload.opaque = true;
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    Uint8* p = &bitmap.pixels[i];
    if (grey) p[0] = p[1] = p[2] = (77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8;
    if (p[3] == 255) continue;
    upload.opaque = false;
    for (int c = 0; c < 3; ++c) p[c] = (p[c] * p[3] + 127) / 255;
  }
  upload.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height));
  SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
}

}  // namespace

struct Renderer::Device {
  ~Device() { SDL_DestroyRenderer(sdl); }

  void Flush() {
    if (!vertices.empty()) {
      SDL_Texture* texture = upload ? upload->texture.get() : nullptr;
      SDL_SetRenderDrawBlendMode(sdl, blend);
      if (texture) SDL_SetTextureBlendMode(texture, blend);
      SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                         0);
    }
    vertices.clear();
    upload = nullptr;
  }

  void ClearTarget(Uint8 alpha) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, alpha);
    SDL_RenderClear(sdl);
    clip = {};
  }

  void PushLayer() {
    Flush();
    layers.push_back(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(targetSize.x),
                                       static_cast<int>(targetSize.y)));
    SDL_SetRenderTarget(sdl, layers.back());
    ClearTarget(0);
  }

  void PopLayer(SDL_BlendMode mode) {
    Flush();
    SDL_Texture* layer = layers.back();
    layers.pop_back();
    SDL_SetRenderTarget(sdl, layers.empty() ? target : layers.back());
    SDL_RenderSetClipRect(sdl, nullptr);
    clip = {};
    SDL_SetTextureBlendMode(layer, mode);
    SDL_RenderCopy(sdl, layer, nullptr, nullptr);
    SDL_DestroyTexture(layer);
  }

  SDL_Renderer* sdl = nullptr;
  SDL_Texture* target = nullptr;  // None for the window.
  Vec2 targetSize;
  std::vector<SDL_Texture*> layers;
  Rect clip;
  // The batch that is being gathered.
  std::vector<SDL_Vertex> vertices;
  std::shared_ptr<Upload> upload;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

Renderer::Renderer(SDL_Window* window, Vec2 screenPixels)
    : screenPixels(screenPixels), device(std::make_shared<Device>()) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  device->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!device->sdl) throw std::runtime_error(std::string("There is no OpenGL: ") + SDL_GetError());
  BeginFrame();
}

Renderer::~Renderer() { device->Flush(); }

Vec2 Renderer::WindowPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(device->sdl, &width, &height);
  return {width, height};
}

void Renderer::BeginFrame() {
  const Vec2 window = WindowPixels();
  device->targetSize = window;
  const float zoom = std::min(window.x / screenPixels.x, window.y / screenPixels.y);
  toWindow = Affine::Placing((window + screenPixels * Vec2(-zoom, zoom)) / 2, {}, {zoom, -zoom});
  device->ClearTarget(255);
}

void Renderer::Present() {
  device->Flush();
  SDL_RenderPresent(device->sdl);
}

Bitmap Renderer::ReadBack() {
  device->Flush();
  Bitmap bitmap{static_cast<int>(WindowPixels().x), static_cast<int>(WindowPixels().y)};
  bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
  SDL_RenderReadPixels(device->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * 4);
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
  return bitmap;
}

void Renderer::SetClip(const Rect& screenRect) {
  if (screenRect == device->clip) return;
  device->Flush();
  device->clip = screenRect;
  const Rect box = toWindow.Bounds(screenRect);
  const auto whole = [](float x) { return static_cast<int>(std::lround(x)); };
  const SDL_Rect pixels{whole(box.min.x), whole(box.min.y), whole(box.max.x) - whole(box.min.x),
                        whole(box.max.y) - whole(box.min.y)};
  SDL_RenderSetClipRect(device->sdl, &pixels);
}

void Renderer::DrawFan(Texture* texture, std::span<const Vertex> fan, Color color, bool grey) {
  std::shared_ptr<Upload> upload = texture ? texture->uploads[grey] : nullptr;
  if (texture && !upload) {
    upload = texture->uploads[grey] = std::make_shared<Upload>(Upload{.device = device});
    Fill(*upload, device->sdl, texture->Pixels(), grey);
  }
  const bool covers = color.a >= 1 && (!upload || upload->opaque);
  const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : Over();
  if (upload != device->upload || blend != device->blend) device->Flush();
  device->upload = std::move(upload);
  device->blend = blend;

  const float alpha = std::min(color.a, 1.f);
  const SDL_Color tint{Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha),
                       Byte(alpha)};
  for (std::size_t i = 2; i < fan.size(); ++i) {
    for (const Vertex& vertex : {fan[0], fan[i - 1], fan[i]}) {
      const Vec2 p = toWindow(vertex.position);
      const Vec2 uv = texture ? vertex.texel / texture->Size() : Vec2();
      device->vertices.push_back(
          {{p.x, p.y}, tint, {std::clamp(uv.x, 0.f, 1.f), std::clamp(1 - uv.y, 0.f, 1.f)}});
    }
  }
}

Bitmap Renderer::DrawToBitmap(int width, int height, const Affine& screenToTarget,
                              const std::function<void()>& draw) {
  Bitmap bitmap = Bitmap::Blank(width, height);
  if (bitmap.Empty()) return {};
  device->Flush();
  SDL_Texture* target = SDL_CreateTexture(device->sdl, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return bitmap;

  const Affine windowMap = std::exchange(toWindow, screenToTarget);
  const Vec2 windowSize = std::exchange(device->targetSize, Vec2(width, height));
  device->target = target;
  SDL_SetRenderTarget(device->sdl, target);
  SDL_RenderSetClipRect(device->sdl, nullptr);
  device->ClearTarget(0);
  draw();
  device->Flush();
  SDL_RenderReadPixels(device->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       width * 4);

  device->target = nullptr;
  SDL_SetRenderTarget(device->sdl, nullptr);
  SDL_DestroyTexture(target);
  SDL_RenderSetClipRect(device->sdl, nullptr);
  device->clip = {};
  toWindow = windowMap;
  device->targetSize = windowSize;

  // What was drawn is premultiplied; a bitmap holds straight alpha.
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    Uint8* p = &bitmap.pixels[i];
    if (p[3] == 0 || p[3] == 255) continue;
    for (int c = 0; c < 3; ++c)
      p[c] = static_cast<Uint8>(std::min(255, (p[c] * 255 + p[3] / 2) / p[3]));
  }
  return bitmap;
}

void Renderer::BeginLayer() { device->PushLayer(); }
void Renderer::BeginStencil() { device->PushLayer(); }

void Renderer::EndLayer() {
  device->PopLayer(Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
  device->PopLayer(Over());
}

}  // namespace mirelune
