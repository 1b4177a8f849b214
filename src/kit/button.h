// Buttons: a chunky glossy one with a word, a square one with an icon, a round one for bars, and
// the close button in a sheet's corner. Each is a tap target of at least 120 each way.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/widgets/animated_button.h"
#include "kit/theme.h"

namespace mirelune::kit {

// A word on a coloured button. The node is named after the handler it runs.
AnimatedButton& Button(Node& parent, std::string name, std::string label, Tone tone,
                       float width = measure::ButtonWidth);
// The same, one and a half times as wide, for the one way on.
AnimatedButton& WideButton(Node& parent, std::string name, std::string label, Tone tone);
// A price or a reward beside the word: a picture and a number under it ("ADD TIME", coin, "200").
AnimatedButton& PriceButton(Node& parent, std::string name, std::string label,
                            std::string_view icon, std::string price, Tone tone = Gold,
                            float width = measure::WideButtonWidth);
// An icon on a square button.
AnimatedButton& IconButton(Node& parent, std::string name, std::string_view icon, Tone tone,
                           float size = measure::IconButton);
// An icon or a picture on a round button.
AnimatedButton& RoundButton(Node& parent, std::string name, std::string_view icon, Tone tone,
                            float size = measure::IconButton);
// The way out at the upper right of the sheet that holds `sheet`.
AnimatedButton& CloseButton(Node& sheet, std::string name = "closeBtn");

// A key of a pad that is pressed over and over (digits, a wheel's arrows, a switch): drawn as a
// button, but a plain one, which takes every press at once however fast they come. Its face
// darkens while a finger is on it.
mirelune::Button& Key(Node& parent, std::string name, std::string label, Tone tone, Vec2 size);
mirelune::Button& IconKey(Node& parent, std::string name, std::string_view icon, Tone tone,
                          float size);

// The pressed look of a key.
class PressShade final : public Component, public PressHandler {
 public:
  static constexpr float Shade = AnimatedButton::PressedShade;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Lift(); }

 protected:
  // A key hidden under the finger comes back with its plain look.
  void OnDisable() override { Lift(); }

 private:
  void Lift();
};

// On every kit button: while the button takes no presses it is drawn in grey, so that a player
// sees it before trying it.
class GreyWhenIdle final : public Component {
 public:
  Wired<AnimatedButton> button{"button"};

 protected:
  void OnLateUpdate() override;

 private:
  bool shownGrey = false;
};

// Makes a button's face take presses as a kit button does, drawn in grey while it takes none.
AnimatedButton& Pressable(Node& face);

// The word on a button or a key, to change it later.
Text* LabelOf(Component& button);

}  // namespace mirelune::kit
