/*
 * Reads a grid of colours, lays it out as tiles, shuffles the loose ones and lets the player
 * exchange them by dragging until all are home. A slot keeps a fixed id and position, while the
 * tile it holds travels with the id of the slot it started in; the slot is matched when the two
 * ids agree. The dialog hands the manager's level to the map, which shuffles at the end of the
 * frame and reports back through its finish callback. Slot positions must be recorded before the
 * first exchange, since settling a tile relies on them.
 */
#include "story/minigames/color_gradation_dialog.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/collection_helper.h"
#include "foundation/graphic_util.h"
#include "foundation/records/file_utils.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

ColorGradationManager& ColorGradationManager::Instance() {
  ColorGradationManager& manager = PerRun<ColorGradationManager>();
  if (!manager.loaded) {
    // Set before the read, so a document that fails to load is not tried again on the next call.
    manager.loaded = true;
    manager.LoadConfig();
  }
  return manager;
}

void ColorGradationManager::LoadConfig() {
  usable = false;
  try {
    levelConfig = FileUtils::LoadJsonFile<ColorGradationConfig>(ConfigPath);
  } catch (const std::exception& error) {
    Log("The colour grids cannot be read: {}", error.what());
    levelConfig = {};
    return;
  }
  if (levelConfig.levels.empty()) return;
  const ColorGradationLevel& level = levelConfig.levels.front();
  // Negative sizes are raised to 0 before the cast, which would otherwise wrap them to huge
  // values.
  const std::size_t tiles = static_cast<std::size_t>(std::max(level.width, 0)) *
                            static_cast<std::size_t>(std::max(level.height, 0));
  // Fewer colours than places are allowed and leave empty slots at the end, but each colour needs
  // its entry in init. A 4 by 3 grid takes 1 to 12 colours, and one that cannot be parsed rules
  // out the level.
  usable = level.width > 0 && level.height > 0 && !level.colors.empty() &&
           level.colors.size() <= tiles && level.init.size() >= level.colors.size();
  for (const std::string& colour : level.colors) {
    usable = usable && GraphicUtil::FormatColor(colour).has_value();
  }
}

const ColorGradationLevel* ColorGradationManager::levelInfo() const {
  return usable ? &levelConfig.levels.front() : nullptr;
}

void ColorGradationCell::Init(bool isAvailable, Color color) {
  Owner().SetActive(true);
  if (lockedImg) lockedImg->SetActive(!isAvailable);
  if (bgImg) {
    bgImg->color = color;
    bgImg->takesHits = true;
  }
}

void ColorGradationCell::Selected() {
  Owner().SetAsLastSibling();
  Owner().scale = {ColorGradationMap::SelectedScale, ColorGradationMap::SelectedScale};
}

void ColorGradationCell::UnSelected() { Owner().scale = {1, 1}; }

void ColorGradationNode::RecodeSourcePos() {
  if (swapClass.cell) sourcePos = swapClass.cell->Owner().LocalPosition();
}

// Puts whichever tile the slot now holds at the slot's own place and stamps it with the slot's id,
// by which NodeAt later finds the slot from the tile. It both settles an exchange and sends a
// dropped tile back.
void ColorGradationNode::Reset() {
  if (!swapClass.cell) return;
  swapClass.cell->Owner().SetLocalPosition(sourcePos);
  swapClass.cell->Id = sourceId;
}

// Only the held tiles and their starting ids change hands; sourceId, sourcePos and isAvailable
// stay with the slot. Passing the slot itself changes nothing, which Shuffle relies on.
void ColorGradationNode::SetCurrentInfo(ColorGradationNode& node) {
  Swap(swapClass, node.swapClass);
  Reset();
  node.Reset();
}

