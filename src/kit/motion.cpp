/*
 * Runs an endless there-and-back tween on the node's position from each enable to the next
 * disable, starting from the home that OnCreate stored.
 */
#include "kit/motion.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace mirelune::kit {

void Bob::OnEnable() {
  Node& node = Owner();
  node.anchoredPosition = home;
  DoValue(
      *this, [&node] { return node.anchoredPosition; },
      [&node](Vec2 at) { node.anchoredPosition = at; }, home + travel, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopType::Yoyo)
      .SetRealtime();
}

void Bob::OnDisable() {
  // The tween goes first, so that nothing moves the node after it is put back home.
  Tweens::KillAll(*this);
  Owner().anchoredPosition = home;
}

}  // namespace mirelune::kit
