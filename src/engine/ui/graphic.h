// Whatever is drawn in a node's rectangle.
#pragma once

#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/placement.h"

namespace mirelune {

// Draws for one graphic, in its node's local space.
struct Brush {
  Renderer& renderer;
  const Inherited& place;
  bool grey;

  void Fan(Texture* texture, std::span<Vertex> fan, Color color) const;
  // Stretches the sprite over the box; an empty sprite fills it.
  void Quad(const Sprite& sprite, const Rect& box, Color color) const;
};

class Graphic : public Component {
 public:
  Color color;
  bool takesHits = false;
  bool grey = false;

  Graphic* AsGraphic() override { return this; }
  virtual void Draw(const Brush&) const {}
  virtual bool IsHitAt(Vec2 local) const { return Owner().LocalRect().Contains(local); }
};

// Takes hits and shows nothing.
class HitArea final : public Graphic {
 public:
  HitArea() { takesHits = true; }
};

// Takes hits within the round that fits its box, and shows nothing.
class RoundHitArea final : public Graphic {
 public:
  RoundHitArea() { takesHits = true; }
  bool IsHitAt(Vec2 local) const override {
    const Rect box = Owner().LocalRect();
    const Vec2 radius = box.Size() / 2;
    if (radius.x <= 0 || radius.y <= 0) return false;
    const Vec2 off = (local - box.Center()) / radius;
    return off.x * off.x + off.y * off.y <= 1;
  }
};

void DrawAll(const std::vector<Placement>& placements, Renderer& renderer);

}  // namespace mirelune
