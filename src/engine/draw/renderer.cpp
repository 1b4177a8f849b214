#include "engine/draw/renderer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/log.h"
#include "engine/draw/shared_memory_present.h"

namespace mirelune {

struct Upload {
  std::shared_ptr<void> device;  // The renderer must outlive its textures.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  bool opaque = false;
  int width = 0;
  int height = 0;
  // Whether each cell of the picture, CellTexels on a side from its top left, holds a pixel that
  // is not wholly clear; empty when every pixel is opaque.
  std::vector<std::uint8_t> inked;
  int cellsWide = 0;
  int cellsHigh = 0;
};

namespace {

using TexturePointer = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode Over() { return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

// NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to zero and above
Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

// Whether every pixel of `size` bytes is opaque. Two pixels are read at a time and their alphas
// kept together, since the largest pictures, the opaque ones, are read whole.
bool IsOpaque(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::uint64_t BothAlphas = 0xff000000ff000000;
  constexpr std::size_t Chunk = 4096;
  std::size_t at = 0;
  while (at + sizeof(std::uint64_t) <= size) {
    std::uint64_t alphas = BothAlphas;
    for (const std::size_t end = std::min(size, at + Chunk); at + sizeof alphas <= end;
         at += sizeof alphas) {
      std::uint64_t two = 0;
      std::memcpy(&two, bytes + at, sizeof two);
      alphas &= two;
    }
    if ((alphas & BothAlphas) != BothAlphas) return false;
  }
  for (; at < size; at += Bitmap::Channels) {
    if (bytes[at + 3] != 255) return false;
  }
  return true;
}

// The picture's pixels with their colours multiplied by their alpha, and in grey when asked, into
// `to`. An opaque pixel keeps its colours, which the rounding gives back unchanged; one loop for
// every pixel lets the compiler take many at a time.
template <bool Grey>
void Premultiply(const Uint8* from, Uint8* to, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; i += Bitmap::Channels) {
    const unsigned alpha = from[i + 3];
    unsigned red = from[i], green = from[i + 1], blue = from[i + 2];
    if constexpr (Grey) red = green = blue = (77 * red + 150 * green + 29 * blue) >> 8;
    to[i] = static_cast<Uint8>((red * alpha + 127) / 255);
    to[i + 1] = static_cast<Uint8>((green * alpha + 127) / 255);
    to[i + 2] = static_cast<Uint8>((blue * alpha + 127) / 255);
    to[i + 3] = static_cast<Uint8>(alpha);
  }
}

// Sends the rows from `top` to `bottom` of the picture to the texture, with the alpha
// premultiplied, so that edges filter without a dark fringe; opaque rows in their own colours go
// up as they are. Gives whether those rows are opaque.
bool SendRows(SDL_Texture* texture, const Bitmap& given, bool grey, int top, int bottom) {
  const std::size_t row = std::size_t{Bitmap::Channels} * given.width;
  const Uint8* from = given.pixels.data() + row * top;
  const std::size_t bytes = row * (bottom - top);
  const bool opaque = IsOpaque(from, bytes);
  std::unique_ptr<Uint8[]> changed;
  if (grey || !opaque) {
    changed.reset(new Uint8[bytes]);
    (grey ? Premultiply<true> : Premultiply<false>)(from, changed.get(), bytes);
  }
  const SDL_Rect rows{0, top, given.width, bottom - top};
  SDL_UpdateTexture(texture, &rows, changed ? changed.get() : from, static_cast<int>(row));
  return opaque;
}

constexpr int CellTexels = 16;

// Marks the cells that hold rows `top` to `bottom` of the picture, inked or clear, as they are now.
void MarkInk(Upload& upload, const Bitmap& given, int top, int bottom) {
  if (upload.opaque) {
    upload.inked.clear();
    return;
  }
  if (upload.inked.empty()) {
    upload.cellsWide = (given.width + CellTexels - 1) / CellTexels;
    upload.cellsHigh = (given.height + CellTexels - 1) / CellTexels;
    upload.inked.assign(std::size_t{1} * upload.cellsWide * upload.cellsHigh, 0);
    top = 0, bottom = given.height;
  }
  const int first = top / CellTexels, last = (bottom + CellTexels - 1) / CellTexels;
  std::fill(upload.inked.begin() + std::ptrdiff_t{first} * upload.cellsWide,
            upload.inked.begin() + std::ptrdiff_t{last} * upload.cellsWide, 0);
  for (int y = first * CellTexels; y < std::min(given.height, last * CellTexels); ++y) {
    const Uint8* row = given.pixels.data() + std::size_t{Bitmap::Channels} * given.width * y;
    std::uint8_t* cells =
        upload.inked.data() + std::size_t{1} * (y / CellTexels) * upload.cellsWide;
    for (int x = 0; x < given.width; ++x) cells[x / CellTexels] |= row[x * Bitmap::Channels + 3];
  }
}

void Fill(Upload& upload, SDL_Renderer* renderer, const Bitmap& given, bool grey) {
  upload.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         given.width, given.height));
  upload.width = given.width;
  upload.height = given.height;
  upload.opaque = SendRows(upload.texture.get(), given, grey, 0, given.height);
  MarkInk(upload, given, 0, given.height);
}

