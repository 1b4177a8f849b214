// A light that drifts round an ellipse about where the template put it, trailing a little behind
// its point so that it moves softly.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace mirelune {

class Node;

class HomeLightAnimation final : public Component {
 public:
  Wired<Node> rect{"rect"};  // What moves.
  float moveCircleWidth = 30;
  float moveCircleHeight = 30;
  float speed = 2;  // Radians a second.

  float timeCounter = 0;
  Vec2 offset;

  void PlayAnim(Node& transform, float timeCounter, float circleWidth, float circleHeight);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace mirelune
