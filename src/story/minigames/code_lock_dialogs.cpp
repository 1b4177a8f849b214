/*
 * Checks the player's input against a fixed answer in six locks: a password, a sum, a letter code,
 * number wheels, a four-number expression and a box of switches. In each, a widget or button
 * reports a change, the dialog or its game object updates what is shown, and a check either
 * accepts the input or lets the player go on. The password, sum and switches lead to GameFinish by
 * themselves. The letter code, wheels and expression first reveal something, and a further click
 * on it finishes the game.
 */
#include "story/minigames/code_lock_dialogs.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/widgets/animated_button.h"
#include "foundation/widgets/effects.h"
#include "story/minigames/mini_game_motion.h"
#include "story/minigames/widgets/mini_keyword.h"

namespace mirelune {
namespace {

constexpr float FlareSeconds = 0.8f;
constexpr Shake PrizeShake{.strength = {10, 0}, .vibrato = 10, .randomness = 90, .fadeOut = false};

void SetShown(Node* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// --- Password login ----------------------------------------------------------------------------

void LoginEmailDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  // The callback captures this dialog, which is why OnDestroy unregisters it.
  if (keyword)
    keyword->RegisterCallback(*this, [this](const std::string& text) { OnValueChange(text); });
}

void LoginEmailDialog::OnValueChange(const std::string& text) {
  if (inputField) inputField->SetValue(text);
}

// The tips and the keyword take turns: this shows the keyword and hides the tips, and
// OnHelpClickEvent does the reverse.
void LoginEmailDialog::OnSelectClick() {
  if (tipsObj) tipsObj->Owner().SetActive(false);
  if (keyword) keyword->Owner().SetActive(true);
}

void LoginEmailDialog::OnHelpClickEvent() {
  if (tipsObj) tipsObj->Owner().SetActive(true);
  if (keyword) keyword->Owner().SetActive(false);
}

void LoginEmailDialog::OnLoginClickEvent() {
  if (dialogContext.isMatched) return;
  if (inputField && inputField->Value() == password) {
    GameFinish();
    return;
  }
  if (inputField) inputField->SetValue("");
  // The field is overwritten with the text the keyword reports, so both are emptied; otherwise the
  // next key could bring the rejected text back.
  if (keyword) keyword->Clear();
  if (panel) {
    // Ends a shake that is still running, so that quick wrong tries don't leave two of them moving
    // the panel at once.
    Tweens::KillAll(*panel, true);
    MiniGameMotion::Play(DoShakeAnchorPos(
        *panel, 0.3f, {.strength = {15, 15}, .vibrato = 30, .randomness = 90, .fadeOut = false}));
  }
}

void LoginEmailDialog::OnDestroy() {
  if (keyword) keyword->UnregisterCallback(*this);
}

// --- Arithmetic answer -------------------------------------------------------------------------

void ArithmeticDialog::ReadyPlay() {
  MiniGameDialog::ReadyPlay();
  if (lineImg) tween = MiniGameMotion::Play(TweenUtil::DoFlare(*lineImg, FlareSeconds));
  if (keyword) {
    keyword->RegisterCallback(*this, [this](const std::string& text) { OnValueChanged(text); });
  }
}

void ArithmeticDialog::OnValueChanged(const std::string& text) {
  if (answerTxt) answerTxt->text = text;
  // Each change is displayed, but the text is judged only when it is as long as the answer. There
  // is no confirm step: the last character either wins or clears the keyword.
  if (text.size() != std::string_view(answer).size()) return;
  if (text == answer) {
    GameFinish();
  } else if (keyword) {
    keyword->Clear();
  }
}

void ArithmeticDialog::Complete() {
  MiniGameDialog::Complete();
  if (tween) tween->Kill();
  // Written here rather than taken from the typed text, so the solved view is right even if
  // nothing was typed.
  if (answerTxt) answerTxt->text = answer;
  if (okBtn) okBtn->Owner().SetActive(true);
  SetShown(lineImg, false);
  if (keyword) keyword->Owner().SetActive(false);
}

void ArithmeticDialog::Close() {
  MiniGameDialog::Close();
  if (tween) tween->Kill();
}

void ArithmeticDialog::OnDestroy() {
  if (keyword) keyword->UnregisterCallback(*this);
}

// --- Punch-bag letter code ---------------------------------------------------------------------

void PunchbagCodeOptions::Init(char letter, std::function<void(char)> onClickLetter) {
  _letter = letter;
  OnClickLetter = std::move(onClickLetter);
  if (letterTxt) letterTxt->text = std::string(1, letter);
  // Brings back a button that an earlier press has hidden.
  Owner().SetActive(true);
}

void PunchbagCodeOptions::OnClickButton() {
  // Hidden before the letter is reported. If that letter completes a wrong code, CheckFinish shows
  // all the buttons again, and hiding this one afterwards would leave it missing.
  Owner().SetActive(false);
  Run(OnClickLetter, _letter);
}

void PunchbagCodeDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  responseStr.clear();
  SetShown(punchbag1, true);
  SetShown(punchbag2, false);
  UpdateEditors();
  const std::string letters = OPTION_LETTER;
  for (std::size_t i = 0; i < optionList.size() && i < letters.size(); ++i) {
    if (optionList[i]) optionList[i]->Init(letters[i], [this](char letter) { OnLetter(letter); });
  }
}

void PunchbagCodeDialog::OnLetter(char letter) {
  // Once the code is full, further letters are ignored. A right code stays in responseStr, so the
  // input remains closed after it.
  if (responseStr.size() >= std::string_view(ANSWER_LETTER).size()) return;
  responseStr += letter;
  UpdateEditors();
  CheckFinish();
}

void PunchbagCodeDialog::UpdateEditors() {
  for (std::size_t i = 0; i < editorList.size(); ++i) {
    // Slots past the typed letters are blanked: after two letters, slots 0 and 1 show them and
    // slot 2 is empty. The same call therefore serves for typing and for clearing.
    if (editorList[i]) editorList[i]->text = i < responseStr.size() ? responseStr.substr(i, 1) : "";
  }
}

void PunchbagCodeDialog::CheckFinish() {
  if (responseStr.size() < std::string_view(ANSWER_LETTER).size()) return;
  // A right code only exchanges the bags; the game finishes when the paper is clicked. A wrong one
  // is emptied and every letter button returns.
  if (responseStr == ANSWER_LETTER) {
    SetShown(punchbag1, false);
    SetShown(punchbag2, true);
    return;
  }
  responseStr.clear();
  UpdateEditors();
  for (const Ref<PunchbagCodeOptions>& option : optionList) {
    if (option) option->Owner().SetActive(true);
  }
}

void PunchbagCodeDialog::OnClickPaper() { GameFinish(); }

// --- Wardrobe combination ----------------------------------------------------------------------

void WardrobeCodeOptions::Init(int number, std::function<void(int)> onClickLetter) {
  OnClickLetter = std::move(onClickLetter);
  _number = number;
  if (text) text->text = std::to_string(number);
}

void WardrobeCodeOptions::OnTopClickButton() { Turn((_number + 1) % 10); }
// Adding 9 steps back by one without going below zero: 0 becomes 9, and 5 becomes 14 % 10 = 4. In
// C++, -1 % 10 would be -1.
void WardrobeCodeOptions::OnBottomClickButton() { Turn((_number + 9) % 10); }

// Init sets the number without calling back; only a turn reports it, and so only a turn can open
// the lock.
void WardrobeCodeOptions::Turn(int number) {
  _number = number;
  if (text) text->text = std::to_string(number);
  Run(OnClickLetter, number);
}

void WardrobeCodeDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  responseDic.clear();
  SetShown(codeFrame, true);
  SetShown(door, false);
  for (std::size_t i = 0; i < optionList.size(); ++i) {
    // Copied into the callback by value, so each wheel keeps its own index after the loop has
    // moved on.
    const int wheel = static_cast<int>(i);
    if (optionList[i]) {
      optionList[i]->Init(0, [this, wheel](int digit) {
        responseDic[wheel] = digit;
        CheckFinish();
      });
    }
  }
}

