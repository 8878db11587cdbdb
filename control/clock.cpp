/*
 * Implements the test's time helpers: the injectable wall clock, a clock-seeded uniform random
 * source, conversion to local calendar time, and splitting and formatting of whole-second
 * durations.
 */
#include "control/clock.h"

#include <ctime>
#include <memory>
#include <random>

namespace truvex {

Clock SystemClock() {
  return [] { return std::chrono::system_clock::now(); };
}

RandomSource ClockSeededRandom() {
  // The tick count is cast to the generator's seed type. The generator is shared by every copy of
  // the returned function, so all copies draw from one sequence.
  const auto seed = static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  auto generator = std::make_shared<std::mt19937>(seed);
  return [generator](uint32_t bound) -> uint32_t {
    // Bounds 0 and 1 both give 0 without touching the generator, which keeps the distribution's
    // range 0..bound-1 non-empty.
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<uint32_t>(0, bound - 1)(*generator);
  };
}

LocalDateTime ToLocalDateTime(WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

HoursMinutesSeconds SplitSeconds(int64_t totalSeconds) {
  if (totalSeconds < 0) totalSeconds = 0;
  // Example: 3725 seconds gives 1 hour, 2 minutes and 5 seconds, which FormatHms shows as
  // "01:02:05".
  return {totalSeconds / 3600, static_cast<int>(totalSeconds / 60 % 60),
          static_cast<int>(totalSeconds % 60)};
}

namespace {
std::string TwoDigits(int64_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}
}  // namespace

std::string FormatHms(int64_t totalSeconds) {
  const HoursMinutesSeconds parts = SplitSeconds(totalSeconds);
  return TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

int64_t ElapsedSeconds(WallTime start, WallTime end) {
  if (end <= start) return 0;
  return std::chrono::floor<std::chrono::seconds>(end - start).count();
}

}  // namespace truvex
