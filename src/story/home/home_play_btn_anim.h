// The Play button's call to be pressed: it swells now and then, a glint flashes on it and a band
// of light slides across it.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {

class Image;
class Node;

class HomePlayBtnAnim final : public Component {
 public:
  static constexpr float ProgressEndX = 342;

  Wired<Image> light{"light"};
  Wired<Node> progress{"progress"};

 protected:
  void OnStart() override;
};

}  // namespace mirelune