void ColorGradationMap::Init(bool matched, const ColorGradationLevel& level, Action onFinish) {
  isMatch = matched;
  levelInfo = level;
  finishCallback = std::move(onFinish);
  if (!content) return;
  // Needs a width and height above 0, which LoadConfig has checked for a level it offers.
  cellSize = {content->Width() / levelInfo.width, content->Height() / levelInfo.height};
  if (layout) {
    layout->columns = levelInfo.width;
    layout->cellSize = cellSize;
    layout->spacing = {};
  }
  LoadCell();
  if (matched) return;
  // The layout goes off first so that it cannot pull moved tiles back into line. Positions are
  // then recorded while each slot still holds its own tile, and shuffling comes last.
  Timer::ScheduleEndOfFrame(Guard([this] {
                              if (layout) layout->SetEnabled(false);
                              for (ColorGradationNode* node : availableNodes)
                                node->RecodeSourcePos();
                              Shuffle();
                            }),
                            *this);
}

void ColorGradationMap::LoadCell() {
  // These point into nodes, so they are dropped before nodes is rebuilt. nodes gets its full size
  // at once and must not be resized while the pointers are in use.
  availableNodes.clear();
  nodes.assign(levelInfo.width, std::vector<std::optional<ColorGradationNode>>(levelInfo.height));
  if (!cellTemplate || !content) return;
  for (std::size_t i = 0; i < levelInfo.colors.size(); ++i) {
    const int index = static_cast<int>(i);
    // With a width of 4, index 6 becomes column 2, row 1.
    const Vec2Int id{index % levelInfo.width, index / levelInfo.width};
    const bool movable = i < levelInfo.init.size() && levelInfo.init[i] == 1;
    ColorGradationCell& cell = cellTemplate(*content);
    cell.Init(movable, GraphicUtil::FormatColor(levelInfo.colors[i]).value_or(Color::Hex(0)));
    cell.Id = id;
    // Laid out row by row, as the grid's layout would place it.
    const Vec2 half = content->Size() / 2;
    cell.Owner().Sized(cellSize).SetLocalPosition(
        {-half.x + (id.x + 0.5f) * cellSize.x, half.y - (id.y + 0.5f) * cellSize.y});
    nodes[id.x][id.y].emplace(id, movable, cell);
    if (movable) availableNodes.push_back(&*nodes[id.x][id.y]);
  }
}

void ColorGradationMap::Shuffle() {
  if (availableNodes.size() < 2) {
    // A lone loose tile is already home and finishes when it is dropped; with none at all there
    // is nothing to drop, so the grid counts as solved now.
    if (availableNodes.empty()) CheckFinish();
    return;
  }
  std::vector<ColorGradationNode*> shuffled = availableNodes;
  // A shuffle that leaves every tile at home would show a grid with nothing to do; at least one
  // tile starts away.
  for (int tries = 0; tries < 16; ++tries) {
    CollectionHelper::Shuffle(shuffled);
    if (shuffled != availableNodes) break;
  }
  // If all the tries gave back the original order, exchanging two entries makes it differ.
  if (shuffled == availableNodes) std::swap(shuffled[0], shuffled[1]);
  // The exchanges act one after another, so the outcome need not be the shuffled order. With two
  // slots and the order B, A, the first pass exchanges them and the second exchanges them back.
  for (std::size_t i = 0; i < availableNodes.size(); ++i) {
    availableNodes[i]->SetCurrentInfo(*shuffled[i]);
  }
  // The exchanges above may still leave every tile at home when they undo one another.
  bool allHome = true;
  for (ColorGradationNode* node : availableNodes) allHome = allHome && node->isMatch();
  if (allHome) availableNodes[0]->SetCurrentInfo(*availableNodes[1]);
}

// Gives null for an id off the grid and for a slot without a colour, so callers can pass ids they
// have not checked.
ColorGradationNode* ColorGradationMap::NodeAt(Vec2Int id) {
  if (id.x < 0 || id.y < 0 || id.x >= levelInfo.width || id.y >= levelInfo.height) return nullptr;
  if (id.x >= static_cast<int>(nodes.size()) || id.y >= static_cast<int>(nodes[id.x].size()))
    return nullptr;
  std::optional<ColorGradationNode>& slot = nodes[id.x][id.y];
  return slot ? &*slot : nullptr;
}