// Sends the rows of the picture that changed since it was last sent.
void Refill(Upload& upload, const Bitmap& given, bool grey, int top, int bottom) {
  top = std::clamp(top, 0, given.height);
  bottom = std::clamp(bottom, top, given.height);
  if (top == bottom) return;
  const bool opaque = SendRows(upload.texture.get(), given, grey, top, bottom);
  upload.opaque = upload.opaque && opaque;
  MarkInk(upload, given, top, bottom);
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  return a.has_value() == b.has_value() &&
         (!a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h));
}

// Whether `count` vertices from each place are the same, bit for bit; a vertex has no padding.
bool SameVertices(const SDL_Vertex* a, const SDL_Vertex* b, std::size_t count) {
  static_assert(sizeof(SDL_Vertex) == 5 * sizeof(float));
  return count == 0 || std::memcmp(a, b, count * sizeof(SDL_Vertex)) == 0;
}

// One step of drawing, kept until the frame is finished: a batch of triangles, or the start or the
// end of a layer.
struct Command {
  enum class Kind { Batch, PushLayer, PopLayer };

  Kind kind = Kind::Batch;
  std::shared_ptr<Upload> upload;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::optional<SDL_Rect> clip;
  std::vector<SDL_Vertex> vertices;
  // The window's pixels that a batch may touch, from its vertices and its clip.
  SDL_Rect box{};

  bool operator==(const Command& other) const {
    return kind == other.kind && upload == other.upload && blend == other.blend &&
           SameClip(clip, other.clip) && vertices.size() == other.vertices.size() &&
           SameVertices(vertices.data(), other.vertices.data(), vertices.size());
  }
};

using Commands = std::vector<Command>;

// The commands from the start that both lists share, cut back to where no layer is open.
std::size_t SharedStart(const Commands& a, const Commands& b) {
  std::size_t shared = 0;
  int depth = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()) && a[i] == b[i]; ++i) {
    depth += a[i].kind == Command::Kind::PushLayer  ? 1
             : a[i].kind == Command::Kind::PopLayer ? -1
                                                    : 0;
    if (depth == 0) shared = i + 1;
  }
  return shared;
}

// The whole pixels about a batch's vertices, within its clip.
SDL_Rect Box(const std::vector<SDL_Vertex>& vertices, const std::optional<SDL_Rect>& clip) {
  const auto [left, right] =
      std::ranges::minmax(vertices, {}, [](const SDL_Vertex& vertex) { return vertex.position.x; });
  const auto [top, bottom] =
      std::ranges::minmax(vertices, {}, [](const SDL_Vertex& vertex) { return vertex.position.y; });
  // A pixel is drawn when its middle lies inside; one more on each side leaves room for rounding.
  const int x = static_cast<int>(std::floor(left.position.x)) - 1;
  const int y = static_cast<int>(std::floor(top.position.y)) - 1;
  SDL_Rect box{x, y, static_cast<int>(std::ceil(right.position.x)) + 1 - x,
               static_cast<int>(std::ceil(bottom.position.y)) + 1 - y};
  if (clip && !SDL_IntersectRect(&box, &*clip, &box)) return {};
  return box;
}

using Areas = std::vector<SDL_Rect>;

// At most this many rectangles are drawn again on their own; more are joined. A rim along the
// window's four edges takes four, and what moves within it (a ring, a button's glow, a clock) the
// rest: with fewer, a strip is joined with a spot in the middle into most of the window.
constexpr std::size_t MostAreas = 8;

long Area(const SDL_Rect& rect) { return long{rect.w} * rect.h; }

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect joined;
  SDL_UnionRect(&a, &b, &joined);
  return joined;
}

