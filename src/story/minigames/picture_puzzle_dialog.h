// The muddled photograph: its tiles are swapped two at a time; a tile that reaches its own place
// locks there.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Image;

// One tile of the picture.
class PicturePuzzleClick final : public Component, public ClickHandler {
 public:
  static constexpr float SnapDistance = 5;

  Ref<Node> rectTransform;
  Wired<Image> frame{"frame"};  // The tile's border: black, white while chosen.
  Vec2 newPos;                  // Where the tile lies when the game starts.
  Vec2 originPos;               // Its own place.
  std::function<void(PicturePuzzleClick&)> OnClickAction;

  bool isMatched() const { return matched; }
  void SetOnClickAction(std::function<void(PicturePuzzleClick&)> action);
  void OnClickButton();
  void SetSelected(bool isSelected);
  void CheckPos();
  void OnPointerClick(const PointerEvent&) override { OnClickButton(); }

 protected:
  void OnAttach() override;

 private:
  bool matched = false;
};

class PicturePuzzleDialog final : public CMiniGameDialog {
 public:
  static constexpr float SwapSeconds = 0.2f;

  WiredList<PicturePuzzleClick> pieceList{"pieceList"};
  Ref<PicturePuzzleClick> curPiece;
  bool isMoving = false;

  void ReadyPlay() override;
  void CheckFinishClick(PicturePuzzleClick& piece);
};

}  // namespace mirelune
