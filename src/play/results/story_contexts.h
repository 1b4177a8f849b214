// The inputs of the story side's clue mini-games and chapter truth puzzles, which the
// level-complete dialog opens by name.
#pragma once

#include <functional>
#include <memory>

#include "foundation/dialogs/dialog.h"
#include "play/play_services.h"

namespace mirelune {

struct ChapterPuzzleDialogContext : DialogContext {
  ChapterPuzzleDialogContext() = default;
  ChapterPuzzleDialogContext(int chapter, Action onClose,
                             std::function<void(const Clue&, int)> updateClueView)
      : Chapter(chapter), OnClose(std::move(onClose)), UpdateClueView(std::move(updateClueView)) {}
  int Chapter = 0;
  Action OnClose;
  std::function<void(const Clue&, int)> UpdateClueView;
};

struct MiniGameDialogContext : DialogContext {
  bool isMatched = false;
  std::shared_ptr<mirelune::Clue> Clue;
  Action finishCallback;
  Action closeCallBack;
};

}  // namespace mirelune
