// The server clock: set from the host's answer to a time request, then carried on by the
// device's monotonic counter. Until the host answers, the device clock stands in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/clock.h"
#include "foundation/singleton.h"

namespace mirelune {

class SyncTime final : public ComponentSingleton<SyncTime> {
 public:
  std::int64_t syncedTimestamp = 0;
  double stopwatchStart = 0;  // The monotonic counter at the last sync.

  void SyncServerTime();
  // The host's answer: the server's unix seconds as decimal text. Any other text is logged and
  // leaves the clock as it was.
  void OnTimestampSynced(const std::string& time);

  // Rounded to the nearest second, a half going to the even neighbour.
  int GetServerTimestamp() const;
  DateTime ServerTime() const;

  // Accepted and logged only; the login itself lives elsewhere.
  void AutoLoginIfNeeded() {}
  static void OnLoginFail(const std::string& message);
  static void OnLoginSuccess(const std::string& name);

 protected:
  void OnStart() override { SyncServerTime(); }
};

}  // namespace mirelune
