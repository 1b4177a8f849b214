// Where a run's time comes from, and the local calendar.
#pragma once

#include <compare>
#include <cstdint>

namespace mirelune {

class Clock {
 public:
  virtual ~Clock() = default;

  static const Clock& Current();

  // Seconds on a counter that never goes back.
  virtual double Monotonic() const = 0;
  // The device's wall clock, in seconds since 1970.
  virtual double UnixSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Monotonic() const override;
  double UnixSeconds() const override;
};

// Stands still until it is advanced.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double unixSeconds) : start(unixSeconds) {}

  void Advance(double seconds) { elapsed += seconds; }
  double Monotonic() const override { return elapsed; }
  double UnixSeconds() const override { return start + elapsed; }

 private:
  double start;
  double elapsed = 0;
};

// A date and a time of day in the device's time zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DateTime Now();
  static DateTime FromUnix(double seconds);
  std::int64_t ToUnix() const;
  // Calendar days since 1 January 1970.
  int DayNumber() const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace mirelune
