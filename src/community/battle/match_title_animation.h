// Small animations of the match screen: arrows that pass one after another through a mask, and a
// title whose dots count up while the player waits.
#pragma once

#include <array>
#include <string>

#include "engine/core/tasks.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

class BattleArrowAnim final : public Component {
 public:
  Ref<Node> maskRect;
  Wired<Image> arrow{"arrow"};
  int index = 0;  // The arrow's place in its row.
  float speed = 3;
  int count = 6;
  float interval = 0;
  Vec2 startPos, endPos;
  Ref<Tween> sequence;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Stop();
};

class MatchTitleAnimation final : public Component {
 public:
  float tiemr = 0.4f;
  Ref<Text> titleInfo;
  int index = 0;
  std::string title;
  std::array<std::string, 4> arr;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartTimer();

  bool started = false;
  Ref<Task> timer;
};

}  // namespace mirelune
