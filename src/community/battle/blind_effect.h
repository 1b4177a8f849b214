// The venetian blind that closes over the pictures between two legs of the three-level run, lets
// the next level be put in behind it, and opens again.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace mirelune {

class BlindEffect final : public Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/BlindEffect";
  static constexpr float StartDelay = 0.5f;
  static constexpr float TurnSeconds = 0.5f;
  static constexpr float SlatStagger = 0.02f;
  static constexpr float EdgeOn = 90;

  Wired<Node> selfRect{"selfRect"};
  Wired<Node> container{"container"};
  float cellSize = 200;
  float rotation = 0;
  Template cellPrefab;
  Action onEnterComplete, onExitComplete;
  std::vector<Ref<Image>> cellList;
  Ref<Tween> tweener;

  static BlindEffect* Show(Node& targetRect, Vec2 offsetV2, Action enterComplete,
                           Action exitComplete);

  void Initialize();
  void OnEnter();
  void OnExit();
  void OnEnterComplete();
  void OnExitComplete();
  void KillTween();
  void SetActive(bool active) { Owner().SetActive(active); }
};

}  // namespace mirelune
