/*
 * Shuffles the rack's children and lets the player exchange two at a time until each stands at its
 * original index again. A press picks a book and a second press on another swaps them, while a
 * drag lifts the picked book and swaps it with whichever book it is dropped on. Both paths go
 * through SelectBook, ChangePos, ReleaseBook and CheckFinish, in that order. They share
 * operationBook and sourceIdx, which name the book in hand and the place it came from.
 */
#include "story/minigames/bookrack_dialog.h"

#include <numeric>

#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/collection_helper.h"

namespace mirelune {

void BookrackDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (!bookRack) return;
  books.clear();
  for (Node* child : bookRack->Children()) {
    // Collected before the shuffle, so a book's index in this list is its solved place;
    // CheckFinish relies on that.
    if (Image* book = child->Get<Image>()) books.emplace_back(*book);
  }
  std::vector<int> order(books.size());
  std::iota(order.begin(), order.end(), 0);
  CollectionHelper::Shuffle(order);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Places are filled from the left, so a later move takes a book from further right and leaves
    // the places already filled alone.
    if (books[order[i]]) books[order[i]]->Owner().SetSiblingIndex(static_cast<int>(i));
  }
}

Image* BookrackDialog::GetBookRect(const PointerEvent& event) const {
  if (!event.underPointer) return nullptr;
  Node& hit = *event.underPointer;
  if (hit.name.find("Book") == std::string::npos || !hit.IsWithin(*bookRack)) return nullptr;
  return hit.Get<Image>();
}

Image* BookrackDialog::SelectBook(const PointerEvent& event) {
  // A book already in hand stays in hand, so a drag that follows the press moves the book the
  // press picked.
  if (operationBook) return operationBook.Get();
  Image* book = GetBookRect(event);
  operationBook = book ? Ref<Image>(*book) : Ref<Image>();
  if (!book) return nullptr;
  if (selectFrame) {
    Node& frame = *selectFrame;
    frame.SetParent(book->Owner(), false);
    frame.anchorMin = frame.anchorMax = frame.pivot = anchor::Center;
    frame.anchoredPosition = {};
    frame.sizeDelta = book->Owner().Size() + Vec2{16, 16};
    frame.SetActive(true);
  }
  startDragOffset =
      Camera::Main().ScreenToWorld(event.pressPosition) - book->Owner().WorldPosition();
  return book;
}

void BookrackDialog::OnPointerDown(const PointerEvent& event) {
  if (dialogContext.isMatched || dragging || !bookRack) return;
  if (!operationBook) {
    if (Image* book = SelectBook(event)) sourceIdx = book->Owner().SiblingIndex();
    return;
  }
  // A press that meets no book keeps the selection; a press on the chosen book itself swaps it
  // with its own place and so just deselects it.
  Image* target = GetBookRect(event);
  if (!target) return;
  ChangePos(*target);
  ReleaseBook();
  CheckFinish();
}

// Needs the book in hand to stand at sourceIdx. With A B C D E, B in hand (1) and E the target
// (4), the first move gives A C D E B and the second A E C D B.
void BookrackDialog::ChangePos(Image& targetBook) {
  if (!operationBook) return;
  const int targetIdx = targetBook.Owner().SiblingIndex();
  operationBook->Owner().SetSiblingIndex(targetIdx);
  targetBook.Owner().SetSiblingIndex(sourceIdx);
}

void BookrackDialog::ReleaseBook() {
  if (operationBook) operationBook->takesHits = true;
  operationBook = nullptr;
  if (selectFrame) {
    selectFrame->SetActive(false);
    // The frame was a child of the chosen book; outside the rack it neither travels with a book
    // nor counts among the siblings.
    if (bookRack) selectFrame->SetParent(*bookRack->Parent(), false);
  }
}

// Index and position are read before the book becomes the last sibling, which changes its index.
// It then takes no hits, so the pointer can find the book beneath it.
void BookrackDialog::RecodeBookInfo(Image& book) {
  sourceIdx = book.Owner().SiblingIndex();
  sourcePos = book.Owner().WorldPosition();
  book.Owner().SetAsLastSibling();
  book.takesHits = false;
}

void BookrackDialog::OnBeginDrag(const PointerEvent& event) {
  if (dialogContext.isMatched || dragging || !bookRack) return;
  Image* book = SelectBook(event);
  if (!book) return;
  dragging = true;
  // SelectBook returns early for a book already in hand, so the offset is measured again for this
  // drag.
  startDragOffset =
      Camera::Main().ScreenToWorld(event.pressPosition) - book->Owner().WorldPosition();
  if (layout) layout->SetEnabled(false);
  RecodeBookInfo(*book);
  OnDrag(event);
}

void BookrackDialog::OnDrag(const PointerEvent& event) {
  if (!dragging || !operationBook) return;
  operationBook->Owner().SetWorldPosition(Camera::Main().ScreenToWorld(event.position) -
                                          startDragOffset);
}

void BookrackDialog::OnEndDrag(const PointerEvent& event) {
  if (!dragging) return;
  dragging = false;
  if (operationBook) {
    if (Image* target = GetBookRect(event)) {
      // Back in its own place first, so that the target's place is read as the shelf shows it.
      operationBook->Owner().SetSiblingIndex(sourceIdx);
      ChangePos(*target);
    } else {
      operationBook->Owner().SetSiblingIndex(sourceIdx);
      operationBook->Owner().SetWorldPosition(sourcePos);
    }
  }
  if (layout) layout->SetEnabled(true);
  ReleaseBook();
  CheckFinish();
}

void BookrackDialog::CheckFinish() {
  if (dialogContext.isMatched) return;
  // A book whose reference is gone counts as out of place, so the game can't finish without it.
  for (std::size_t i = 0; i < books.size(); ++i) {
    if (!books[i] || books[i]->Owner().SiblingIndex() != static_cast<int>(i)) return;
  }
  GameFinish();
}

}  // namespace mirelune