// Adds a rectangle to a few that hold it. One that overlaps another is joined with it when their
// join is no larger than the two apart, so that strips along the window's edges, which meet at its
// corners, stay strips; past MostAreas, the two whose join adds the least are joined. Where two
// stay apart, what they share is drawn twice, the same each time.
void Take(Areas& areas, SDL_Rect rect) {
  if (SDL_RectEmpty(&rect)) return;
  for (std::size_t i = 0; i < areas.size();) {
    const SDL_Rect joined = Joined(areas[i], rect);
    if (SDL_HasIntersection(&areas[i], &rect) && Area(joined) <= Area(areas[i]) + Area(rect)) {
      rect = joined;
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  areas.push_back(rect);
  if (areas.size() <= MostAreas) return;
  std::size_t first = 0, second = 1;
  long least = 0;
  bool found = false;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t k = i + 1; k < areas.size(); ++k) {
      const long added = Area(Joined(areas[i], areas[k])) - Area(areas[i]) - Area(areas[k]);
      if (!found || added < least) least = added, first = i, second = k, found = true;
    }
  }
  const SDL_Rect joined = Joined(areas[first], areas[second]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
  Take(areas, joined);
}

// The whole pixels about a box of the window, with one more on each side for rounding, within the
// clip.
SDL_Rect Pixels(float left, float top, float right, float bottom,
                const std::optional<SDL_Rect>& clip) {
  const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
  SDL_Rect box{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
               static_cast<int>(std::ceil(bottom)) + 1 - y};
  if (clip && !SDL_IntersectRect(&box, &*clip, &box)) return {};
  return box;
}

// Adds where a triangle of a batch may change the window's pixels: its box, or within it, only
// about the cells of its picture that hold anything but clear pixels, which drawn over the window
// leave it as it was. A pixel's colour is filtered from the texels about its place, so each cell
// reaches a texel further.
void TakeTriangle(Areas& areas, const Command& batch, std::size_t first) {
  const SDL_Vertex* corner = batch.vertices.data() + first;
  float left = corner[0].position.x, right = left, top = corner[0].position.y, bottom = top;
  for (int i = 1; i < 3; ++i) {
    left = std::min(left, corner[i].position.x), right = std::max(right, corner[i].position.x);
    top = std::min(top, corner[i].position.y), bottom = std::max(bottom, corner[i].position.y);
  }
  const Upload* upload = batch.upload.get();
  if (!upload || upload->inked.empty() || batch.blend == SDL_BLENDMODE_NONE) {
    return Take(areas, Pixels(left, top, right, bottom, batch.clip));
  }
  // The texels of each corner, and the map from texels to the window's pixels.
  const auto texel = [&](int i) {
    return Vec2(corner[i].tex_coord.x * static_cast<float>(upload->width),
                corner[i].tex_coord.y * static_cast<float>(upload->height));
  };
  const Vec2 t0 = texel(0), du = texel(1) - t0, dv = texel(2) - t0;
  const float det = du.x * dv.y - du.y * dv.x;
  if (std::abs(det) < 1e-6f) return Take(areas, Pixels(left, top, right, bottom, batch.clip));
  const Vec2 p0(corner[0].position.x, corner[0].position.y);
  const Vec2 dp1 = Vec2(corner[1].position.x, corner[1].position.y) - p0;
  const Vec2 dp2 = Vec2(corner[2].position.x, corner[2].position.y) - p0;
  const auto toWindow = [&](Vec2 t) {
    const Vec2 d = t - t0;
    const float a = (d.x * dv.y - d.y * dv.x) / det, b = (du.x * d.y - du.y * d.x) / det;
    return p0 + dp1 * a + dp2 * b;
  };

  const auto cell = [](float texels, int cells) {
    return std::clamp(static_cast<int>(std::floor(texels / CellTexels)), 0, cells - 1);
  };
  const Vec2 t1 = texel(1), t2 = texel(2);
  const Vec2 low(std::min({t0.x, t1.x, t2.x}) - 1, std::min({t0.y, t1.y, t2.y}) - 1);
  const Vec2 high(std::max({t0.x, t1.x, t2.x}) + 1, std::max({t0.y, t1.y, t2.y}) + 1);
  const int x0 = cell(low.x, upload->cellsWide), x1 = cell(high.x, upload->cellsWide);
  const int y0 = cell(low.y, upload->cellsHigh), y1 = cell(high.y, upload->cellsHigh);
  // Each run of inked cells along a row of them, as a box, which Take joins with its neighbours
  // above and below; a rim about a clear middle stays four strips.
  for (int y = y0; y <= y1; ++y) {
    const std::uint8_t* row = upload->inked.data() + std::size_t{1} * y * upload->cellsWide;
    for (int x = x0; x <= x1; ++x) {
      if (!row[x]) continue;
      const int from = x;
      while (x < x1 && row[x + 1]) ++x;
      const Vec2 near = Vec2(from, y) * CellTexels - Vec2(1, 1);
      const Vec2 far = Vec2(x + 1, y + 1) * CellTexels + Vec2(1, 1);
      float boxLeft = right, boxRight = left, boxTop = bottom, boxBottom = top;
      for (const Vec2 t : {near, far, Vec2(near.x, far.y), Vec2(far.x, near.y)}) {
        const Vec2 at = toWindow(t);
        boxLeft = std::min(boxLeft, at.x), boxRight = std::max(boxRight, at.x);
        boxTop = std::min(boxTop, at.y), boxBottom = std::max(boxBottom, at.y);
      }
      Take(areas, Pixels(std::max(left, boxLeft), std::max(top, boxTop), std::min(right, boxRight),
                         std::min(bottom, boxBottom), batch.clip));
    }
  }
}

// Adds where a batch may change the window.
void TakeBatch(Areas& areas, const Command& batch) {
  for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) TakeTriangle(areas, batch, i);
}

