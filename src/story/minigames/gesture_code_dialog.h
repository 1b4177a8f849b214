// The pattern lock: one stroke through neighbouring dots of a 3 x 3 grid that must follow a fixed
// route of unit steps from whichever dot the route fits on.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Image;
class Line;
class Text;

struct GridStep {
  int x = 0;
  int y = 0;
  friend bool operator==(GridStep, GridStep) = default;
  GridStep operator+(GridStep o) const { return {x + o.x, y + o.y}; }
  GridStep operator-(GridStep o) const { return {x - o.x, y - o.y}; }
};

// One dot of the grid.
class GestureCodeCell final : public Component {
 public:
  static constexpr const char* NamePart = "GestureCodeCell";

  Wired<Image> image{"image"};
  Sprite selectSprite;
  Sprite unSelectSprite;
  Action onPointerEnter;
  Action onPointerUp;

  void Init(Action onEnter);
  void OnPointerEnter() { Run(onPointerEnter); }
  void Selected();
  void Release();
};

struct GestureNode {
  GridStep id;
  Ref<GestureCodeCell> cell;
  bool isConnected = false;

  Vec2 cellPos() const;
  void Selected();
  void Release();
};

// One stroke in progress: the dots joined so far, the last one apart.
class OperationStep {
 public:
  bool isPossible = false;
  std::vector<GridStep> answers;
  GestureNode* checkNode = nullptr;
  std::vector<GestureNode*> connectNodes;

  void UpdateNode(GestureNode& node);
  bool IsMatch() const;
  void Release();
  std::vector<Vec2> GetConnectPoint() const;
};

// The pattern lock's own input: the frame's, with nothing added.
struct GestureCodeDialogContext : MiniGameDialogContext {};

class GestureCodeDialog : public CMiniGameDialog, public DragHandler {
 public:
  static constexpr int codeCount = 9;
  static constexpr float threshold = 0.5f;
  static constexpr int Grid = 3;

  // The route as unit steps, and the same route as the straight strokes the hint walks.
  const std::vector<GridStep> formatAnswers;
  const std::vector<GridStep> answers;

  Template cellPrefab;
  Wired<Node> content{"content"};
  Wired<Line> lineRenderer{"lineRenderer"};
  Wired<Node> hintHand{"hintHand"};
  Wired<Text> tipText{"tipText"};

  int grid = Grid;
  std::array<std::array<GestureNode, Grid>, Grid> nodes{};
  std::optional<OperationStep> operationStep;
  std::vector<Vec2> lastConnectPoints;
  Ref<Node> lastConnectObj;
  std::vector<GestureNode*> hintNodes;
  Ref<Tween> hintHandTween;

  GestureCodeDialog();

  static void ShowDialog(bool isMatch, Action finishCallBack);

  void ReadyPlay() override;
  void GameFinish() override;
  void Hint();
  void InitTip();

  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool IsPossibleConnect(GridStep id, const std::vector<GridStep>& steps) const;
  static std::string GetTipContext(GridStep step);

 protected:
  void OnDestroy() override;

 private:
  void LoadGestureCodes();
  void OnPointEnterEvent(GridStep id);
  void CheckOperationStep(GridStep id);
  void SetLinePos(const std::vector<Vec2>& points);
  void ClearLine();
  GestureNode* GetPossibleNode();
  void PlayHintAnimation();
  void StopHintAnimation();
  void Release();
  GestureNode* NodeAt(GridStep id);

  bool built = false;
};

}  // namespace mirelune
