// The spark that flies from a found difference to its new place in the bar under the pictures.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace mirelune::story {

class ClueFireworksAnim final : public Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Effects/ClueFireworks";
  static constexpr float FlightSeconds = 1.5f;
  static constexpr float ShowsAfter = 0.4f;
  static constexpr float LandingPause = 0.15f;

  // What flies: the template's layer stays over the screen while its spark moves.
  Wired<Node> spark{"spark"};

  // From one world point to another; `onComplete` runs once it has landed.
  static void Show(Vec2 from, Vec2 to, Action onComplete);
  void PlayAnim(Vec2 from, Vec2 to, Action onComplete);
};

}  // namespace mirelune::story
