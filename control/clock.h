#pragma once
// Time sources of a test: the wall clock (injectable), local calendar time for the protocol's
// file name, the random source of the shuffled order, and the hh:mm:ss form of durations.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace truvex {

using WallTime = std::chrono::system_clock::time_point;

// Returns the current instant; tests pass a fake one.
using Clock = std::function<WallTime()>;
// The system clock.
Clock SystemClock();

// Returns a number drawn uniformly from 0..bound-1 (bound >= 1).
using RandomSource = std::function<uint32_t(uint32_t bound)>;
// A uniform generator seeded from the clock, as a new test seeds it.
RandomSource ClockSeededRandom();

// A moment in the user's local calendar.
struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  bool operator==(const LocalDateTime&) const = default;
};
// The local calendar time of an instant.
LocalDateTime ToLocalDateTime(WallTime time);

// Hours, minutes and seconds of a non-negative duration (negative counts as zero).
struct HoursMinutesSeconds {
  int64_t hours = 0;
  int minutes = 0;
  int seconds = 0;
};
HoursMinutesSeconds SplitSeconds(int64_t totalSeconds);

// "hh:mm:ss": each part with a leading "0" below 10, hours of 10 or more as they are.
std::string FormatHms(int64_t totalSeconds);

// Whole seconds from `start` to `end`, milliseconds dropped; an end before the start (the
// clock was set back) gives 0. Instants, not times of day, so midnight does not matter.
int64_t ElapsedSeconds(WallTime start, WallTime end);

}  // namespace truvex
