// Asks for one to five stars: five lead to the store page, fewer to the feedback channel.
#pragma once

#include <array>

#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

// Keeps the parts, measures and state of the star dialog, where the five star handlers all lead
// into ChooseStars.
class RateUsDialog final : public Dialog<> {
 public:
  static constexpr const char* Question = "Rate 5 Stars in Google Play?";
  // Added to the height of both the content and its background. TopRise is half of it and
  // ButtonsRise 25 less, so a new height calls for new rises too.
  static constexpr float GrowHeight = 250;
  static constexpr float GrowSeconds = 0.2f;
  static constexpr float TopRise = 125;
  static constexpr float ButtonsRise = 225;
  static constexpr float StarPopScale = 1.4f;
  // The time for one way: a pop grows and shrinks back in 0.6 seconds.
  static constexpr float StarPopSeconds = 0.3f;

  Wired<Node> rectContent{"rectContent"}, rectPanelBg{"rectPanelBg"}, rectTop{"rectTop"},
      rectStars{"rectStars"}, rectButtons{"rectButtons"};
  Wired<Node> fivePanel{"fivePanel"}, fourPanel{"fourPanel"};
  Wired<AnimatedButton> submit{"submit"}, back{"back"}, close{"close"};
  Wired<Text> rateText{"rateText"};
  // Index i holds the star that stands for i + 1.
  std::array<Ref<AnimatedButton>, 5> stars;
  std::array<Sprite, 2> sprites;  // Unlit, lit.
  // 0 until the first choice, then 1 to 5.
  int number = 0;
  // Differs from number only while a new choice is being animated.
  int lastNumber = 0;
  // True from the first choice on, once the dialog has been told to grow.
  bool anim = false;

  using Dialog<>::Show;
  void Show() override;
  void OnStarClick1() { ChooseStars(1); }
  void OnStarClick2() { ChooseStars(2); }
  void OnStarClick3() { ChooseStars(3); }
  void OnStarClick4() { ChooseStars(4); }
  void OnStarClick5() { ChooseStars(5); }
  void OnSubmitClick();
  void RateUsUnderFourStar();
  void RateUsFiveStar();
  void OnBackClick();
  void OnCloseClick();

 private:
  void ChooseStars(int count);
  void PlayStarAnim();
  void Grow();
  void SetStar(int index, bool lit);
};

}  // namespace mirelune
