/*
 * Builds a screen's canvas layer and puts the night picture on it.
 */
#include "kit/backdrop.h"

#include "engine/ui/canvas.h"
#include "kit/picture.h"
#include "kit/theme.h"

namespace mirelune::kit {

Node& Screen(Node& parent, std::string name) {
  Node& screen = parent.AddChild(std::move(name));
  screen.Add<Canvas>();
  Night(screen);
  return screen;
}

Image& Night(Node& parent) {
  Image& night = parent.AddChild("night").Fill().Add<Image>(Art("Kit/night"));
  // Being first among its siblings keeps it behind pieces added earlier.
  night.Owner().SetSiblingIndex(0);
  return night;
}

}  // namespace mirelune::kit