// Adds where a batch that stands in place of another may change the window: where the triangles
// of either lie that differ between them, or all of both.
void TakeChange(Areas& areas, const Command& now, const Command& before) {
  if (now.upload != before.upload || now.blend != before.blend ||
      !SameClip(now.clip, before.clip) || now.vertices.size() != before.vertices.size()) {
    TakeBatch(areas, now);
    TakeBatch(areas, before);
    return;
  }
  for (std::size_t i = 0; i + 2 < now.vertices.size(); i += 3) {
    if (!SameVertices(now.vertices.data() + i, before.vertices.data() + i, 3)) {
      TakeTriangle(areas, now, i);
      TakeTriangle(areas, before, i);
    }
  }
}

// Where two frames may differ: no rectangle when they draw the same, none at all when that cannot
// be told from their batches. A batch touches nothing outside its triangles, and nothing where its
// picture is clear. Between the same commands at their start and at their end, the frames may
// hold as many commands, which differ only in batches, or else only batches: a layer's start or
// end lets what follows land elsewhere.
std::optional<Areas> Changed(const Commands& now, const Commands& before) {
  const std::size_t shorter = std::min(now.size(), before.size());
  std::size_t start = 0;
  while (start < shorter && now[start] == before[start]) ++start;
  std::size_t end = 0;
  while (end < shorter - start && now[now.size() - 1 - end] == before[before.size() - 1 - end]) {
    ++end;
  }
  Areas changed;
  const auto batch = [](const Command& command) { return command.kind == Command::Kind::Batch; };
  if (now.size() == before.size()) {
    for (std::size_t i = start; i < now.size() - end; ++i) {
      if (now[i] == before[i]) continue;
      if (!batch(now[i]) || !batch(before[i])) return std::nullopt;
      TakeChange(changed, now[i], before[i]);
    }
    return changed;
  }
  for (const Commands* frame : {&now, &before}) {
    for (std::size_t i = start; i < frame->size() - end; ++i) {
      if (!batch((*frame)[i])) return std::nullopt;
      TakeBatch(changed, (*frame)[i]);
    }
  }
  return changed;
}

// How far a vertex may stand from where the screen shows it, in the window's pixels and in its
// texture's, for a frame to look as the one shown; a colour may differ by one step of 255.
constexpr float UnseenShift = 0.25f;

// Whether `now` would look as `shown` does: the same commands, each vertex within UnseenShift of
// its place, its texel and its colour.
bool LooksTheSame(const Commands& now, const Commands& shown) {
  if (now.size() != shown.size()) return false;
  const auto near = [](float a, float b, float scale) {
    return std::abs(a - b) * scale <= UnseenShift;
  };
  const auto step = [](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}) <= 1; };
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Command& a = now[i];
    const Command& b = shown[i];
    if (a.kind != b.kind || a.upload != b.upload || a.blend != b.blend ||
        !SameClip(a.clip, b.clip) || a.vertices.size() != b.vertices.size()) {
      return false;
    }
    const float width = a.upload ? static_cast<float>(a.upload->width) : 0;
    const float height = a.upload ? static_cast<float>(a.upload->height) : 0;
    for (std::size_t k = 0; k < a.vertices.size(); ++k) {
      const SDL_Vertex& p = a.vertices[k];
      const SDL_Vertex& q = b.vertices[k];
      if (!near(p.position.x, q.position.x, 1) || !near(p.position.y, q.position.y, 1) ||
          !near(p.tex_coord.x, q.tex_coord.x, width) ||
          !near(p.tex_coord.y, q.tex_coord.y, height) || !step(p.color.r, q.color.r) ||
          !step(p.color.g, q.color.g) || !step(p.color.b, q.color.b) ||
          !step(p.color.a, q.color.a)) {
        return false;
      }
    }
  }
  return true;
}

// Asks EGL to keep the window's picture through a present, so that the next frame can redraw
// only what changed. False where it will not, and where the window is not drawn through EGL.
bool KeepPictureOnPresent() {
  using Display = void*;
  using Surface = void*;
  constexpr int Draw = 0x3059, SwapBehavior = 0x3093, BufferPreserved = 0x3094;
  void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!egl) return false;
  const auto currentDisplay = reinterpret_cast<Display (*)()>(dlsym(egl, "eglGetCurrentDisplay"));
  const auto currentSurface =
      reinterpret_cast<Surface (*)(int)>(dlsym(egl, "eglGetCurrentSurface"));
  const auto setAttribute =
      reinterpret_cast<unsigned (*)(Display, Surface, int, int)>(dlsym(egl, "eglSurfaceAttrib"));
  const auto query =
      reinterpret_cast<unsigned (*)(Display, Surface, int, int*)>(dlsym(egl, "eglQuerySurface"));
  bool kept = false;
  if (currentDisplay && currentSurface && setAttribute && query) {
    Display display = currentDisplay();
    Surface surface = currentSurface(Draw);
    int behavior = 0;
    kept = display && surface && setAttribute(display, surface, SwapBehavior, BufferPreserved) &&
           query(display, surface, SwapBehavior, &behavior) && behavior == BufferPreserved;
  }
  dlclose(egl);
  return kept;
}

