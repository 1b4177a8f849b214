// The jigsaws: picture pieces are dragged onto a board and snap onto their places when dropped
// near them. One board takes its pieces from a tray, the other has them scattered over it.
#pragma once

#include <functional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Image;
class PuzzleAnswerChip;
class PuzzleBoardChip;

using PieceDrag = std::function<void(const PointerEvent&)>;

// A piece on the board.
class PuzzleBoardChip final : public Component, public DragHandler {
 public:
  Wired<Image> chipImg{"chipImg"};
  std::function<void(PuzzleBoardChip&, const PointerEvent&)> onBeginDrag;
  PieceDrag onDrag, onEndDrag;

  void Init(std::function<void(PuzzleBoardChip&, const PointerEvent&)> begin, PieceDrag drag,
            PieceDrag end);
  bool CheckOverlap() const { return false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Run(onDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Run(onEndDrag, event); }
};

// A piece waiting in the tray.
class PuzzleAnswerChip final : public Component, public DragHandler {
 public:
  Wired<Image> img{"img"};
  std::function<void(PuzzleAnswerChip&, const PointerEvent&)> onBeginDrag;
  PieceDrag onDrag, onEndDrag;

  void Init(const Sprite& sprite, std::function<void(PuzzleAnswerChip&, const PointerEvent&)> begin,
            PieceDrag drag, PieceDrag end);
  // Out of the tray; its slot stays.
  void Hide();
  void Reset();
  void OnBeginDrag(const PointerEvent& event) override { Run(onBeginDrag, *this, event); }
  void OnDrag(const PointerEvent& event) override { Run(onDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Run(onEndDrag, event); }
};

struct ChipInfo {
  ChipInfo(PuzzleBoardChip& board, PuzzleAnswerChip& answer, Vec2 place)
      : pos(place), boardChip(board), answerChip(answer) {}
  ChipInfo(PuzzleBoardChip& board, Vec2 place) : pos(place), boardChip(board) {}

  bool isMatch = false;
  Vec2 pos;  // The piece's own place.
  Ref<PuzzleBoardChip> boardChip;
  Ref<PuzzleAnswerChip> answerChip;
};

// What both boards share: picking a piece up, carrying it and snapping it onto its place.
class PuzzleBoard : public Component {
 public:
  static constexpr float SnapDistance = 60;

  std::vector<Ref<PuzzleBoardChip>> maps;  // The pieces, each at its own place in the template.
  Wired<Node> gameArea{"gameArea"};
  Ref<PuzzleBoardChip> operationChip;
  ChipInfo* operationChipInfo = nullptr;
  Vec2 startDragOffset;
  Vec2 startDragPos;  // Where the carried piece was picked up, in its board's terms.
  bool isMatched = false;
  Action finishCallback;
  std::vector<ChipInfo> mapChipInfos;

  void BeginDrag(PuzzleBoardChip& chip, const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);
  void CheckFinish();

 protected:
  ChipInfo* InfoOf(const PuzzleBoardChip& chip);
  // A drop away from the piece's place.
  virtual void Missed(ChipInfo&, const PointerEvent&) {}
};

class PuzzleMap final : public PuzzleBoard {
 public:
  std::function<PuzzleAnswerChip&(Node& tray)> chipTemplate;
  Wired<Node> scrollRect{"scrollRect"};  // The tray, whose pieces are made as its children.

  void Init(bool matched, Action onFinish);
  void LoadOptions();
  using PuzzleBoard::BeginDrag;
  void BeginDrag(PuzzleAnswerChip& chip, const PointerEvent& event);

 protected:
  void Missed(ChipInfo& info, const PointerEvent& event) override;
};

class SimpleDragPuzzleMap final : public PuzzleBoard {
 public:
  void Init(bool matched, Action onFinish);
  void Init();

 protected:
  // A piece let go off the board goes back to where it was picked up.
  void Missed(ChipInfo& info, const PointerEvent& event) override;
};

// The jigsaw with a tray: it keeps one view, which shows the whole picture once solved.
class PuzzleGameDialog final : public MiniGameDialog {
 public:
  static constexpr const char* TemplateName = "PuzzleGameDialog";

  Wired<PuzzleMap> puzzleMap{"puzzleMap"};

  static void ShowDialog(bool isMatched, Action finishCallback, Action closeCallBack);
  void Show() override;
  using MiniGameDialog::Show;
  void GameFinish() override;
};

// The jigsaw whose pieces lie scattered over the board.
class PuzzleGameDialog2 final : public CMiniGameDialog {
 public:
  Wired<SimpleDragPuzzleMap> puzzleMap{"puzzleMap"};

  void ReadyPlay() override;
};

}  // namespace mirelune
