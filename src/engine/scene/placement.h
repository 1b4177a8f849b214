// The tree laid flat: every shown node with its place on the screen, in drawing order.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace mirelune {

class Graphic;
class Node;

// What a node takes from its ancestors, and its own components change for it and its children.
struct Inherited {
  Affine toScreen;
  Rect rect;  // In the node's local space.
  Rect clip;  // In screen pixels.
  float alpha = 1;
  float canvasScale = 1;  // Screen pixels to a canvas unit.
  int sortKey = 0;
  bool takesHits = true;
  // These two hold for the node alone.
  bool arrangesChildren = false;
  const Graphic* stencil = nullptr;

  Rect ScreenBounds() const { return toScreen.Bounds(rect); }
};

struct Placement : Inherited {
  Node* node = nullptr;
  // A node with a stencil is listed twice: before its children, and with this set after them.
  bool closesStencil = false;
};

// What the children of the stage's root inherit.
Inherited WholeScreen();
Inherited Inherit(const Inherited& parent, const Node& node);
// A cell of a layout that lies well outside the clip is passed over with all that is in it.
bool IsClippedAway(const Inherited& parent, const Inherited& cell);

std::vector<Placement> PlaceAll(Node& root);
// The node and all below it, shown or not, as they stand on the screen, seen whole: nothing above
// it clips or fades them.
std::vector<Placement> PlaceSubtree(Node& node);
// What a node inherits, with all its ancestors' say.
Inherited PlaceOf(const Node& node);

// The topmost graphic that takes a hit at a screen point, or none.
Graphic* HitTest(const std::vector<Placement>& placements, Vec2 point);

}  // namespace mirelune
