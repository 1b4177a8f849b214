/*
 * Builds nodes that arrange their children: Row and Column are both a Grid, told apart by the
 * column count and by a gap that runs only along their own direction.
 */
#include "kit/layout.h"

namespace mirelune::kit {

Node& Grid(Node& parent, std::string name, int columns, Vec2 gap) {
  Node& node = parent.AddChild(std::move(name));
  GridLayout& grid = node.Add<GridLayout>(columns);
  grid.spacing = gap;
  grid.fitsContent = true;
  return node;
}

Node& Row(Node& parent, std::string name, float gap) {
  // The column count that makes a single row is read from a default HorizontalLayout, so the two
  // agree.
  return Grid(parent, std::move(name), HorizontalLayout().columns, {gap, 0});
}

Node& Column(Node& parent, std::string name, float gap) {
  return Grid(parent, std::move(name), 1, {0, gap});
}

Node& Space(Node& parent, Vec2 size) { return parent.AddChild("space").Sized(size); }

}  // namespace mirelune::kit
