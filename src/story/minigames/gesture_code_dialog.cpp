/*
 * Builds a grid of dots, follows a drag across them and ends the game when the stroke matches the
 * stored route. A drag looks up the dot under the pointer, whose enter action creates the
 * operation step on the first dot and extends it on later ones; the end of the drag judges the
 * step and discards it. The route exists in two forms, dot by dot for judging and as straight
 * strokes for hints and the tip text. Ids count y upwards, so South lowers it.
 */
#include "story/minigames/gesture_code_dialog.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {
namespace {

constexpr GridStep East{1, 0}, West{-1, 0}, South{0, -1};

GridStep Times(GridStep step, int length) { return {step.x * length, step.y * length}; }

}  // namespace

void GestureCodeCell::Init(Action onEnter) {
  onPointerEnter = std::move(onEnter);
  // The sprite shown at this moment is what Release brings back, so Init must run before Selected.
  if (image) unSelectSprite = image->sprite;
}

void GestureCodeCell::Selected() {
  if (image) image->sprite = selectSprite;
}

void GestureCodeCell::Release() {
  if (image) image->sprite = unSelectSprite;
}

Vec2 GestureNode::cellPos() const { return cell ? cell->Owner().WorldPosition() : Vec2{}; }

void GestureNode::Selected() {
  isConnected = true;
  if (cell) cell->Selected();
}

void GestureNode::Release() {
  isConnected = false;
  if (cell) cell->Release();
}

// checkNode is the newest dot and connectNodes holds those before it, in order. The first dot sets
// checkNode alone; from the second on, the former newest dot moves into connectNodes. A dot
// already on the stroke is ignored, so none appears twice.
void OperationStep::UpdateNode(GestureNode& node) {
  if (connectNodes.empty()) {
    if (checkNode == &node) return;
    if (checkNode) {
      checkNode->Selected();
      connectNodes.push_back(checkNode);
    }
    checkNode = &node;
    node.Selected();
    return;
  }
  if (node.isConnected) return;
  node.Selected();
  connectNodes.push_back(checkNode);
  checkNode = &node;
}

bool OperationStep::IsMatch() const {
  // Five steps need six dots: five in connectNodes and the newest in checkNode.
  if (!isPossible || !checkNode || connectNodes.size() != answers.size()) return false;
  const GestureNode* later = checkNode;
  for (int i = static_cast<int>(answers.size()) - 1; i >= 0; --i) {
    // Walks back from the last dot, taking off one step at a time. For a stroke ending at (1, 0)
    // the last step South is (0, -1), so the dot before it must be (1, 1).
    const GestureNode* earlier = connectNodes[i];
    if (!(earlier->id == later->id - answers[i])) return false;
    later = earlier;
  }
  return true;
}

void OperationStep::Release() {
  for (GestureNode* node : connectNodes) node->Release();
  if (checkNode) checkNode->Release();
  connectNodes.clear();
  checkNode = nullptr;
}

std::vector<Vec2> OperationStep::GetConnectPoint() const {
  std::vector<Vec2> points;
  for (const GestureNode* node : connectNodes) points.push_back(node->cellPos());
  if (checkNode) points.push_back(checkNode->cellPos());
  return points;
}

// The lock's route is a question mark drawn from the top left dot.
GestureCodeDialog::GestureCodeDialog()
    : formatAnswers{East, East, South, West, South}, answers{Times(East, 2), South, West, South} {}

void GestureCodeDialog::ShowDialog(bool isMatch, Action finishCallBack) {
  MiniGameDialogContext context;
  context.isMatched = isMatch;
  context.finishCallback = std::move(finishCallBack);
  DialogUtil::ShowDialogWithContext("GestureCodeDialog", std::move(context));
}

void GestureCodeDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  LoadGestureCodes();
  hintNodes.clear();
}

