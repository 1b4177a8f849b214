// A switch: a row that names what it switches and shows a knob on a track. Its picture is the
// button's inner image, so the dialog that owns it swaps the on and off pictures. And a tick box.
#pragma once

#include <string>

#include "kit/button.h"

namespace mirelune::kit {

// The switch's two pictures, the knob on the right with a tick, and on the left with a cross.
Sprite SwitchPicture(bool on);

// The whole row takes the tap: an icon, the name of what it switches, and the switch.
AnimatedButton& Switch(Node& parent, std::string name, std::string label, std::string_view icon,
                       bool on = true, float width = measure::ContentWidth);

// A box to tick, with what it says beside it; the whole row takes the tap. An empty box is not
// ticked; a ticked one shows a dark tick on light paper. The dialog that owns it shows and hides
// `tick`.
struct TickBox {
  AnimatedButton& button;
  Node& tick;
};
TickBox MakeTickBox(Node& parent, std::string name, std::string label,
                    float width = measure::ContentWidth);

}  // namespace mirelune::kit
