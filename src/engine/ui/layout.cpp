/*
 * Lays out a tree from the leaves up, so that a grid measures its children after their own
 * layouts. Placement is inherited on the way down, and a subtree that is clipped away is passed
 * over. A grid finds its column widths and row heights, then the total, and then walks the cells
 * from the top left.
 */
#include "engine/ui/layout.h"

namespace mirelune {
namespace {

void LayOut(Node& node, const Inherited& own) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!child.IsActive()) continue;
    const Inherited cell = Inherit(own, child);
    if (!IsClippedAway(own, cell)) LayOut(child, cell);
  }
  for (const auto& component : node.Components()) {
    if (component->IsAlive() && component->IsEnabled()) component->OnLayout();
  }
}

}  // namespace

void GridLayout::OnLayout() {
  std::vector<Node*> cells = Owner().Children();
  std::erase_if(cells, [](const Node* cell) { return !cell->IsActive() || cell->ignoresLayout; });
  if (cells.empty()) return;

  std::size_t across = std::min<std::size_t>(std::max(columns, 1), cells.size());
  if (evenRows) {
    const std::size_t rows = (cells.size() + across - 1) / across;
    // Seven cells at five columns need two rows, so across becomes four: rows of four and three.
    across = (cells.size() + rows - 1) / rows;
  }
  std::vector<float> widths(across), heights((cells.size() + across - 1) / across);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Vec2 room(cellSize.x > 0 ? cellSize.x : cells[i]->Width(),
                    cellSize.y > 0 ? cellSize.y : cells[i]->Height());
    widths[i % across] = std::max(widths[i % across], room.x);
    heights[i / across] = std::max(heights[i / across], room.y);
  }
  // Starting one gap short offsets the gap added after the last cell.
  Vec2 total = -spacing;
  for (const float width : widths) total.x += width + spacing.x;
  for (const float height : heights) total.y += height + spacing.y;
  // Resizing comes before LocalRect is read below, since a new size can move the box's centre.
  if (fitsContent) Owner().Sized(total);

  const Vec2 topLeft = Owner().LocalRect().Center() + total * Vec2(-0.5, 0.5);
  // A short last row, when it is centred, starts in by half of what it lacks.
  const std::size_t lastRow = (cells.size() - 1) / across * across;
  float lastIndent = 0;
  if (evenRows) {
    for (std::size_t column = cells.size() - lastRow; column < across; ++column) {
      lastIndent += (widths[column] + spacing.x) / 2;
    }
  }
  Vec2 corner = topLeft;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i == lastRow) corner.x += lastIndent;
    const Vec2 room(widths[i % across], -heights[i / across]);
    // Taking off the cell's own centre allows for a local box that is not centred on its origin.
    cells[i]->SetLocalPosition(corner + room / 2 - cells[i]->LocalRect().Center());
    corner.x += room.x + spacing.x;
    if ((i + 1) % across == 0) corner = {topLeft.x, corner.y + room.y - spacing.y};
  }
}

void LayOutNow(Node& node) { LayOut(node, PlaceOf(node)); }

}  // namespace mirelune
