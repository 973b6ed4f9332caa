// The play clock's state and arithmetic. A game is timed in whole seconds from the wall-clock
// date-time, not by counting ticks: the seconds of the current run since StartTime are added to
// the seconds banked before it, so a pause, a late tick or a saved and re-read game loses no more
// than the fraction of a second between the last tick and a pause.
#pragma once

#include <cstdint>
#include <string>

#include "board/UserText.h"

namespace kabefuda {

struct ClockState {
  double StartTime = 0;  // days, as the platform's clock counts them
  int32_t BankedSeconds = 0;
  int32_t ElapsedSeconds = 0;
  bool TimerEnabled = false;
};

// The longest play time the program keeps: the six digits of a saved game's time field (over
// eleven days). The clock stops counting there, so a time never wraps into a negative one.
inline constexpr int32_t MaxPlaySeconds = 999999;

// seconds held to 0..MaxPlaySeconds.
int32_t HeldPlaySeconds(int64_t seconds);

// The clock's reading at now: the banked seconds plus the current run's, rounded to the nearest
// second (a half to the even one), held to 0..MaxPlaySeconds. A clock set back during the run
// counts the run as zero.
int32_t ElapsedSecondsAt(const ClockState& clock, double now);

// "%4d分%2d秒" for a number of seconds: minutes right-aligned in four places, seconds in two.
UserText PlayTimeText(int32_t seconds);
std::string FormatPlayTime(int32_t seconds);

}  // namespace kabefuda