// The corner of `box` that a triangle leaves out, or none when its points are not three of its
// corners. Corners are numbered 0 to 3, and a corner's opposite is its number xor 3.
std::optional<int> CornerLeftOut(const SDL_Vertex* triangle, const SDL_FRect& box) {
  int corners = 0;
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint at = triangle[i].position;
    const bool left = at.x == box.x, top = at.y == box.y;
    if ((!left && at.x != box.x + box.w) || (!top && at.y != box.y + box.h)) return std::nullopt;
    corners |= 1 << (left + 2 * top);
  }
  for (int corner = 0; corner < 4; ++corner) {
    if (corners == (0xf & ~(1 << corner))) return corner;
  }
  return std::nullopt;
}

// Whether the command draws one opaque rectangle over all of `area`, so that nothing drawn before
// it shows there.
bool Covers(const Command& command, const SDL_FRect& area) {
  if (command.kind != Command::Kind::Batch || command.blend != SDL_BLENDMODE_NONE ||
      command.vertices.size() != 6) {
    return false;
  }
  const auto holds = [&](const SDL_FRect& box) {
    return box.x <= area.x && box.y <= area.y && box.x + box.w >= area.x + area.w &&
           box.y + box.h >= area.y + area.h;
  };
  if (command.clip &&
      !holds(SDL_FRect{static_cast<float>(command.clip->x), static_cast<float>(command.clip->y),
                       static_cast<float>(command.clip->w), static_cast<float>(command.clip->h)})) {
    return false;
  }
  const auto [left, right] = std::ranges::minmax(
      command.vertices, {}, [](const SDL_Vertex& vertex) { return vertex.position.x; });
  const auto [top, bottom] = std::ranges::minmax(
      command.vertices, {}, [](const SDL_Vertex& vertex) { return vertex.position.y; });
  const SDL_FRect box{left.position.x, top.position.y, right.position.x - left.position.x,
                      bottom.position.y - top.position.y};
  if (!holds(box)) return false;
  // Two halves of the box, cut along the same diagonal.
  const std::optional<int> first = CornerLeftOut(command.vertices.data(), box);
  const std::optional<int> second = CornerLeftOut(command.vertices.data() + 3, box);
  return first && second && *first == (*second ^ 3);
}

// The last command outside any layer that covers `area`: what comes before it is hidden there.
std::optional<std::size_t> LastCovering(std::span<const Command> run, const SDL_Rect& area) {
  const SDL_FRect within{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.w), static_cast<float>(area.h)};
  std::optional<std::size_t> last;
  int depth = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    depth += run[i].kind == Command::Kind::PushLayer  ? 1
             : run[i].kind == Command::Kind::PopLayer ? -1
                                                      : 0;
    if (depth == 0 && Covers(run[i], within)) last = i;
  }
  return last;
}

}  // namespace

struct Renderer::Device {
  ~Device() {
    cache.reset();
    SDL_DestroyRenderer(sdl);
  }

  // Ends the batch that is being gathered, and lists it.
  void Flush() {
    if (!vertices.empty()) {
      Command& batch = commands.emplace_back();
      batch.upload = std::move(upload);
      batch.blend = blend;
      batch.clip = clip;
      batch.vertices = std::move(vertices);
      batch.box = Box(batch.vertices, clip);
    }
    vertices.clear();
    upload = nullptr;
  }

  void SetClip(std::optional<SDL_Rect> rect) {
    Flush();
    clip = rect;
  }

  void PushLayer() {
    Flush();
    commands.push_back({.kind = Command::Kind::PushLayer});
  }

  void PopLayer(SDL_BlendMode mode) {
    Flush();
    commands.push_back({.kind = Command::Kind::PopLayer, .blend = mode});
  }

