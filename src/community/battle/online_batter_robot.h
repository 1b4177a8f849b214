// Three robot competitors that would race the player through a match: each counts a find of its
// own every 3 to 5 seconds of real time. Their finds move nothing on the screen.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelune {

class BattlePerformer;

class OnlineBatterRobot {
 public:
  static constexpr float minInterval = 3;
  static constexpr float maxInterval = 5;

  OnlineBatterRobot(int order, float timeStamp);

  int MatchedCount = 0;
  int Order = 0;
  float operationInterval = 0;
  float lastOperationTimeStamp = 0;

  // Counts a find when its interval has passed since the last one; true when it did.
  bool Seek(float timeStamp);
  void PreformOperation(float timeStamp);
  void RefreshOperationInterval(float timeStamp);
};

class OnlineBatterServer final : public Component {
 public:
  static constexpr int RobotCount = 3;

  Ref<BattlePerformer> battlePerformer;
  std::vector<OnlineBatterRobot> robots;

  void InitRobots();
  void ReceiveRobotMessage();

 protected:
  void OnStart() override { InitRobots(); }
  void OnUpdate() override { ReceiveRobotMessage(); }
};

}  // namespace mirelune
