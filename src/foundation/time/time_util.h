// The current time on the server clock and on the device, and the day arithmetic of daily rules.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/clock.h"

namespace mirelune {

class TimeUtil {
 public:
  // Whole unix seconds on the server clock; the device's until the host has answered.
  static int GetCurrentServerUnixTimeStamp();
  // Whole unix seconds on the device clock, the fraction dropped.
  static int GetCurrentUnixTimeStamp();

  static DateTime UnixTimeStampToDateTime(double seconds);
  static int ConverToUnixTimestamp(const DateTime& date);
  // On the same local calendar day.
  static bool IsSameDay(double first, double second);
  // On a later local calendar day; a later time of the same day is not later.
  static bool IsLater(double first, double second);
  // "mm:ss", the minutes growing past two digits when they must.
  static std::string TimeFormatInMinSec(int seconds);
  // Calendar days from `start` to `end`.
  static std::int64_t CalculateDays(const DateTime& end, const DateTime& start);

  static int DayOfYear(const DateTime& date);
};

}  // namespace mirelune