  void Clear(Uint8 alpha) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, alpha);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderClear(sdl);
  }

  // Sets the clip after a change of target. SDL keeps the clip's place, flipped for the target it
  // was set on, until the clip itself changes: it is turned off first.
  void ClipAfresh(const std::optional<SDL_Rect>& rect) {
    SDL_RenderSetClipRect(sdl, nullptr);
    if (rect) SDL_RenderSetClipRect(sdl, &*rect);
  }

  // Draws the commands into the target that is set, whose size is `size`; within `limit` alone
  // when one is given.
  void Run(std::span<const Command> run, SDL_Texture* into, Vec2 size,
           const std::optional<SDL_Rect>& limit = std::nullopt) {
    std::vector<TexturePointer> layers;
    std::optional<SDL_Rect> drawnClip = limit;
    ClipAfresh(limit);
    for (const Command& command : run) {
      switch (command.kind) {
        case Command::Kind::Batch: {
          std::optional<SDL_Rect> clip = command.clip;
          if (limit) {
            SDL_Rect within{};
            if (!SDL_IntersectRect(&command.box, &*limit, &within)) break;
            if (clip) SDL_IntersectRect(&*clip, &*limit, &*clip);
            clip = clip.value_or(*limit);
          }
          if (!SameClip(clip, drawnClip)) {
            drawnClip = clip;
            SDL_RenderSetClipRect(sdl, drawnClip ? &*drawnClip : nullptr);
          }
          SDL_Texture* texture = command.upload ? command.upload->texture.get() : nullptr;
          SDL_SetRenderDrawBlendMode(sdl, command.blend);
          if (texture) SDL_SetTextureBlendMode(texture, command.blend);
          SDL_RenderGeometry(sdl, texture, command.vertices.data(),
                             static_cast<int>(command.vertices.size()), nullptr, 0);
          break;
        }
        case Command::Kind::PushLayer:
          layers.emplace_back(
              SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(size.x), static_cast<int>(size.y)),
              SDL_DestroyTexture);
          SDL_SetRenderTarget(sdl, layers.back().get());
          Clear(0);
          drawnClip = limit;
          ClipAfresh(limit);
          break;
        case Command::Kind::PopLayer: {
          TexturePointer layer = std::move(layers.back());
          layers.pop_back();
          SDL_SetRenderTarget(sdl, layers.empty() ? into : layers.back().get());
          ClipAfresh(limit);
          drawnClip = limit;
          SDL_SetTextureBlendMode(layer.get(), command.blend);
          SDL_RenderCopy(sdl, layer.get(), nullptr, nullptr);
          break;
        }
      }
    }
  }

  // Draws the frame into the window; gives whether the window is to be presented. What lies under
  // an opaque layer over the whole window is left out. The start of the frame that has stayed as
  // it was since the last frame is kept as a picture once drawn, which later frames copy for as
  // long as they start the same way. Where the window still holds the last frame, only the part
  // that changed is drawn again, and a frame that changed nothing is not drawn at all.
  bool RunFrame(bool presenting) {
    Flush();
    Commands frame = std::exchange(commands, {});
    if (const std::optional<std::size_t> hidden = LastCovering(
            frame,
            SDL_Rect{0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)})) {
      frame.erase(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(*hidden));
    }

    const std::optional<Areas> changed =
        drawnSize == targetSize ? Changed(frame, lastFrame) : std::nullopt;
    if (changed && changed->empty() && (holdsLast || (presenting && shown))) {
      lastFrame = std::move(frame);
      lastGathered = lastFrame;
      return presenting && !shown;
    }
    // While something moves, a frame that would look as the one on the screen is not drawn. The
    // next frame is measured against the one on the screen still, so that a change that grows is
    // shown once it could be seen, and a frame that stays as the last one is drawn as it is: what
    // comes to rest is shown exactly.
    const bool moving = frame != lastGathered;
    lastGathered = frame;
    if (presenting && moving && changed && (holdsLast || shown) && LooksTheSame(frame, lastFrame)) {
      return !shown;
    }

    const std::size_t shared = SharedStart(frame, lastFrame);
    const bool keepsCache = !cached.empty() && cacheSize == targetSize &&
                            frame.size() >= cached.size() &&
                            std::equal(cached.begin(), cached.end(), frame.begin());
    // A longer start is taken up only once it has held for two frames running.
    const std::size_t steady = std::min(shared, lastShared);
    std::size_t start = 0;
    if (!keepsCache || steady > cached.size()) {
      start = keepsCache ? steady : shared;
      if (start > 0 && !WorthKeeping(std::span(frame).first(start))) start = 0;
      cached.clear();
    }

    // A start to be kept is read back from the whole window, which must then be drawn whole.
    // Otherwise the frame is drawn in part when that fills fewer pixels than drawing it whole.
    const std::span<const Command> rest = std::span(frame).subspan(cached.size());
    std::vector<std::optional<std::size_t>> hidden;
    bool inPart = changed && holdsLast && (start == 0 || !cached.empty());
    if (inPart) {
      long inParts = 0;
      for (const SDL_Rect& area : *changed) {
        // In each part, what lies under an opaque rectangle over all of it is left out.
        hidden.push_back(LastCovering(rest, area));
        inParts += Filled(rest.subspan(hidden.back().value_or(0)), area);
        if (!hidden.back()) inParts += Area(Within(area));
      }
      inPart = inParts < Area(Window()) + Filled(rest, Window());
    }

    SDL_SetRenderTarget(sdl, nullptr);
    if (inPart) {
      unshown.insert(unshown.end(), changed->begin(), changed->end());
      for (std::size_t i = 0; i < changed->size(); ++i) {
        const SDL_Rect& area = (*changed)[i];
        ClipAfresh(area);
        if (!hidden[i]) {
          // The kept start, copied opaquely over the whole window, leaves nothing to fill.
          if (cached.empty()) {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderFillRect(sdl, &area);
          }
          DrawStart();
        }
        Run(rest.subspan(hidden[i].value_or(0)), nullptr, targetSize, area);
      }
    } else if (!cached.empty()) {
      unshownWhole = true;
      // So too over the whole window: nothing is cleared under the kept start.
      ClipAfresh(std::nullopt);
      DrawStart();
      Run(rest, nullptr, targetSize);
    } else {
      unshownWhole = true;
      Clear(255);
      std::span<const Command> whole = frame;
      if (start > 0) {
        // The start is drawn into the window and read back from it, so that the copy matches what
        // the window shows to the pixel.
        Run(whole.first(start), nullptr, targetSize);
        whole = whole.subspan(start);
        if (KeepWindow()) {
          cached.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(start));
        }
      }
      Run(whole, nullptr, targetSize);
    }
    lastShared = shared;
    lastFrame = std::move(frame);
    drawnSize = targetSize;
    holdsLast = true;
    shown = false;
    return presenting;
  }

  // Shows what was drawn since the last frame shown; gives whether the window still holds it to
  // be drawn over. A frame drawn in part is shown in part where the window's pixels can be shared
  // with its display; one drawn whole is presented as OpenGL presents it, which also lets the
  // driver learn of a window's new size. A present at a new size gives the window a new picture,
  // which holds nothing of the frame: the next one is drawn whole again.
  bool Show() {
    const bool inPart = sharedPresent && !unshownWhole;
    const bool sent = inPart && sharedPresent->Show(unshown);
    if (inPart && !sent) {
      Log("Presenting through OpenGL: the window's pixels could not be shared with its display");
      sharedPresent.reset();
    }
    unshown.clear();
    unshownWhole = false;
    if (sent) return true;
    SDL_RenderPresent(sdl);
    const Vec2 before = std::exchange(presentedSize, targetSize);
    return presentKeepsPicture && (before == targetSize || before == Vec2());
  }

  SDL_Rect Window() const {
    return SDL_Rect{0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)};
  }

  SDL_Rect Within(const SDL_Rect& area) const {
    const SDL_Rect window = Window();
    SDL_Rect within{};
    SDL_IntersectRect(&area, &window, &within);
    return within;
  }

  // About how many pixels drawing the commands within an area of the window fills: each batch's
  // box there, and for a layer, its picture cleared whole and then copied within the area.
  long Filled(std::span<const Command> run, const SDL_Rect& area) const {
    const SDL_Rect within = Within(area);
    long filled = 0;
    for (const Command& command : run) {
      SDL_Rect box{};
      switch (command.kind) {
        case Command::Kind::Batch:
          if (SDL_IntersectRect(&command.box, &within, &box)) filled += Area(box);
          break;
        case Command::Kind::PushLayer:
          filled += Area(Window());
          break;
        case Command::Kind::PopLayer:
          filled += Area(within);
          break;
      }
    }
    return filled;
  }

  // Copies the kept start into the window, within the clip that is set.
  void DrawStart() {
    if (cached.empty()) return;
    SDL_SetTextureBlendMode(cache.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, cache.get(), nullptr, nullptr);
  }

  // Copies what the window shows now into the kept picture.
  bool KeepWindow() {
    const int width = static_cast<int>(targetSize.x), height = static_cast<int>(targetSize.y);
    if (!cache || cacheSize != targetSize) {
      cache.reset(
          SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
      cacheSize = targetSize;
      if (!cache) return false;
      SDL_SetTextureScaleMode(cache.get(), SDL_ScaleModeNearest);
    }
    std::vector<Uint8> pixels(std::size_t{4} * width * height);
    return SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) ==
               0 &&
           SDL_UpdateTexture(cache.get(), nullptr, pixels.data(), width * 4) == 0;
  }

  // A start is kept when drawing it fills at least the window once, which is what copying it
  // costs.
  bool WorthKeeping(std::span<const Command> start) const {
    double area = 0;
    for (const Command& command : start) {
      for (std::size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
        const auto at = [&](std::size_t k) {
          const SDL_FPoint p = command.vertices[i + k].position;
          return Vec2(std::clamp(p.x, 0.f, targetSize.x), std::clamp(p.y, 0.f, targetSize.y));
        };
        const Vec2 a = at(0), b = at(1), c = at(2);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      }
    }
    return area >= targetSize.x * targetSize.y;
  }

  SDL_Renderer* sdl = nullptr;
  Vec2 targetSize;
  // What is being drawn: the batch being gathered, and the commands before it.
  Commands commands;
  std::optional<SDL_Rect> clip;
  Rect clipRect;  // The clip as it was asked for, in screen pixels.
  std::vector<SDL_Vertex> vertices;
  std::shared_ptr<Upload> upload;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  bool framePending = false;
  // Whether a present leaves the window's picture in place to be drawn over.
  bool presentKeepsPicture = false;
  // Where frames drawn in part are shown in part; and what has been drawn since a frame was shown,
  // all of the window or these areas of it.
  std::unique_ptr<SharedMemoryPresent> sharedPresent;
  Areas unshown;
  bool unshownWhole = false;
  // The window's size at the last present, none before the first.
  Vec2 presentedSize;
  // The window's last frame; whether the window holds it to be drawn over, and whether it is
  // what the screen shows.
  Commands lastFrame;
  // The frame gathered last, drawn or not.
  Commands lastGathered;
  Vec2 drawnSize;
  bool holdsLast = false;
  bool shown = false;
  // The start of the last frame that is kept drawn.
  std::size_t lastShared = 0;
  Commands cached;
  TexturePointer cache{nullptr, SDL_DestroyTexture};
  Vec2 cacheSize;
};