ColorGradationCell* ColorGradationMap::TryGetCell(const PointerEvent& event) const {
  if (!event.underPointer) return nullptr;
  Node* hit = event.underPointer.Get();
  if (hit->name.find("ColorGradationCell") == std::string::npos) return nullptr;
  ColorGradationCell* cell = hit->Get<ColorGradationCell>();
  if (!cell) return nullptr;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): NodeAt only looks the node up
  const ColorGradationNode* node = const_cast<ColorGradationMap*>(this)->NodeAt(cell->Id);
  // Locked tiles yield null, so a drag never starts on one.
  return node && node->isAvailable ? cell : nullptr;
}

namespace {
// Turns a travel into whole tiles, where a remainder beyond the threshold counts as one more. For
// a tile of 100, 30 gives 0, 40 gives 1, 130 stays at 1 and 140 gives 2. The sign is left to the
// caller.
int Steps(float travel, float size) {
  const float distance = std::abs(travel);
  if (size <= 0 || distance <= size * ColorGradationMap::threshold) return 0;
  int steps = static_cast<int>(distance / size);
  if (std::fmod(distance, size) > ColorGradationMap::threshold * size) ++steps;
  return steps;
}
}  // namespace

ColorGradationNode* ColorGradationMap::GetTargetNode(const ColorGradationCell& cell, Vec2 offset) {
  Vec2Int target = cell.Id;
  const int across = Steps(offset.x, cellSize.x);
  const int down = Steps(offset.y, cellSize.y);
  target.x += offset.x > 0 ? across : -across;
  // Upward travel is positive but leads to a lower row number.
  target.y += offset.y > 0 ? -down : down;
  if (target == cell.Id) return nullptr;
  // This may be a locked slot, so the caller still checks isAvailable.
  return NodeAt(target);
}

void ColorGradationMap::OnBeginDrag(const PointerEvent& event) {
  if (isMatch || !content || operationCell) return;
  ColorGradationCell* cell = TryGetCell(event);
  if (!cell) return;
  operationCell = *cell;
  startDragPos = content->ScreenToLocal(event.pressPosition);
  cell->Selected();
  OnDrag(event);
}

void ColorGradationMap::OnDrag(const PointerEvent& event) {
  if (!operationCell || !content) return;
  operationCell->Owner().SetLocalPosition(content->ScreenToLocal(event.position));
}

void ColorGradationMap::OnEndDrag(const PointerEvent& event) {
  if (!operationCell) return;
  OnDrag(event);
  ColorGradationCell& cell = *operationCell;
  operationCell = nullptr;
  // The tile's position follows the pointer, so this is the pointer's travel since the press, not
  // the distance from the tile's slot.
  const Vec2 offset = cell.Owner().LocalPosition() - startDragPos;
  ColorGradationNode* present = NodeAt(cell.Id);
  ColorGradationNode* target = GetTargetNode(cell, offset);
  if (present) {
    if (target && target->isAvailable) {
      present->SetCurrentInfo(*target);
    } else {
      present->Reset();
    }
  }
  cell.UnSelected();
  // Runs without an exchange too, which is how a grid with a single loose tile gets finished.
  CheckFinish();
}

void ColorGradationMap::CheckFinish() {
  if (finished) return;
  for (const ColorGradationNode* node : availableNodes) {
    if (!node->isMatch()) return;
  }
  // Both flags are set before the callback: isMatch refuses further drags and finished keeps a
  // later check from running the callback again.
  isMatch = true;
  finished = true;
  Run(finishCallback);
}

void ColorGradationDialog::Show() {
  ColorGradationManager& manager = ColorGradationManager::Instance();
  const ColorGradationLevel* level = manager.levelInfo();
  if (!level) {
    // Nothing to play: the dialog says so and can only be closed.
    Dialog<>::Show();  // NOLINT(bugprone-parent-virtual-call): no game to start
    if (map) map->Owner().SetActive(false);
    if (unplayable) unplayable->SetActive(true);
    return;
  }
  MiniGameDialog::Show();
  if (map) map->Init(dialogContext.isMatched, *level, Guard([this] { GameFinish(); }));
}

void ColorGradationDialog::Complete() {
  MiniGameDialog::Complete();
  if (okBtn) okBtn->Owner().SetActive(true);
  if (completeImg) completeImg->SetActive(true);
}

}  // namespace mirelune
