// Layouts place their node's active children, which keep their own sizes. Disabling one leaves
// the children where they are.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/placement.h"

namespace mirelune {

// Rows of `columns` cells from the top left, each as large as its largest member, centred in the
// node. A vertical layout is one column, a horizontal layout one row.
class GridLayout : public Component {
 public:
  explicit GridLayout(int columns) : columns(columns) {}

  int columns;
  Vec2 spacing;
  // When set, every cell has this room, whatever the sizes of its members, so that a row's height
  // is known before its members exist.
  Vec2 cellSize;
  bool fitsContent = false;  // The node takes the size of its cells.
  // When set, the cells take as few rows as `columns` allows, each as full as those rows need and
  // the last one centred: four cells in rows of three lie two and two, not three and one.
  bool evenRows = false;

  void Bequeath(Inherited& own) const override { own.arrangesChildren = true; }
  void OnLayout() override;
};

struct VerticalLayout final : GridLayout {
  VerticalLayout() : GridLayout(1) {}
};

struct HorizontalLayout final : GridLayout {
  HorizontalLayout() : GridLayout(1 << 30) {}
};

// Lays out a node and what is active below it, the innermost first.
void LayOutNow(Node& node);

}  // namespace mirelune