void GestureCodeDialog::LoadGestureCodes() {
  grid = Grid;
  if (!content || !cellPrefab) return;
  for (int y = grid - 1; y >= 0; --y) {
    for (int x = 0; x < grid; ++x) {
      Node& dot = Instantiate(cellPrefab, *content);
      // OnDrag recognises dots by this part of the name.
      dot.name = std::string(GestureCodeCell::NamePart) + std::to_string(x) + std::to_string(y);
      dot.SetActive(true);
      GestureCodeCell* cell = dot.Need<GestureCodeCell>();
      if (!cell) continue;
      const GridStep id{x, y};
      cell->Init(Guard([this, id] { OnPointEnterEvent(id); }));
      nodes[x][y] = GestureNode{id, *cell, false};
    }
  }
  built = true;
}

GestureNode* GestureCodeDialog::NodeAt(GridStep id) {
  if (!built || id.x < 0 || id.y < 0 || id.x >= grid || id.y >= grid) return nullptr;
  return &nodes[id.x][id.y];
}

void GestureCodeDialog::OnDrag(const PointerEvent& event) {
  if (!built || dialogContext.isMatched) return;
  if ((std::abs(event.delta.x) > threshold || std::abs(event.delta.y) > threshold) &&
      !lastConnectPoints.empty()) {
    // The loose end to the pointer goes into a copy, so lastConnectPoints keeps just the joined
    // dots.
    std::vector<Vec2> points = lastConnectPoints;
    points.push_back(Camera::Main().ScreenToWorld(event.position));
    SetLinePos(points);
  }
  Node* under = event.underPointer.Get();
  if (!under || under->name.find(GestureCodeCell::NamePart) == std::string::npos ||
      under == lastConnectObj.Get()) {
    return;
  }
  // Remembered until another dot is met, so resting on a dot, or leaving it for empty space and
  // coming back, does not enter it again.
  lastConnectObj = *under;
  if (GestureCodeCell* cell = under->Get<GestureCodeCell>()) cell->OnPointerEnter();
}

void GestureCodeDialog::OnEndDrag(const PointerEvent&) {
  // The next stroke is judged on its own dots, the first one included, wherever this one ended.
  lastConnectObj = nullptr;
  ClearLine();
  if (!operationStep) return;
  if (operationStep->IsMatch()) {
    // GameFinish releases the step and its dots itself.
    GameFinish();
    return;
  }
  operationStep->Release();
  operationStep.reset();
  lastConnectPoints.clear();
}

void GestureCodeDialog::OnPointEnterEvent(GridStep id) {
  StopHintAnimation();
  // Creates the step if there is none, so operationStep is set when it is used below.
  CheckOperationStep(id);
  GestureNode* node = NodeAt(id);
  if (!node) return;
  operationStep->UpdateNode(*node);
  lastConnectPoints = operationStep->GetConnectPoint();
  SetLinePos(lastConnectPoints);
}

void GestureCodeDialog::CheckOperationStep(GridStep id) {
  if (operationStep) return;
  lastConnectPoints.clear();
  operationStep.emplace();
  // If the route would leave the grid from this first dot, the stroke can still be drawn but
  // IsMatch rejects it.
  operationStep->isPossible = IsPossibleConnect(id, formatAnswers);
  operationStep->answers = formatAnswers;
}

bool GestureCodeDialog::IsPossibleConnect(GridStep id, const std::vector<GridStep>& steps) const {
  GridStep at = id;
  const auto onGrid = [this](GridStep p) {
    return p.x >= 0 && p.y >= 0 && p.x < grid && p.y < grid;
  };
  if (!onGrid(at)) return false;
  // Tested after each step, since a route could leave the grid and come back.
  for (GridStep step : steps) {
    at = at + step;
    if (!onGrid(at)) return false;
  }
  return true;
}

void GestureCodeDialog::SetLinePos(const std::vector<Vec2>& points) {
  if (!lineRenderer) return;
  lineRenderer->points.clear();
  for (Vec2 point : points)
    lineRenderer->points.push_back(lineRenderer->Owner().WorldToLocal(point));
}

