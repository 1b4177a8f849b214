// The frame's time: game time, which the time scale slows or stops, and real time.
#pragma once

#include <cstdint>

namespace mirelune {

enum class TimeKind { Game, Real };

class Time {
 public:
  static constexpr double LongestFrame = 1.0 / 3;
  // Sums of frame times drift a little; a moment this close counts as reached.
  static constexpr double Tolerance = 1e-5;

  static Time& Current();

  // Seconds since the frame before.
  static float Delta(TimeKind kind = TimeKind::Game);
  // Seconds from the start of the run to the start of this frame.
  static double Now(TimeKind kind = TimeKind::Game);
  static std::int64_t Frame() { return Current().frame; }

  static float Scale() { return Current().scale; }
  static void SetScale(float scale) { Current().scale = scale; }

  void BeginFrame(double realSeconds);

 private:
  float scale = 1;
  double gameDelta = 0;
  double realDelta = 0;
  double gameNow = 0;
  double realNow = 0;
  std::int64_t frame = 0;
};

}  // namespace mirelune
