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

UserText PlayTimeText(int32_t seconds) {
  char minutes[16];
  char secs[16];
  std::snprintf(minutes, sizeof minutes, "%4d", static_cast<int>(seconds / 60));
  std::snprintf(secs, sizeof secs, "%2d", static_cast<int>(seconds % 60));
  return {KABEFUDA_TRANSLATE_NOOP("Core", "%1分%2秒"), {{minutes}, {secs}}};
}

std::string FormatPlayTime(int32_t seconds) { return SourceTextOf(PlayTimeText(seconds)); }

}  // namespace kabefuda
