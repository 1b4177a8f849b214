// The short tip line of a screen: a tip fades in, stays a second and fades out; a newer tip cuts
// the shown one short.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace mirelune {

class TipController final : public Component {
 public:
  static constexpr float FadeInSeconds = 0.2f;
  static constexpr float StaySeconds = 1;
  static constexpr float FadeOutSeconds = 0.5f;

  Wired<Node> tipContainer{"tipContainer"};
  // The template of one tip: a fade group with a text among its children.
  std::string tipTemplate = "Prefabs/Tutorial/Tip";

  // The latest created tip line of the run, or none.
  static TipController* Instance();
  // On the run's tip line; nothing happens while there is none.
  static void ShowTip(const std::string& message);
  void Show(const std::string& message);

 protected:
  void OnCreate() override;

 private:
  Ref<Sequence> tweener;
  Ref<Node> tip;
};

}  // namespace mirelune
