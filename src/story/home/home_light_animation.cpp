/*
 * Drifts a node round an ellipse centred on the position it had at the start. Every update
 * advances the angle by speed times the frame's duration and pulls the node towards the point at
 * that angle.
 */
#include "story/home/home_light_animation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace mirelune {

void HomeLightAnimation::OnStart() { offset = rect->anchoredPosition; }

void HomeLightAnimation::OnUpdate() {
  if (!rect) return;
  timeCounter += speed * Time::Delta();
  PlayAnim(*rect, timeCounter, moveCircleWidth, moveCircleHeight);
}

void HomeLightAnimation::PlayAnim(Node& transform, float angle, float circleWidth,
                                  float circleHeight) {
  const Vec2 target = offset + Vec2(std::cos(angle) * circleWidth, std::sin(angle) * circleHeight);
  // The frame time serves as the weight, so only part of the gap is closed: at 0.02 seconds, a gap
  // of 100 shrinks by 2. The node therefore trails its target smoothly instead of jumping to it.
  transform.anchoredPosition = Lerp(transform.anchoredPosition, target, Time::Delta());
}

}  // namespace mirelune
