/*
 * Draws a fixed scene of two pictures and a hundred sprites through SDL's renderer, as a yardstick
 * for frame times. Bitmaps are loaded apart from the window, so one loaded pair can serve several
 * windows in turn. Construction uploads them as textures, which every later frame reuses, so a
 * frame costs only clearing, copying and presenting.
 */
#include "floor.h"

#include <stdexcept>

#include "plain_sdl.h"

namespace mirelune {
namespace {

// The layout is drawn for a window of this size and scaled to the real one.
constexpr Vec2 Layout{540, 960};

}  // namespace

std::optional<Floor::Pictures> Floor::Load(const std::string& content) {
  std::optional<Bitmap> picture = LoadPicture(content + "/Pictures/Pic_101.jpg");
  std::optional<Bitmap> sprite = LoadPicture(content + "/Play/star.png");
  if (!picture || !sprite) return std::nullopt;
  return Pictures{std::move(*picture), std::move(*sprite)};
}

Floor::Floor(Vec2 windowSize, bool shown, const Pictures& pictures) : size(windowSize) {
  StartPlainVideo();
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the hints and SDL_Init
  window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN));
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): needs the window made above
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // One check serves both calls, since a renderer cannot be made from a null window.
  if (!window || !renderer) throw std::runtime_error(SDL_GetError());
  // The picture overwrites what lies under it, while the sprite is blended by its alpha.
  picture = Upload(renderer, pictures.picture, SDL_BLENDMODE_NONE);
  sprite = Upload(renderer, pictures.sprite, SDL_BLENDMODE_BLEND);
}

Floor::~Floor() {
  // Textures belong to the renderer and the renderer to the window, so they go in that order.
  SDL_DestroyTexture(picture);
  SDL_DestroyTexture(sprite);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  // SDL counts the starts of a subsystem, so this gives back one and leaves video up for other
  // holders in the process.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Floor::Draw() {
  // Width alone sets the zoom. A window 1080 wide gives 2, so the first picture's box of 10, 100,
  // 520, 355 becomes 20, 200, 1040, 710.
  const float zoom = size.x / Layout.x;
  const auto box = [zoom](float x, float y, float w, float h) {
    return SDL_FRect{x * zoom, y * zoom, w * zoom, h * zoom};
  };
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (float top : {100.f, 465.f}) {
    const SDL_FRect where = box(10, top, 520, 355);
    SDL_RenderCopyF(renderer, picture, nullptr, &where);
  }
  for (int i = 0; i < 100; ++i) {
    // Ten to a row: sprite 37 is in row 3, column 7, at 376, 355. The last one ends at 530, 913,
    // inside the layout.
    const int row = i / 10, column = i % 10;
    const SDL_FRect where = box(5.f + 53.f * column, 100.f + 85.f * row, 48, 48);
    SDL_RenderCopyF(renderer, sprite, nullptr, &where);
  }
  SDL_RenderPresent(renderer);
  FinishDrawing();
}

bool Floor::Closed() {
  bool closed = false;
  // Empties the whole queue even after a quit event, dropping all other events.
  for (SDL_Event event; SDL_PollEvent(&event);) closed = closed || event.type == SDL_QUIT;
  return closed;
}

}  // namespace mirelune
