// Keyed countdowns on the server clock, each reporting the whole seconds left, once a second at
// most, falling, and a last 0 after which its key is gone.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace mirelune {

struct CountDownTimer {
  int TargetTimestamp = 0;
  std::function<void(int)> Callback;
  int calledSeconds = 0;
};

class CountDownCenter final : public Component {
 public:
  // The latest created centre of the run, or none.
  static CountDownCenter* DefaultCenter();

  void StartCountDown(int seconds, const std::string& key, std::function<void(int)> callback);
  void StopCountDown(const std::string& key);
  bool IsCounting(const std::string& key) const { return countdownDic.contains(key); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::map<std::string, CountDownTimer> countdownDic;
};

}  // namespace mirelune
