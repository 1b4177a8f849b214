// A line that the player types into. A tap gives it the keyboard and puts the caret where it
// landed; typed and pasted text goes in at the caret, within the character limit. The caret stands
// between grapheme clusters, the letters as a player sees them, and backspace takes one away.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace mirelune {

class InputField final : public Component, public ClickHandler, public TextHandler {
 public:
  static constexpr float CaretWidth = 4;            // Canvas units.
  static constexpr double CaretBlinkSeconds = 0.5;  // Real time, shown and then hidden.

  Ref<Text> textView;      // Shows what was typed; the template sets it.
  Ref<Node> placeholder;   // Shown while nothing is typed.
  int characterLimit = 0;  // Grapheme clusters; 0 for none.
  bool interactable = true;
  // The text view slides within a parent that clips it, rather than running past the field.
  bool slides = false;
  Color caretColor = Color::Black();

  // After every change the player makes, with the whole text.
  Event<const std::string&> onValueChanged;
  // When the field gives up the keyboard: Enter, a press elsewhere, or hiding.
  Event<const std::string&> onEndEdit;

  // Always valid UTF-8, on one line.
  const std::string& Value() const { return value; }
  // Takes the text as the player's own would be taken, and puts the caret at its end.
  void SetValue(std::string_view text);
  std::size_t Caret() const { return caret; }
  bool IsFocused() const;
  void Focus();

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextInput(std::string_view text) override;
  void OnEditKey(EditKey key) override;
  void OnFocusLost() override;

 protected:
  void OnAttach() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void Change(std::u32string letters, std::size_t newCaret);
  std::size_t Beside(std::u32string_view letters, bool right) const;
  void Show();
  void FollowCaret();

  std::string value;
  std::size_t caret = 0;  // Code points before it.
  double focusedAt = 0;
  Ref<Node> caretNode;
  std::optional<float> restingX;  // Where the text view stands when nothing slides.
};

}  // namespace mirelune
