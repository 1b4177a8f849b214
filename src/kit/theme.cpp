/*
 * Maps a tone to its button picture, its round picture and the dark edge of its letters. The
 * switches name each tone and have no default, so a compiler can warn when a new tone is left out;
 * the return after each one answers for a value outside the enum.
 */
#include "kit/theme.h"

namespace mirelune::kit::art {

std::string_view ButtonPicture(Tone tone) {
  switch (tone) {
    case Green:
      return "Kit/button_green";
    case Gold:
      return "Kit/button_gold";
    case Violet:
      return "Kit/button_violet";
    case Rose:
      return "Kit/button_rose";
  }
  return "Kit/button_violet";
}

std::string_view RoundPicture(Tone tone) {
  switch (tone) {
    case Green:
      return "Kit/round_green";
    case Gold:
      return "Kit/round_gold";
    case Violet:
      return "Kit/round_violet";
    case Rose:
      return "Kit/round_rose";
  }
  return "Kit/round_violet";
}

Color LabelEdge(Tone tone) {
  switch (tone) {
    case Green:
      return Color::Hex(0x0f4d21);
    case Gold:
      return Color::Hex(0x8a4a04);
    case Violet:
      return Color::Hex(0x2a1870);
    case Rose:
      return Color::Hex(0x6a1230);
  }
  return palette::NightDeep;
}

}  // namespace mirelune::kit::art
