// A puzzle placed inside a chapter's truth dialog in place of the answer options: solving it
// answers the chapter's question. It shows one of three views, chosen when the dialog opens.
#pragma once

#include "engine/scene/component.h"

namespace mirelune::story {

class ChapterPuzzleContent : public Component {
 public:
  Action finish;  // Submits the answer; the content calls it when solved.

  // Playing when no answer is stored; else revealed when the answer is, else answered.
  virtual void Init(Action onFinish, bool isSelectedAnswer, bool isShowAnswer);
  virtual void ReadyPlay() {}
  virtual void ShowSelected() {}
  virtual void ShowAnswer() {}
};

}  // namespace mirelune::story
