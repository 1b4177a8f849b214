/*
 * Shows the locked mail in one of three states and checks the code typed on the keypad. Each
 * keypad change goes through OnValueChanged, which copies the text to the cells and, once it has
 * the code's length, either runs `finish` or empties everything for another try.
 */
#include "story/truth/chapter_puzzle_mail.h"

#include "engine/ui/text.h"
#include "story/minigames/widgets/mini_keyword.h"

namespace mirelune::story {

void ChapterPuzzleMail::Init(Action onFinish, bool isSelectedAnswer, bool isShowAnswer) {
  ChapterPuzzleContent::Init(std::move(onFinish), isSelectedAnswer, isShowAnswer);
  if (keyword) {
    keyword->RegisterCallback(*this, [this](const std::string& str) { OnValueChanged(str); });
  }
}

void ChapterPuzzleMail::ShowViews(bool mail, bool selected, bool revealed, bool keypad) {
  if (mailGroup) mailGroup->SetActive(mail);
  if (selectedGroup) selectedGroup->SetActive(selected);
  if (answerGroup) answerGroup->SetActive(revealed);
  if (keyword) keyword->Owner().SetActive(keypad);
}

void ChapterPuzzleMail::ReadyPlay() { ShowViews(true, false, false, true); }
void ChapterPuzzleMail::ShowSelected() { ShowViews(true, true, false, false); }
void ChapterPuzzleMail::ShowAnswer() { ShowViews(false, false, true, false); }

void ChapterPuzzleMail::FillCells(const std::string& str) {
  for (std::size_t i = 0; i < answerList.size(); ++i) {
    // Cells past the end of the text are blanked, so "51" fills two cells and clears the other
    // two.
    if (answerList[i]) answerList[i]->text = i < str.size() ? str.substr(i, 1) : "";
  }
}

void ChapterPuzzleMail::OnValueChanged(const std::string& str) {
  if (answerTemp) answerTemp->text = str;
  FillCells(str);
  const std::string typed = answerTemp ? answerTemp->text : str;
  // Shorter input is left to grow: "517" waits, "5173" finishes, and "5170" is wiped.
  if (typed.size() != std::string_view(answer).size()) return;
  if (typed == answer) {
    Run(finish);
    return;
  }
  if (keyword) keyword->Clear();
  if (answerTemp) answerTemp->text.clear();
  FillCells("");
}

void ChapterPuzzleMail::OnDestroy() {
  if (keyword) keyword->UnregisterCallback(*this);
}

}  // namespace mirelune::story