Renderer::Renderer(SDL_Window* window, Vec2 screenPixels, bool offscreen)
    : screenPixels(screenPixels), device(std::make_shared<Device>()) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  device->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!device->sdl) throw std::runtime_error(std::string("There is no OpenGL: ") + SDL_GetError());
  // Off screen, a present leaves the picture as it is.
  device->presentKeepsPicture = offscreen || KeepPictureOnPresent();
  if (!offscreen && device->presentKeepsPicture) {
    device->sharedPresent = SharedMemoryPresent::For(window, device->sdl);
  }
  BeginFrame();
}

Renderer::~Renderer() {
  // Before the window goes with its display.
  device->sharedPresent.reset();
  // The kept commands hold textures, which hold the device.
  device->Flush();
  device->commands.clear();
  device->lastFrame.clear();
  device->lastGathered.clear();
  device->cached.clear();
  device->cache.reset();
}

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
  device->Flush();
  device->commands.clear();
  device->clip.reset();
  device->clipRect = {};
  device->framePending = true;
}

bool Renderer::FinishFrame(bool presenting) {
  if (!std::exchange(device->framePending, false)) return false;
  return device->RunFrame(presenting);
}

bool Renderer::Present() {
  if (!FinishFrame(true)) return false;
  device->holdsLast = device->Show();
  device->shown = true;
  return true;
}

