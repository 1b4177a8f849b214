/*
 * Supplies the current time, from SyncTime if one exists and else from the device, and compares
 * dates by year and day of year. It keeps no state. The day comparisons first turn unix seconds
 * into a DateTime, so they follow calendar days and not spans of 24 hours.
 */
#include "foundation/time/time_util.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/data/numbers.h"
#include "foundation/time/sync_time.h"

namespace mirelune {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t SecondOfDay(const DateTime& date) {
  return date.hour * 3600 + date.minute * 60 + date.second;
}

}  // namespace

int TimeUtil::GetCurrentServerUnixTimeStamp() {
  if (const SyncTime* clock = SyncTime::Instance()) return clock->GetServerTimestamp();
  return GetCurrentUnixTimeStamp();
}

int TimeUtil::GetCurrentUnixTimeStamp() {
  return ToInt(std::trunc(Clock::Current().UnixSeconds()));
}

DateTime TimeUtil::UnixTimeStampToDateTime(double seconds) { return DateTime::FromUnix(seconds); }

int TimeUtil::ConverToUnixTimestamp(const DateTime& date) {
  return ToInt(static_cast<double>(date.ToUnix()));
}

// Counts from 1: the date built from the year alone is day 1.
int TimeUtil::DayOfYear(const DateTime& date) {
  return date.DayNumber() - DateTime{.year = date.year}.DayNumber() + 1;
}

bool TimeUtil::IsSameDay(double first, double second) {
  const DateTime a = DateTime::FromUnix(first), b = DateTime::FromUnix(second);
  // The year is compared too, since day numbers repeat every year.
  return a.year == b.year && DayOfYear(a) == DayOfYear(b);
}

bool TimeUtil::IsLater(double first, double second) {
  const DateTime a = DateTime::FromUnix(first), b = DateTime::FromUnix(second);
  // The day decides only within one year: day 1 of 2025 is later than day 366 of 2024.
  return a.year > b.year || (a.year == b.year && DayOfYear(a) > DayOfYear(b));
}

// 75 gives "01:15" and 6000 gives "100:00", as there is no hours part.
std::string TimeUtil::TimeFormatInMinSec(int seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0));
  return fmt::format("{:02}:{:02}", minutes, seconds - 60 * minutes);
}

std::int64_t TimeUtil::CalculateDays(const DateTime& end, const DateTime& start) {
  // Within a year the time of day plays no part: 23:59 to 00:01 the next day is 1. An end before
  // the start gives a negative count.
  if (end.year == start.year) return DayOfYear(end) - DayOfYear(start);
  // The start's date in the end's year, at midnight. 29 February becomes the 28th in a year
  // without it, so that the count still runs from the start's own day.
  DateTime anniversary{.year = end.year, .month = start.month, .day = start.day};
  if (start.month == 2 && start.day == 29 && !IsLeapYear(end.year)) anniversary.day = 28;
  const std::int64_t seconds =
      (anniversary.DayNumber() - start.DayNumber()) * SecondsPerDay - SecondOfDay(start);
  return seconds / SecondsPerDay + (DayOfYear(end) - DayOfYear(anniversary));
}

}  // namespace mirelune
