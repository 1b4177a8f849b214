// The locked mail: four code cells filled from the keypad; the right code answers the question.
#pragma once

#include <string>
#include <vector>

#include "story/truth/chapter_puzzle_content.h"

namespace mirelune {
class MiniKeyword;
class Text;
}  // namespace mirelune

namespace mirelune::story {

class ChapterPuzzleMail final : public ChapterPuzzleContent {
 public:
  static constexpr const char* answer = "5173";

  Wired<Node> mailGroup{"mailGroup"}, selectedGroup{"selectedGroup"}, answerGroup{"answerGroup"};
  Wired<Text> answerTemp{"answerTemp"};      // The whole typed text.
  WiredList<Text> answerList{"answerList"};  // The code cells, one character each.
  Wired<MiniKeyword> keyword{"keyword"};

  void Init(Action onFinish, bool isSelectedAnswer, bool isShowAnswer) override;
  void ReadyPlay() override;
  void ShowSelected() override;
  void ShowAnswer() override;
  void OnValueChanged(const std::string& str);

 protected:
  void OnDestroy() override;

 private:
  void ShowViews(bool mail, bool selected, bool revealed, bool keypad);
  void FillCells(const std::string& str);
};

}  // namespace mirelune::story
