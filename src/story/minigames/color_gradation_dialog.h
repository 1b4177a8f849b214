// The palette: a grid of tiles that blend from one colour into the next is shuffled, and tiles
// are dragged onto one another to exchange them until every tile is home. Locked tiles never
// move and show where the blend runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class GridLayout;
class Image;
class Text;

struct Vec2Int {
  int x = 0;
  int y = 0;
  bool operator==(const Vec2Int&) const = default;
};

struct ColorGradationLevel {
  int width = 0;
  int height = 0;
  std::vector<std::string> colors;  // Row by row from the top left, six hex digits each.
  std::vector<int> init;            // 1 for a tile that moves.

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("width", self.width);
    visit("height", self.height);
    visit("colors", self.colors);
    visit("init", self.init);
  }
};

struct ColorGradationConfig {
  std::vector<ColorGradationLevel> levels;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("levels", self.levels);
  }
};

struct ColorGradationNodeInfo {
  bool isAvailable = false;
  Color color;
};

// Reads the grids once a run.
class ColorGradationManager {
 public:
  static constexpr const char* ConfigPath = "Config/colorGradation";

  static ColorGradationManager& Instance();

  ColorGradationConfig levelConfig;

  void LoadConfig();
  // The grid that is played; none when the document is missing, broken or holds none that can be
  // played.
  const ColorGradationLevel* levelInfo() const;

 private:
  bool usable = false;
  bool loaded = false;
};

// One tile.
class ColorGradationCell final : public Component {
 public:
  Wired<Image> bgImg{"bgImg"};
  Wired<Node> lockedImg{"lockedImg"};
  Ref<Text> testLog;
  Wired<Image> image{"image"};
  Vec2 startDragOffset;
  Vec2Int Id;

  void Init(bool isAvailable, Color color);
  void Selected();
  void UnSelected();
  void ChangeId(Vec2Int id) { Id = id; }
  void UnMove() {}
  void Test(Vec2Int) {}
};

struct SwapClass {
  Vec2Int currentId;  // Where the tile started.
  Ref<ColorGradationCell> cell;
};

// One slot of the grid.
class ColorGradationNode {
 public:
  ColorGradationNode(Vec2Int id, bool available, ColorGradationCell& tile)
      : sourceId(id), isAvailable(available), swapClass{id, tile} {}

  Vec2Int sourceId;
  bool isAvailable;
  SwapClass swapClass;
  Vec2 sourcePos;

  bool isMatch() const { return sourceId == swapClass.currentId; }
  void RecodeSourcePos();
  void Reset();
  void SetCurrentInfo(ColorGradationNode& node);
  static void Swap(SwapClass& a, SwapClass& b) { std::swap(a, b); }
};

class ColorGradationMap final : public Component, public DragHandler {
 public:
  static constexpr float threshold = 0.33f;
  static constexpr float SelectedScale = 1.15f;

  std::function<ColorGradationCell&(Node& content)> cellTemplate;
  Wired<Node> content{"content"};
  Wired<GridLayout> layout{"layout"};
  ColorGradationLevel levelInfo;
  // [column][row]; a slot is empty when the grid has fewer colours than places.
  std::vector<std::vector<std::optional<ColorGradationNode>>> nodes;
  std::vector<ColorGradationNode*> availableNodes;
  Action finishCallback;
  Vec2 startDragPos;
  Ref<ColorGradationCell> operationCell;
  Vec2 cellSize;
  bool isMatch = false;

  void Init(bool matched, const ColorGradationLevel& level, Action onFinish);
  void LoadCell();
  void Shuffle();
  ColorGradationCell* TryGetCell(const PointerEvent& event) const;
  ColorGradationNode* GetTargetNode(const ColorGradationCell& cell, Vec2 offset);
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void CheckFinish();
  void GameFinish() { Run(finishCallback); }

 private:
  ColorGradationNode* NodeAt(Vec2Int id);
  bool finished = false;
};

class ColorGradationDialog final : public MiniGameDialog {
 public:
  Wired<Node> completeImg{"completeImg"};
  Wired<ColorGradationMap> map{"map"};
  std::vector<ColorGradationNodeInfo> nodes;
  Wired<Node> unplayable{"unplayable"};  // Said instead of the grid when there is none to play.

  void Show() override;
  using MiniGameDialog::Show;
  void Complete() override;
};

}  // namespace mirelune
