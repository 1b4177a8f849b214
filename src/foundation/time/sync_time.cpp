/*
 * Stores the host's timestamp with the monotonic reading at its arrival, and derives the current
 * time from both, so later changes to the device's date do not shift a synced clock.
 */
#include "foundation/time/sync_time.h"

#include <cmath>

#include "engine/data/log.h"
#include "engine/data/numbers.h"
#include "foundation/ports.h"
#include "foundation/time/time_util.h"

namespace mirelune {

void SyncTime::SyncServerTime() {
  if (HostFacadePort* host = Plugged<HostFacadePort>()) host->SyncTime();
}

void SyncTime::OnTimestampSynced(const std::string& time) {
  const std::optional<std::int64_t> seconds = ParseInt64(time);
  if (!seconds) {
    Log("The server time \"{}\" is not a number; the clock stays as it was", time);
    return;
  }
  Log("On server time synced: {},True", *seconds);
  syncedTimestamp = *seconds;
  // Must be taken together with the timestamp, since elapsed time counts from here.
  stopwatchStart = Clock::Current().Monotonic();
}

int SyncTime::GetServerTimestamp() const {
  // Zero or a negative answer counts as not synced.
  if (syncedTimestamp <= 0) return TimeUtil::GetCurrentUnixTimeStamp();
  const double elapsed = Clock::Current().Monotonic() - stopwatchStart;
  // Synced at 1000 with 2.5 seconds elapsed gives 1002; 3.5 gives 1004.
  return ToInt(std::nearbyint(static_cast<double>(syncedTimestamp) + elapsed));
}

DateTime SyncTime::ServerTime() const {
  if (syncedTimestamp <= 0) return DateTime::Now();
  return DateTime::FromUnix(GetServerTimestamp());
}

void SyncTime::OnLoginFail(const std::string& message) { Log("Login fail:{}", message); }

void SyncTime::OnLoginSuccess(const std::string& name) { Log("Login success:{}", name); }

}  // namespace mirelune