void Renderer::Invalidate() { device->holdsLast = device->shown = false; }

Bitmap Renderer::ReadBack() {
  FinishFrame(false);
  Bitmap bitmap{static_cast<int>(WindowPixels().x), static_cast<int>(WindowPixels().y)};
  bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
  SDL_RenderReadPixels(device->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * 4);
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
  return bitmap;
}

void Renderer::SetClip(const Rect& screenRect) {
  if (screenRect == device->clipRect) return;
  device->clipRect = screenRect;
  const Rect box = toWindow.Bounds(screenRect);
  const auto whole = [](float x) { return static_cast<int>(std::lround(x)); };
  device->SetClip(SDL_Rect{whole(box.min.x), whole(box.min.y), whole(box.max.x) - whole(box.min.x),
                           whole(box.max.y) - whole(box.min.y)});
}

void Renderer::DrawFan(Texture* texture, std::span<const Vertex> fan, Color color, bool grey) {
  std::shared_ptr<Upload> upload = texture ? texture->uploads[grey] : nullptr;
  if (texture && !upload) {
    upload = texture->uploads[grey] = std::make_shared<Upload>(Upload{.device = device});
    texture->changedRows[grey].reset();
    Fill(*upload, device->sdl, texture->Pixels(), grey);
  } else if (upload && texture->changedRows[grey]) {
    const Texture::Rows rows = *std::exchange(texture->changedRows[grey], std::nullopt);
    Refill(*upload, texture->Pixels(), grey, rows.top, rows.bottom);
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
  const TexturePointer target(SDL_CreateTexture(device->sdl, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_TARGET, width, height),
                              SDL_DestroyTexture);
  if (!target) return bitmap;

  // The window's frame, if one is being drawn, waits aside.
  device->Flush();
  Commands windowCommands = std::exchange(device->commands, {});
  const std::optional<SDL_Rect> windowClip = std::exchange(device->clip, std::nullopt);
  const Rect windowClipRect = std::exchange(device->clipRect, {});
  const Affine windowMap = std::exchange(toWindow, screenToTarget);
  const Vec2 windowSize = std::exchange(device->targetSize, Vec2(width, height));
  draw();
  device->Flush();
  SDL_SetRenderTarget(device->sdl, target.get());
  device->Clear(0);
  device->Run(device->commands, target.get(), device->targetSize);
  SDL_RenderReadPixels(device->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       width * 4);
  SDL_SetRenderTarget(device->sdl, nullptr);

  device->commands = std::move(windowCommands);
  device->clip = windowClip;
  device->clipRect = windowClipRect;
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
