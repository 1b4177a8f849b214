// The code locks: a password typed on a keypad, a sum's answer, a letter code picked from tiles,
// a combination set on wheels, a sum built from number buttons, and switches set to symbols.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/tween/tween.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Button;
class FadeGroup;
class Image;
class InputField;
class MiniKeyword;
class Text;

class LoginEmailDialog : public CMiniGameDialog {
 public:
  static constexpr const char* password = "73958462";

  Wired<InputField> inputField{"inputField"};
  Wired<MiniKeyword> keyword{"keyword"};
  Wired<FadeGroup> tipsObj{"tipsObj"};

  void ReadyPlay() override;
  void OnSelectClick();
  void OnHelpClickEvent();
  void OnLoginClickEvent();

 protected:
  void OnDestroy() override;

 private:
  void OnValueChange(const std::string& text);
};

class ArithmeticDialog : public MiniGameDialog {
 public:
  static constexpr const char* answer = "377";

  Wired<Text> answerTxt{"answerTxt"};
  Wired<Node> lineImg{"lineImg"};
  Wired<MiniKeyword> keyword{"keyword"};
  Ref<Tween> tween;

  void ReadyPlay() override;
  void Complete() override;
  void Close() override;
  using MiniGameDialog::Close;

 protected:
  void OnDestroy() override;

 private:
  void OnValueChanged(const std::string& text);
};

// One letter tile of the punch bag, used once a try.
class PunchbagCodeOptions final : public Component {
 public:
  Wired<Text> letterTxt{"letterTxt"};
  char _letter = ' ';
  std::function<void(char)> OnClickLetter;

  void Init(char letter, std::function<void(char)> onClickLetter);
  void OnClickButton();
};

class PunchbagCodeDialog : public CMiniGameDialog {
 public:
  static constexpr const char* OPTION_LETTER = "QAETYZMO";
  static constexpr const char* ANSWER_LETTER = "ZETQ";

  Wired<Node> punchbag1{"punchbag1"};
  Wired<Node> punchbag2{"punchbag2"};
  std::vector<Ref<Text>> editorList;
  WiredList<PunchbagCodeOptions> optionList{"optionList"};
  std::string responseStr;

  void ReadyPlay() override;
  void OnClickPaper();

 private:
  void OnLetter(char letter);
  void UpdateEditors();
  void CheckFinish();
};

// One digit wheel of the wardrobe.
class WardrobeCodeOptions final : public Component {
 public:
  Wired<Text> text{"text"};
  int _number = 0;
  std::function<void(int)> OnClickLetter;

  void Init(int number, std::function<void(int)> onClickLetter);
  void OnTopClickButton();
  void OnBottomClickButton();

 private:
  void Turn(int number);
};

class WardrobeCodeDialog : public CMiniGameDialog {
 public:
  static constexpr const char* ANSWER_LETTER = "9371";

  Wired<Node> codeFrame{"codeFrame"};
  Wired<Node> door{"door"};
  WiredList<WardrobeCodeOptions> optionList{"optionList"};
  std::map<int, int> responseDic;

  void ReadyPlay() override;
  void OnClickPaper();

 private:
  void CheckFinish();
};

// One slot of the sum.
class TwentyFourPointChar final : public Component {
 public:
  Wired<Text> valueTxt{"valueTxt"};
  Wired<Image> bgImg{"bgImg"};
  Wired<Node> lineImg{"lineImg"};
  Sprite selectSprite;
  Sprite sourceSprite;
  Ref<Tween> tween;

  void Setup(int value);
  void PreLoad();
  void Reset();
  void HideLine();

 protected:
  void OnCreate() override;

 private:
  bool started = false;
};

class TwentyFourPointOption final : public Component {
 public:
  Wired<Button> btn{"btn"};  // A plain button: a number may be wanted twice in quick succession.
  Wired<Text> txt{"txt"};

  void Setup(int option, Action onClick);
};

// The board of the sum a + b x c - d = 24.
class TwentyFourPointGame final : public Component {
 public:
  static constexpr int result = 24;

  std::vector<Ref<TwentyFourPointChar>> chars;
  WiredList<TwentyFourPointOption> options{"options"};
  const std::vector<int> optionContexts{13, 2, 21, 8, 10, 7};
  std::vector<int> results;
  Action finish;

  void Init(Action onFinish);
  void SelectClick(int context);
  void CheckFinish();
  void Reset();
  void OnDeleteClick();
};

class TwentyFourPointDialog : public CMiniGameDialog {
 public:
  Wired<TwentyFourPointGame> twentyFourPointGame{"twentyFourPointGame"};
  Wired<Node> box{"box"};
  Wired<Node> tie{"tie"};

  void ReadyPlay() override;
  void OpenBox();
  void OnCollectTie();
};

// One switch of the fuse box, showing one of the symbols.
class ElectricityBoxItems final : public Component {
 public:
  Wired<Image> showImage{"showImage"};
  Wired<Text> showText{"showText"};
  Wired<Button> triggerBtn{"triggerBtn"};  // A plain button, which steps the symbol on every tap.
  int ItemID = 0;
  int AnswerID = 0;

  void InitItem(int id, std::function<void(int)> triggerBtnEvent);
  void ChangeAnswer(int answerID, const Sprite& answerSprite, const std::string& answerText);
  bool IsCorrectAnswer() const { return ItemID == AnswerID; }

 protected:
  void OnDestroy() override;
};

class ElectricityBoxDialog : public CMiniGameDialog {
 public:
  std::vector<Sprite> passwordSprites;
  WiredList<ElectricityBoxItems> electricityBoxItems{"electricityBoxItems"};
  WiredList<Image> lights{"lights"};

  void ReadyPlay() override;

 private:
  void InitShowView();
  void OnItemTriggerBtnClick(int id);
  void CheckAllAnswer();
  void ShowWinnerAnim();

  Ref<Tween> winner;
};

}  // namespace mirelune
