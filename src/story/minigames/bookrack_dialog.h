// The bookshelf: its books stand shuffled and are exchanged two at a time, by two taps or by
// dragging one onto another, until they stand in their order again.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class GridLayout;
class Image;

class BookrackDialog final : public CMiniGameDialog, public PressHandler, public DragHandler {
 public:
  Wired<Node> bookRack{
      "bookRack"};  // Its children are the books, in their solved order in the template.
  Wired<GridLayout> layout{"layout"};
  Wired<Node> selectFrame{"selectFrame"};
  std::vector<Ref<Image>> books;
  Ref<Image> operationBook;
  int sourceIdx = 0;
  Vec2 sourcePos;
  Vec2 startDragOffset;

  void ReadyPlay() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  Image* SelectBook(const PointerEvent& event);
  Image* GetBookRect(const PointerEvent& event) const;
  void ChangePos(Image& targetBook);
  void ReleaseBook();
  void RecodeBookInfo(Image& book);
  void CheckFinish();

 private:
  bool dragging = false;
};

}  // namespace mirelune
