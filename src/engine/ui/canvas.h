// Components that govern all that lies below their node.
#pragma once

#include "engine/ui/graphic.h"

namespace mirelune {

enum class SortingLayer { Default, UI, Dialog, Overlay };

// Sets its subtree's place in the drawing order. The outermost canvas also fills the camera's
// view, and scales its units to the reference resolution.
class Canvas final : public Component {
 public:
  enum class Match { Fit, Width, Height };
  static constexpr Vec2 ReferenceResolution{1080, 1920};

  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;
  Match match = Match::Fit;

  void Bequeath(Inherited& own) const override {
    own.sortKey = (static_cast<int>(sortingLayer) << 16) + sortingOrder;
    own.canvasScale = PixelsPerUnit();
  }
  void OnLayout() override;

 private:
  void OnAttach() override { OnLayout(); }
  float PixelsPerUnit() const;
};

class FadeGroup final : public Component {
 public:
  float alpha = 1;
  bool takesHits = true;

  void Bequeath(Inherited& own) const override {
    own.alpha *= alpha;
    own.takesHits &= takesHits;
  }
};

// Clips drawing and hits to the upright box around its node.
class RectMask final : public Component {
 public:
  void Bequeath(Inherited& own) const override {
    own.clip = own.clip.Intersection(own.ScreenBounds());
  }
};

// Shows the children only through the shape of its node's graphic, which is itself not drawn.
class ShapeMask final : public Component {
 public:
  void Bequeath(Inherited& own) const override {
    own.clip = own.clip.Intersection(own.ScreenBounds());
    own.stencil = Owner().Get<Graphic>();
  }
};

}  // namespace mirelune
