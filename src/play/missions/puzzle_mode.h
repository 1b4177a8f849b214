// The tile puzzle of a battle level, laid over the lower picture: a few tiles stand swapped, the
// player swaps pairs until each is home, and a wipe of turning strips uncovers the picture.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

class PuzzleHolder final : public Component {
 private:
  void OnCreate() override { Owner().SetActive(false); }
};

class PuzzleItem final : public Component {
 public:
  static constexpr float HomeTolerance = 5;

  Wired<Image> itemImage{"itemImage"};
  Wired<Node> frame{"frame"};
  Wired<Node> selectFrame{"selectFrame"};
  Wired<AnimatedButton> button{"button"};
  Vec2 originPos, newPos;
  Ref<PuzzleHolder> puzzleHolder;
  bool isMatched = false;
  std::function<void(PuzzleItem&)> OnClickAction;

  Node& rectTransform() const { return Owner(); }
  void Init(Sprite sprite, Vec2 origin, PuzzleHolder& holder);
  void SetOnClickAction(Vec2 startPos, std::function<void(PuzzleItem&)> onClickAction);
  void OnClickButton();
  void SetSelected(bool isSelected);
  void CheckPos();
};

class PuzzleMode final : public Component {
 public:
  static constexpr const char* GuideKey = "puzzle_mode_guide";
  static constexpr float SwapSeconds = 0.2f;
  static constexpr float TurnSeconds = 0.5f;
  static constexpr float StripStagger = 0.02f;

  // Set by the template.
  Template holderPrefab, itemPrefab, stripPrefab;
  Wired<Image> maskImage{"maskImage"};
  Wired<Image> image{"image"};
  Wired<Node> holderArea{"holderArea"}, itemArea{"itemArea"};
  int columns = 4, rows = 3;
  int randomCount = 4;
  Wired<Node> container{"container"};
  float cellSize = 200;
  float rotation = 0;

  std::vector<Ref<PuzzleItem>> puzzleList;
  Ref<PuzzleItem> curPiece;
  bool isMoving = false;
  Action OnComplete;
  bool isGuide = false;
  std::vector<Ref<Node>> cellList;
  Ref<Tween> tweener;

  void Init(int levelId, Action onComplete);
  // The same for a picture already at hand.
  void Init(const Sprite& picture, Action onComplete);
  void Show();
  void CheckMatch(PuzzleItem& piece);
  void SetActive(bool active) { Owner().SetActive(active); }
  void KillTween();
  void Initialize();
  void OnEnter();
  void OnEnterComplete();
  void OnExit();
  void OnExitComplete();

 private:
  void OnDestroy() override { KillTween(); }
  void StartAt(PuzzleItem& tile, Vec2 position);
  void MoveGuideOn(PuzzleItem& selected);
  void PointAt(PuzzleItem& tile, bool withAction);

  std::vector<Ref<PuzzleItem>> allTiles;
};

}  // namespace mirelune
