/*
 * Keeps the finish action first, then picks one view; a reveal without a stored answer still
 * plays.
 */
#include "story/truth/chapter_puzzle_content.h"

namespace mirelune::story {

void ChapterPuzzleContent::Init(Action onFinish, bool isSelectedAnswer, bool isShowAnswer) {
  finish = std::move(onFinish);
  if (!isSelectedAnswer) {
    ReadyPlay();
  } else if (isShowAnswer) {
    ShowAnswer();
  } else {
    ShowSelected();
  }
}

}  // namespace mirelune::story
