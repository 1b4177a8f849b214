/*
 * Lets the player scratch a picture away. A mask holds one alpha value per pixel of the picture: a
 * stroke zeroes a disc in it, and Apply carries the changed box over to the displayed copy. The
 * original pixels stay untouched in surface, so the result is always worked out from them. Once
 * enough of the central test area is cleared, the rest goes at once and scratching is switched
 * off.
 */
#include "play/score/eraser_texture.h"

#include <algorithm>
#include <cmath>

namespace mirelune {

// The mask.

void ScratchMask::Reset(int w, int h) {
  // Negative sizes become zero, which gives an empty mask. Otherwise every pixel starts at 255,
  // fully covered.
  width = std::max(w, 0);
  height = std::max(h, 0);
  alpha.assign(static_cast<std::size_t>(width) * height, 255);
}

int ScratchMask::CountCleared() const {
  // Only a square around the centre is counted, clipped to the mask, so scratching near the edges
  // does not bring the full clearing closer.
  const int x0 = std::max(width / 2 - TestSide / 2, 0),
            x1 = std::min(width / 2 + TestSide / 2, width);
  const int y0 = std::max(height / 2 - TestSide / 2, 0),
            y1 = std::min(height / 2 + TestSide / 2, height);
  int cleared = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) cleared += At(x, y) <= ClearedAlpha ? 1 : 0;
  }
  return cleared;
}

// Returns the clipped box around the disc, including corners the disc misses. The far edges are
// exclusive: with point (10, 10) and radius 3, columns 7 to 12 are visited.
ScratchMask::Span ScratchMask::Clear(Vec2 point, int radius) {
  const int x0 = std::max(static_cast<int>(point.x - static_cast<float>(radius)), 0);
  const int x1 = std::min(static_cast<int>(point.x + static_cast<float>(radius)), width);
  const int y0 = std::max(static_cast<int>(point.y - static_cast<float>(radius)), 0);
  const int y1 = std::min(static_cast<int>(point.y + static_cast<float>(radius)), height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (Distance(point, Vec2(static_cast<float>(x), static_cast<float>(y))) <=
          static_cast<float>(radius)) {
        alpha[static_cast<std::size_t>(y) * width + x] = 0;
      }
    }
  }
  return {x0, y0, x1, y1};
}

ScratchMask::Span ScratchMask::ClearAll() {
  std::fill(alpha.begin(), alpha.end(), 0);
  return {0, 0, width, height};
}

// The surface.

void EraserTexture::OnCreate() {
  if (Image* picture = image) picture->alphaHitThreshold = HitThreshold;
}

void EraserTexture::OnStart() {
  Image* picture = image;
  if (!picture || !picture->sprite) return;
  const Sprite& given = picture->sprite;
  const Bitmap& whole = given.texture->Pixels();
  const int w = static_cast<int>(given.region.Width()), h = static_cast<int>(given.region.Height());
  const int left = static_cast<int>(given.region.min.x);
  // The sprite's region is measured from the bottom and bitmap rows from the top. In a texture 100
  // high, a region from 20 to 60 starts at row 40.
  const int top = whole.height - static_cast<int>(given.region.max.y);
  surface = Bitmap::Blank(w, h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* from = whole.At(left, top + y);
    std::copy(from, from + static_cast<std::ptrdiff_t>(w) * Bitmap::Channels, surface.At(0, y));
  }
  shown = Sprite(surface);
  shown.border = given.border;
  // Touches are tested against the picture as given, as the mask lies over it: a stroke may
  // start on a spot already cleared.
  picture->hitSprite = given;
  picture->sprite = shown;
  // The mask gets the same size as the copied region, so mask and picture pixels match one to one.
  texRender.Reset(w, h);
}

Vec2 EraserTexture::ToLocal(Vec2 screenPoint) const {
  const Node* node = image ? &image->Owner() : &Owner();
  return node->ScreenToLocal(screenPoint);
}

void EraserTexture::OnPointerDown(const PointerEvent& event) {
  start = ToLocal(event.position);
  pointer = event.position;
  isMove = true;
}

void EraserTexture::OnUpdate() {
  if (isMove && !disableScratch) Scratch(pointer);
}

void EraserTexture::OnPointerUp(const PointerEvent& event) {
  // Cleared before the check below, so the stroke ends even when scratching is already off.
  isMove = false;
  if (disableScratch) return;
  Scratch(event.position);
  start = {};
}

void EraserTexture::Scratch(Vec2 screenPoint) {
  const Node* node = image ? &image->Owner() : &Owner();
  end = ToLocal(screenPoint);
  const Rect box = node->LocalRect();
  // A point outside the picture is ignored, and the empty check avoids dividing by a zero size.
  if (box.Contains(end) && !box.IsEmpty()) {
    // The point within the mask, which covers the picture's rectangle.
    const Vec2 share = (end - box.min) / box.Size();
    // The position is scaled from the node's box to mask pixels: the middle of the box, a share of
    // 0.5, falls on column 100 of a mask 200 wide.
    Draw({share.x * static_cast<float>(texRender.Width()),
          share.y * static_cast<float>(texRender.Height())},
         brushScale / 2);
  }
  if (start != Vec2()) start = end;
}

void EraserTexture::Draw(Vec2 point, int radius) {
  if (disableScratch) return;
  // Counted before this stroke is applied, so the full clearing comes with the call after the one
  // that reached the threshold.
  count = texRender.CountCleared();
  if (count >= ScratchMask::ClearedNeeded) {
    disableScratch = true;
    Apply(texRender.ClearAll());
    return;
  }
  Apply(texRender.Clear(point, radius));
}

void EraserTexture::Apply(const ScratchMask::Span& span) {
  if (span.Empty() || !shown) return;
  Bitmap& pixels = shown.texture->Edit();
  const int h = texRender.Height();
  for (int y = span.y0; y < span.y1; ++y) {
    // Mask rows run from the bottom and bitmap rows from the top: with a height of 100, mask row 0
    // is bitmap row 99.
    const int row = h - 1 - y;
    for (int x = span.x0; x < span.x1; ++x) {
      const std::uint8_t keep = texRender.At(x, y);
      // Starting from the original alpha keeps repeated strokes from compounding: an original 200
      // gives 200 under a mask of 255 and 0 under a mask of 0. Colours are left alone.
      pixels.At(x, row)[3] = static_cast<std::uint8_t>(surface.At(x, row)[3] * keep / 255);
    }
  }
}

}  // namespace mirelune