void WardrobeCodeDialog::CheckFinish() {
  std::string code;
  for (const auto& [wheel, digit] : responseDic) code += std::to_string(digit);
  if (code != ANSWER_LETTER) return;
  // The door replaces the lock, and the game finishes only when the paper is clicked.
  SetShown(codeFrame, false);
  SetShown(door, true);
}

void WardrobeCodeDialog::OnClickPaper() { GameFinish(); }

// --- 24-point sum ------------------------------------------------------------------------------

void TwentyFourPointChar::OnCreate() {
  // The resting picture is taken once, before Setup can exchange it; taking it again later could
  // record the selected picture instead.
  if (started) return;
  started = true;
  if (bgImg) sourceSprite = bgImg->sprite;
  if (valueTxt) valueTxt->text = "";
  HideLine();
}

void TwentyFourPointChar::Setup(int value) {
  HideLine();
  if (valueTxt) valueTxt->text = std::to_string(value);
  if (bgImg) bgImg->sprite = selectSprite;
}

void TwentyFourPointChar::PreLoad() {
  if (!lineImg) return;
  // The previous flare is killed first, so a slot never has two running on its line.
  if (tween) tween->Kill();
  lineImg->SetActive(true);
  tween = MiniGameMotion::Play(TweenUtil::DoFlare(*lineImg, FlareSeconds));
}

