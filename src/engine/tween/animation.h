// A timeline that a template gives to a node, played once from when the node first starts. The
// timeline belongs to this component, so taking the component off stops it where it stands.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace mirelune {

class Animation final : public Component {
 public:
  // Fills the sequence that the animation plays; a call in it is how the animation reaches the
  // methods of its node's other components at a set moment.
  using Timeline = std::function<void(Sequence&)>;

  explicit Animation(Timeline timeline) : timeline(std::move(timeline)) {}

  bool realtime = false;

  bool IsPlaying() const { return playing.Get() != nullptr; }

 private:
  void OnStart() override;

  Timeline timeline;
  Ref<Tween> playing;
};

}  // namespace mirelune
