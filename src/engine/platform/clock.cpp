/*
 * Reads the standard clocks as fractional seconds and converts between Unix time and the local
 * calendar. Now goes through Clock::Current, so it follows whichever clock the run uses.
 */
#include "engine/platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace mirelune {
namespace {

template <class Source>
double SecondsOf() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::Monotonic() const { return SecondsOf<std::chrono::steady_clock>(); }
double SystemClock::UnixSeconds() const { return SecondsOf<std::chrono::system_clock>(); }

DateTime DateTime::Now() { return FromUnix(Clock::Current().UnixSeconds()); }

DateTime DateTime::FromUnix(double seconds) {
  constexpr double Year9999 = 253402214400;
  // The cast needs a finite number in range, and clamp would let NaN through. Rounding down first
  // puts -0.5 in second -1, where the cast alone would give 0.
  const auto moment = static_cast<std::time_t>(
      std::isnan(seconds) ? 0 : std::clamp(std::floor(seconds), -Year9999, Year9999));
  std::tm t{};
  localtime_r(&moment, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::int64_t DateTime::ToUnix() const {
  // With tm_isdst at -1, mktime itself finds out whether daylight saving applies on that date.
  std::tm t{.tm_sec = second,
            .tm_min = minute,
            .tm_hour = hour,
            .tm_mday = day,
            .tm_mon = month - 1,
            .tm_year = year - 1900,
            .tm_isdst = -1};
  return std::mktime(&t);
}

int DateTime::DayNumber() const {
  // The date is counted without a time zone, so a day of 23 or 25 hours still counts as one.
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return static_cast<int>(date.time_since_epoch().count());
}

}  // namespace mirelune