void TwentyFourPointChar::Reset() {
  HideLine();
  if (valueTxt) valueTxt->text = "";
  // Reset can be called before OnCreate has kept a picture; sourceSprite then has no texture and
  // the slot's present picture is left alone.
  if (bgImg && sourceSprite.texture) bgImg->sprite = sourceSprite;
}

void TwentyFourPointChar::HideLine() {
  if (tween) tween->Kill();
  tween = {};
  if (lineImg) lineImg->SetActive(false);
}

void TwentyFourPointOption::Setup(int option, Action onClick) {
  if (txt) txt->text = std::to_string(option);
  if (btn) btn->onClick.Add(*this, std::move(onClick));
}

void TwentyFourPointGame::Init(Action onFinish) {
  finish = std::move(onFinish);
  results.clear();
  results.reserve(chars.size());
  for (const Ref<TwentyFourPointChar>& slot : chars) {
    if (slot) slot->Reset();
  }
  for (std::size_t i = 0; i < options.size() && i < optionContexts.size(); ++i) {
    const int value = optionContexts[i];
    if (options[i]) options[i]->Setup(value, Guard([this, value] { SelectClick(value); }));
  }
  // The flaring line marks the slot that the next number will fill.
  if (!chars.empty() && chars[0]) chars[0]->PreLoad();
}

// The count of numbers so far is also the index of the slot to fill. With four slots and two
// numbers chosen, this one goes to slot 2 and slot 3 starts to flare; the fourth number leads to
// the check. An option isn't used up, so the same number may be chosen again.
void TwentyFourPointGame::SelectClick(int context) {
  const std::size_t n = results.size();
  if (n >= chars.size()) return;
  if (chars[n]) chars[n]->Setup(context);
  results.push_back(context);
  if (results.size() == chars.size()) {
    CheckFinish();
  } else if (chars[n + 1]) {
    chars[n + 1]->PreLoad();
  }
}

void TwentyFourPointGame::CheckFinish() {
  if (results.size() < 4) return;
  const int a = results[0], b = results[1], c = results[2], d = results[3];
  results.clear();
  // The usual precedence applies, not left to right: 6, 4, 5, 2 gives 6 + 20 - 2 = 24, not (6 + 4)
  // * 5 - 2 = 48. The order in which the numbers are chosen therefore matters.
  if (a + b * c - d == result) {
    Run(finish);
  } else {
    Reset();
  }
}

void TwentyFourPointGame::Reset() {
  results.clear();
  for (const Ref<TwentyFourPointChar>& slot : chars) {
    if (slot) slot->Reset();
  }
  if (!chars.empty() && chars[0]) chars[0]->PreLoad();
}

// Slot n is the one now flaring and slot n - 1 the last one filled. After two choices, slot 2
// stops flaring, and slot 1 is emptied and flares in its place. With nothing chosen there is
// nothing to undo.
void TwentyFourPointGame::OnDeleteClick() {
  const std::size_t n = results.size();
  if (n == 0) return;
  if (n < chars.size() && chars[n]) chars[n]->Reset();
  results.pop_back();
  if (chars[n - 1]) {
    chars[n - 1]->Reset();
    chars[n - 1]->PreLoad();
  }
}

void TwentyFourPointDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  SetShown(box, false);
  if (twentyFourPointGame) twentyFourPointGame->Init(Guard([this] { OpenBox(); }));
}

// Solving the sum only opens the box; the game finishes when the tie is collected. The tie shakes
// after half a second.
void TwentyFourPointDialog::OpenBox() {
  SetShown(box, true);
  if (twentyFourPointGame) twentyFourPointGame->Owner().SetActive(false);
  if (!tie) return;
  Sequence& shake = MiniGameMotion::NewSequence(*tie);
  shake.AppendInterval(0.5f);
  shake.Append(DoShakeRotation(*tie, 0.5f, PrizeShake));
}

void TwentyFourPointDialog::OnCollectTie() { GameFinish(); }

// --- Electricity box ---------------------------------------------------------------------------

void ElectricityBoxItems::InitItem(int id, std::function<void(int)> triggerBtnEvent) {
  ItemID = id;
  if (!triggerBtn || !triggerBtnEvent) return;
  // Earlier handlers are dropped first, so initialising an item again doesn't make one click
  // advance it twice.
  triggerBtn->onClick.RemoveAll();
  triggerBtn->onClick.Add(*this, [this, event = std::move(triggerBtnEvent)] { event(ItemID); });
}

void ElectricityBoxItems::ChangeAnswer(int answerID, const Sprite& answerSprite,
                                       const std::string& answerText) {
  AnswerID = answerID;
  if (showImage) showImage->sprite = answerSprite;
  // An empty text means no change, so the previous text stays.
  if (showText && !answerText.empty()) showText->text = answerText;
}

void ElectricityBoxItems::OnDestroy() {
  if (triggerBtn) triggerBtn->onClick.RemoveAll();
}

void ElectricityBoxDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  InitShowView();
}

void ElectricityBoxDialog::InitShowView() {
  for (std::size_t i = 0; i < electricityBoxItems.size(); ++i) {
    ElectricityBoxItems* item = electricityBoxItems[i].Get();
    if (!item) continue;
    item->InitItem(static_cast<int>(i), [this](int id) { OnItemTriggerBtnClick(id); });
    // AnswerID is an index into passwordSprites, and each switch starts at 0. Setting it here runs
    // no check; only a click does.
    item->ChangeAnswer(0, passwordSprites.empty() ? Sprite{} : passwordSprites[0], "0");
  }
}

void ElectricityBoxDialog::OnItemTriggerBtnClick(int id) {
  if (id < 0 || id >= static_cast<int>(electricityBoxItems.size()) || passwordSprites.empty())
    return;
  ElectricityBoxItems* item = electricityBoxItems[id].Get();
  if (!item) return;
  int next = item->AnswerID + 1;
  // Wraps to the first picture after the last: with four pictures, 3 goes to 4 and then to 0.
  if (next >= static_cast<int>(passwordSprites.size())) next = 0;
  item->ChangeAnswer(next, passwordSprites[next], std::to_string(next));
  CheckAllAnswer();
}

void ElectricityBoxDialog::CheckAllAnswer() {
  for (const Ref<ElectricityBoxItems>& item : electricityBoxItems) {
    // One wrong or absent item is enough to stop here, so the switches can be set in any order.
    if (!item || !item->IsCorrectAnswer()) return;
  }
  ShowWinnerAnim();
}

void ElectricityBoxDialog::ShowWinnerAnim() {
  if (winner || dialogContext.isMatched) return;  // The lamps are already coming on.
  Sequence& glow = MiniGameMotion::NewSequence(*this);
  for (const Ref<Image>& lamp : lights) {
    // Inserted at the same moment, the lamps come on together, from 0.15 s to 0.5 s. The interval
    // appended after them holds the lit view until 0.8 s, when the game finishes.
    if (lamp) glow.Insert(0.15f, DoFade(*lamp, 1, 0.35f));
  }
  glow.AppendInterval(0.3f);
  glow.OnComplete(Guard([this] { GameFinish(); }));
  // Kept so that a click during the glow can't start a second one and finish the game twice.
  winner = glow;
}

}  // namespace mirelune
