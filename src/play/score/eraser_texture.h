// A scratch-card surface: dragging a finger over the picture clears it along the way, and once
// most of its centre is cleared the whole surface clears at once and scratching stops.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace mirelune {

// The visibility of each pixel of the surface: 255 shown, 0 cleared. Points count from the
// lower left.
class ScratchMask {
 public:
  static constexpr int TestSide = 200;              // The centre square of the completion test.
  static constexpr int ClearedNeeded = 36000;       // Nine tenths of it.
  static constexpr std::uint8_t ClearedAlpha = 25;  // At most a tenth of full.

  ScratchMask() = default;
  ScratchMask(int width, int height) { Reset(width, height); }

  void Reset(int width, int height);
  int Width() const { return width; }
  int Height() const { return height; }
  std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }

  // Cleared pixels of the centre square.
  int CountCleared() const;
  bool IsComplete() const { return CountCleared() >= ClearedNeeded; }
  // Clears the pixels within `radius` of `point`. The rectangle changed, or an empty one.
  struct Span {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1 and y1 excluded.
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };
  Span Clear(Vec2 point, int radius);
  Span ClearAll();

 private:
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

class EraserTexture final : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr float HitThreshold = 0.1f;

  // Set by the template.
  Wired<Image> image{"image"};
  int brushScale = 100;

  ScratchMask texRender;
  int count = 0;
  bool isMove = false;
  bool disableScratch = false;
  Vec2 start, end;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { pointer = event.position; }
  // Scratches at a point on the screen.
  void Scratch(Vec2 screenPoint);
  void Draw(Vec2 point, int radius);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Apply(const ScratchMask::Span& span);
  Vec2 ToLocal(Vec2 screenPoint) const;

  Bitmap surface;  // The picture as its template gave it.
  Sprite shown;    // The picture with the mask applied.
  Vec2 pointer;
};

}  // namespace mirelune
