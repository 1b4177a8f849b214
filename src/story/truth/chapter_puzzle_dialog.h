// A chapter's truth puzzle: the question, the board of the chapter's clues, and answer options or
// a puzzle to solve. The first answer is kept for good; the right one shows once it is revealed
// in the next chapter.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/templates.h"
#include "play/results/story_contexts.h"
#include "play/results/win_dialog.h"

namespace mirelune {
class AnimatedButton;
}

namespace mirelune::story {

class ChapterPuzzleContent;

// One answer option: its mark when chosen, its frame and badge when it is the right one.
class ChapterPuzzleOption final : public Component {
 public:
  Wired<AnimatedButton> optionBtn{"optionBtn"};
  Wired<Image> mark{"mark"};
  Wired<Image> frame{"frame"};
  Wired<Image> answer{"answer"};

  void ShowMark();
  void ShowAnswer();

 protected:
  void OnCreate() override;
};

class ChapterPuzzleDialog final : public Dialog<ChapterPuzzleDialogContext> {
 public:
  static constexpr float CLUE_IMG_SIZE = 120.0f;
  static constexpr float NextPanelDelay = 0.37f;
  static constexpr float NextPanelFade = 0.5f;
  static constexpr const char* NoQuestion = "Find the truth";

  WiredList<ChapterPuzzleContent> puzzleContents{"puzzleContents"};
  WiredList<ChapterPuzzleOption> optionBtns{"optionBtns"};
  Wired<AnimatedButton> closeBtn{"closeBtn"};
  Wired<Text> titleText{"titleText"};
  Wired<Text> guideText{"guideText"};
  WiredList<WinDialogNewClue> clues{"clues"};
  Template imagePrefab;
  Wired<FadeGroup> nextCanvasGroup{"nextCanvasGroup"};
  Wired<AnimatedButton> nextCanvasGroupBtn{"nextCanvasGroupBtn"};

  const ChapterInfo* chapterInfo = nullptr;
  std::vector<std::shared_ptr<Clue>> clueList;
  std::vector<Ref<Image>> clueImgList;
  bool isShowAnswer = false;
  bool isSelectedAnswer = false;
  int selectedAnswer = -1;

  void Show() override;
  using Dialog<>::Show;
  bool HandleBackEvent() override;

  void ShowClue();
  void MarkClueCollected(const std::shared_ptr<Clue>& clue, int index, bool isCollected);
  void UpdateClueView(const Clue& clue, int index);
  void TryShowOptions();
  void InitPuzzleContent();
  void ShowResult(int chapter, int answer);

  void OnCloseClicked();
  void OnNextLevelClicked();

 private:
  void OnOptionClicked(int index);
  void ShowNextPanel();
  bool NextPanelShown() const;
};

}  // namespace mirelune::story
