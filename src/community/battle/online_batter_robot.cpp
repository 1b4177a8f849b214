/*
 * Simulates competitors that make finds at random intervals. InitRobots starts them from one
 * common time, and each ReceiveRobotMessage call asks every robot through Seek whether its
 * interval has passed, then reports a find to the frame. InitRobots has to run first, or there are
 * no robots to ask.
 */
#include "community/battle/online_batter_robot.h"

#include "community/battle/battle_performer.h"
#include "engine/core/time.h"
#include "engine/device.h"

namespace mirelune {

OnlineBatterRobot::OnlineBatterRobot(int order, float timeStamp)
    : Order(order), lastOperationTimeStamp(timeStamp) {
  RefreshOperationInterval(timeStamp);
}

bool OnlineBatterRobot::Seek(float timeStamp) {
  // At most one find is made per call, however late it comes; the next interval counts from this
  // time stamp.
  if (timeStamp - lastOperationTimeStamp < operationInterval) return false;
  PreformOperation(timeStamp);
  return true;
}

void OnlineBatterRobot::PreformOperation(float timeStamp) {
  ++MatchedCount;
  RefreshOperationInterval(timeStamp);
}

void OnlineBatterRobot::RefreshOperationInterval(float timeStamp) {
  lastOperationTimeStamp = timeStamp;
  // Drawn anew after each find, so robots that start together drift apart.
  operationInterval = Rng().Range(minInterval, maxInterval);
}

void OnlineBatterServer::InitRobots() {
  robots.clear();
  const auto now = static_cast<float>(Time::Now(TimeKind::Real));
  for (int order = 0; order < RobotCount; ++order) robots.emplace_back(order, now);
}

void OnlineBatterServer::ReceiveRobotMessage() {
  const auto now = static_cast<float>(Time::Now(TimeKind::Real));
  for (OnlineBatterRobot& robot : robots) {
    if (!robot.Seek(now)) continue;
    if (BattlePerformer* frame = battlePerformer) frame->RobotAction(robot);
  }
}

}  // namespace mirelune