void GestureCodeDialog::ClearLine() {
  if (lineRenderer) lineRenderer->points.clear();
}

void GestureCodeDialog::GameFinish() {
  CMiniGameDialog::GameFinish();
  Release();
  StopHintAnimation();
}

void GestureCodeDialog::Release() {
  if (operationStep) operationStep->Release();
  operationStep.reset();
  ClearLine();
  lastConnectPoints.clear();
}

// Tries columns from the left and rows from the bottom. On a grid of 3 the route needs two more
// columns to the east and two rows below, so (0, 2) is the one start that fits.
GestureNode* GestureCodeDialog::GetPossibleNode() {
  for (int x = 0; x < grid; ++x) {
    for (int y = 0; y < grid; ++y) {
      if (IsPossibleConnect({x, y}, formatAnswers)) return NodeAt({x, y});
    }
  }
  return nullptr;
}

// Each successful call lengthens the hint by one stroke. From a start at (0, 2), the first shows
// the way to (2, 2) and the second adds (2, 1). Four strokes have five corners, and once all are
// known further calls return early.
void GestureCodeDialog::Hint() {
  if (!built || dialogContext.isMatched) return;
  if (hintNodes.size() >= answers.size() + 1) return;
  if (hintNodes.empty()) {
    GestureNode* first = GetPossibleNode();
    if (!first) return;
    hintNodes.push_back(first);
  }
  const std::size_t stroke = hintNodes.size() - 1;
  if (GestureNode* next = NodeAt(hintNodes.back()->id + answers[stroke])) hintNodes.push_back(next);
  PlayHintAnimation();
}

void GestureCodeDialog::PlayHintAnimation() {
  StopHintAnimation();
  if (!hintHand || hintNodes.empty()) return;
  Node& hand = *hintHand;
  Image* picture = hand.Need<Image>();
  std::vector<Vec2> path;
  for (const GestureNode* node : hintNodes) path.push_back(node->cellPos());
  const Vec2 start = path.front();
  Sequence& walk = MiniGameMotion::NewSequence(hand);
  // Opens each round, because the previous one left the hand at the end of the path and its
  // picture faded to 0.
  walk.AppendCallback([&hand, picture, start] {
    hand.SetActive(true);
    hand.SetWorldPosition(start);
    if (picture) picture->color.a = 1;
  });
  // Takes a second for each corner plus a half, so 2.5 seconds for the first hint.
  walk.Append(
      DoPath(hand, path, static_cast<float>(hintNodes.size()) + 0.5f).SetEase(Ease::Linear));
  if (picture) walk.Append(DoFade(*picture, 0, 0.3f));
  walk.AppendInterval(1.5f);
  // Repeats until StopHintAnimation or OnDestroy kills it.
  walk.SetLoops(Tween::Forever);
  hintHandTween = walk;
}

void GestureCodeDialog::StopHintAnimation() {
  if (hintHandTween) hintHandTween->Kill();
  hintHandTween = {};
  if (hintHand) hintHand->SetActive(false);
}

// For the lock's route this writes E2 S1 W1 S1, with a space after each stroke.
void GestureCodeDialog::InitTip() {
  if (!tipText) return;
  std::string words;
  for (GridStep stroke : answers) words += GetTipContext(stroke) + " ";
  tipText->text = words;
}

std::string GestureCodeDialog::GetTipContext(GridStep step) {
  if (step.x != 0) return (step.x > 0 ? "E" : "W") + std::to_string(std::abs(step.x));
  if (step.y != 0) return (step.y > 0 ? "N" : "S") + std::to_string(std::abs(step.y));
  return "";
}

void GestureCodeDialog::OnDestroy() {
  if (hintHandTween) hintHandTween->Kill();
  CMiniGameDialog::OnDestroy();
}

}  // namespace mirelune
