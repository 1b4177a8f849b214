/*
 * Shows a chapter's question with its clue board and takes one answer, from an option button or
 * from a puzzle placed in the dialog. Show reads the chapter and its stored answer state first,
 * then fills the clues, the options and the puzzle from them. Both kinds of answer end in
 * ShowResult, which saves the answer and brings up the next panel after a delay. Closing depends
 * on the same state: it may leave the dialog, lead to the next panel or do nothing.
 */
#include "story/truth/chapter_puzzle_dialog.h"

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/data/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "story/clues/clue_picture.h"
#include "story/clues/important_clue_dialog.h"
#include "story/truth/chapter_puzzle_content.h"

namespace mirelune::story {

void ChapterPuzzleOption::OnCreate() {
  if (mark) {
    mark->Owner().SetActive(false);
    mark->fillAmount = 0;
  }
  if (frame) frame->Owner().SetActive(false);
  if (answer) answer->Owner().SetActive(false);
}

// The mark excludes the frame and answer, so this method and ShowAnswer each hide what the other
// shows.
void ChapterPuzzleOption::ShowMark() {
  if (mark) mark->Owner().SetActive(true);
  if (frame) frame->Owner().SetActive(false);
  if (answer) answer->Owner().SetActive(false);
}

void ChapterPuzzleOption::ShowAnswer() {
  if (mark) mark->Owner().SetActive(false);
  if (frame) frame->Owner().SetActive(true);
  if (answer) answer->Owner().SetActive(true);
}

void ChapterPuzzleDialog::Show() {
  Dialog<>::Show();
  clueImgList.clear();
  if (nextCanvasGroup) {
    nextCanvasGroup->Owner().SetActive(false);
    // ShowNextPanel fades up from this alpha, and the button stays off until that fade has ended.
    nextCanvasGroup->alpha = 0;
  }
  if (nextCanvasGroupBtn) nextCanvasGroupBtn->interactable = false;

  const int chapter = dialogContext.Chapter;
  chapterInfo = LevelManager::Instance().GetChapter(chapter);
  const std::string question = chapterInfo ? chapterInfo->Question : "";
  if (titleText) titleText->text = question.empty() ? NoQuestion : question;
  if (guideText) guideText->text = chapterInfo ? chapterInfo->GameGuide : "";

  isShowAnswer = ClueRecodeManager::IsShowAnswer(chapter);
  isSelectedAnswer = ClueRecodeManager::GetAnswer(chapter, selectedAnswer);
  // With -1 no option index can match in TryShowOptions.
  if (!isSelectedAnswer) selectedAnswer = -1;

  if (closeBtn) closeBtn->Owner().SetActive(true);
  if (guideText) guideText->Owner().SetActive(!isSelectedAnswer && !isShowAnswer);

  // These three calls read chapterInfo and the two answer flags, so they have to come after the
  // lines that set them.
  ShowClue();
  TryShowOptions();
  InitPuzzleContent();
}

void ChapterPuzzleDialog::ShowClue() {
  clueList.clear();
  int index = 0;
  if (chapterInfo) {
    const LevelManager& levels = LevelManager::Instance();
    const bool chapterPassed = levels.PassedChapter() >= dialogContext.Chapter;
    for (const LevelInfo& slot : chapterInfo->LevelList) {
      if (!slot.IsClue) continue;
      for (const std::shared_ptr<Clue>& clue : slot.Clues) {
        // The answer clue is passed over without using up a cell, so it leaves no gap on the
        // board.
        if (!clue || clue->IsAnswer) continue;
        if (index >= static_cast<int>(clues.size())) {
          Log("The truth board of chapter {} has {} cells: the clue of level {} is left off",
              dialogContext.Chapter, clues.size(), clue->LevelId);
          continue;
        }
        clueList.push_back(clue);
        // With PassedLevel at 12, clues of the slot with order 12 are collected and those of order
        // 13 are not, unless the whole chapter has been passed.
        MarkClueCollected(clue, index, chapterPassed || levels.PassedLevel() >= slot.Order);
        ++index;
      }
    }
  }
  // Here index equals the number of cells used. With 4 clues on 6 cells, cells 4 and 5 are hidden.
  for (std::size_t i = index; i < clues.size(); ++i) {
    if (clues[i]) clues[i]->Owner().SetActive(false);
  }
}

void ChapterPuzzleDialog::MarkClueCollected(const std::shared_ptr<Clue>& clue, int index,
                                            bool isCollected) {
  WinDialogNewClue* cell = clues[index];
  if (!cell) return;
  cell->Owner().SetActive(true);
  Image* picture = nullptr;
  if (Node* place = cell->clueParent; place && imagePrefab) {
    picture = Instantiate(imagePrefab, *place).Need<Image>();
  }
  const Vec2 box{CLUE_IMG_SIZE, CLUE_IMG_SIZE};
  // The picture goes into the list even when it is null, which keeps list positions equal to cell
  // indexes.
  if (isCollected) {
    // Collected cells come first, so the pictures line up with the cells.
    clueImgList.emplace_back(picture);
    // Has to follow the addition to clueImgList, because it looks the picture up there by index.
    UpdateClueView(*clue, index);
    cell->SetEnabled(true);
    // The handler holds the clue by shared pointer, so the clue lives at least as long as the
    // handler, even after clueList is cleared.
    cell->SetClickEvent(Guard([this, clue, index] {
      FirebaseAnalyticsUtil::recordUserBehavior("truth_clue_check");
      MiniGameDialog::OpenForClue(clue,
                                  Guard([this, clue, index] { UpdateClueView(*clue, index); }));
    }));
  } else {
    // An uncollected clue shows as a dark shape and gets no entry in clueImgList.
    if (picture) {
      FitPicture(*picture, clue->GetSprite(false), box);
      picture->color = Color::Black().WithAlpha(0.6f);
    }
    cell->Hide();
  }
}

void ChapterPuzzleDialog::UpdateClueView(const Clue& clue, int index) {
  if (index < 0 || index >= static_cast<int>(clues.size())) return;
  // A clue that opens the important clue dialog counts as analysed from the start, without a
  // stored record.
  const bool important = clue.PuzzleDialog == ImportantClueDialog::TemplateName;
  if (WinDialogNewClue* cell = clues[index]) {
    cell->UpdateClueView(important || ClueRecodeManager::IsClueAnalysed(clue));
  }
  if (index < static_cast<int>(clueImgList.size())) {
    if (Image* picture = clueImgList[index]) {
      FitPicture(*picture, clue.GetSprite(important), {CLUE_IMG_SIZE, CLUE_IMG_SIZE});
    }
  }
  // The opener's callback runs even if the cell or its picture is empty, but not for an index
  // outside the board.
  Run(dialogContext.UpdateClueView, clue, index);
}

void ChapterPuzzleDialog::TryShowOptions() {
  const int rightAnswer = chapterInfo ? chapterInfo->AnswerIndex : -1;
  for (std::size_t i = 0; i < optionBtns.size(); ++i) {
    ChapterPuzzleOption* option = optionBtns[i];
    if (!option) continue;
    const int index = static_cast<int>(i);
    if (AnimatedButton* button = option->optionBtn) {
      button->interactable = !isShowAnswer;
      button->onClick.Add(*this, [this, index] { OnOptionClicked(index); });
    }
    // The right answer is tested first. With right answer 2 and stored pick 1, option 2 shows the
    // answer and option 1 the mark; if the pick was 2 as well, option 2 shows just the answer.
    if (isShowAnswer && index == rightAnswer) {
      option->ShowAnswer();
    } else if (isSelectedAnswer && index == selectedAnswer) {
      option->ShowMark();
    }
  }
}

void ChapterPuzzleDialog::OnOptionClicked(int index) {
  // The buttons are turned off before the result is handled, so a second option cannot be tapped
  // during the delay.
  for (ChapterPuzzleOption* option : optionBtns) {
    if (option && option->optionBtn) option->optionBtn->interactable = false;
  }
  // The index needs no check, since it comes from the loop over optionBtns in TryShowOptions.
  if (ChapterPuzzleOption* tapped = optionBtns[index]) tapped->ShowMark();
  ShowResult(dialogContext.Chapter, index);
}

void ChapterPuzzleDialog::InitPuzzleContent() {
  for (ChapterPuzzleContent* content : puzzleContents) {
    if (!content) continue;
    // A solved puzzle has no option index, so it is stored as answer 0.
    content->Init(Guard([this] { ShowResult(dialogContext.Chapter, 0); }), isSelectedAnswer,
                  isShowAnswer);
  }
}

void ChapterPuzzleDialog::ShowResult(int chapter, int answer) {
  int stored = 0;
  // The first answer stands: once one is stored, later calls neither overwrite it nor schedule the
  // panel again. The value read into stored is not used.
  if (ClueRecodeManager::GetAnswer(chapter, stored)) return;
  // Saved before the delay, so closing the dialog while it runs does not lose the answer.
  ClueRecodeManager::Ensure().SaveAnswerRecode(chapter, answer);
  Timer::Schedule(
      NextPanelDelay, [this] { ShowNextPanel(); }, *this);
  FirebaseAnalyticsUtil::recordUserBehavior("truth_check_finish");
}

void ChapterPuzzleDialog::ShowNextPanel() {
  // An answer given just before the dialog was closed brings no panel over its slide-out.
  if (!nextCanvasGroup || IsClosing()) return;
  // The panel counts as shown from the start of its fade, so OnCloseClicked is already shut off
  // while the button is still waiting.
  nextCanvasGroup->Owner().SetActive(true);
  DoFade(*nextCanvasGroup, 1, NextPanelFade).OnComplete(Guard([this] {
    if (nextCanvasGroupBtn) nextCanvasGroupBtn->interactable = true;
  }));
}

bool ChapterPuzzleDialog::NextPanelShown() const {
  return nextCanvasGroup && nextCanvasGroup->Owner().IsActive();
}

void ChapterPuzzleDialog::OnCloseClicked() {
  // Once the next panel is up, OnNextLevelClicked is the way out.
  if (NextPanelShown() || IsClosing()) return;
  if (isShowAnswer) {
    Run(dialogContext.OnClose);
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(isSelectedAnswer ? "truth_close_answer"
                                                               : "truth_close_unanswer");
  } else if (isSelectedAnswer) {
    // An answer is stored but not yet revealed, so closing leads to the next panel and the dialog
    // stays open.
    ShowNextPanel();
  } else {
    Run(dialogContext.OnClose);
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior("truth_close_unanswer");
  }
}

void ChapterPuzzleDialog::OnNextLevelClicked() {
  // Keeps a second tap during the closing from running OnClose again.
  if (IsClosing()) return;
  Run(dialogContext.OnClose);
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("truth_close_wait");
}

bool ChapterPuzzleDialog::HandleBackEvent() {
  // Returns true even when the close was ignored, as it is while the next panel shows.
  OnCloseClicked();
  return true;
}

}  // namespace mirelune::story
