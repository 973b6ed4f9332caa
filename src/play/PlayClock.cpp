// The play clock's arithmetic.
#include "play/PlayClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kabefuda {

namespace {

constexpr double SecondsPerDay = 86400.0;

}  // namespace

int32_t HeldPlaySeconds(int64_t seconds) {
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, MaxPlaySeconds));
}

int32_t ElapsedSecondsAt(const ClockState& clock, double now) {
  // nearbyint rounds in the default mode, to nearest with a half going to the even neighbour.
  const double run = std::nearbyint((now - clock.StartTime) * SecondsPerDay);
  // Held before the conversion: a clock years off must not overflow the integer.
  const double held = std::clamp(run, 0.0, static_cast<double>(MaxPlaySeconds));
  return HeldPlaySeconds(static_cast<int64_t>(clock.BankedSeconds) + static_cast<int64_t>(held));
}

std::string FormatPlayTime(int32_t seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%4d分%2d秒", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace kabefuda
