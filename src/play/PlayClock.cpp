// The play clock. A game is timed in whole seconds from the wall-clock date-time, not by counting
// ticks: the seconds of the current run since StartTime are added to the seconds banked before
// it, so a pause, a late tick or a saved and re-read game loses no more than the fraction of a
// second between the last tick and a pause.
#include <cmath>
#include <cstdio>

#include "app/Engine.h"

namespace kabefuda {

namespace {

constexpr const char* StartOverQuestion = "保存してませんが，最初からやり直しますか ? ";
constexpr double SecondsPerDay = 86400.0;

}  // namespace

std::string FormatPlayTime(int32_t seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%4d分%2d秒", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
  return text;
}

void Engine::ShowPlayTime(int32_t seconds) { fx.ShowTime(FormatPlayTime(seconds)); }

void Engine::SetTimerEnabled(bool on) {
  clock.TimerEnabled = on;
  fx.SetTimerEnabled(on);
}

bool Engine::StartGame() {
  if (Modified && !fx.AskYesCancel(StartOverQuestion)) return false;
  board.ResetPlay();
  fx.DrawBoard();
  history.MoveCount = 0;
  Mode = ModePlaying;
  // A new run counts from zero, whatever a saved game or an earlier pause left in the clock.
  clock.StartTime = fx.Now();
  clock.BankedSeconds = 0;
  clock.ElapsedSeconds = 0;
  ShowPlayTime(0);
  SetTimerEnabled(true);
  SetCommandState(MaskRunning);
  return true;
}

void Engine::PauseGame() {
  Mode = ModeIdle;
  SetTimerEnabled(false);
  // The fraction since the last tick is dropped: the pause banks what the display shows.
  clock.BankedSeconds = clock.ElapsedSeconds;
  SetCommandState(MaskPaused);
}

void Engine::ContinueGame() {
  Mode = ModePlaying;
  clock.StartTime = fx.Now();
  SetTimerEnabled(true);
  SetCommandState(MaskRunning);
  SetCommandEnabled(Command::Undo, history.MoveCount > 0);
}

void Engine::TickClock() {
  // nearbyint rounds in the default mode, to nearest with a half going to the even neighbour.
  const double seconds = (fx.Now() - clock.StartTime) * SecondsPerDay;
  clock.ElapsedSeconds = clock.BankedSeconds + static_cast<int32_t>(std::nearbyint(seconds));
  ShowPlayTime(clock.ElapsedSeconds);
}

}  // namespace kabefuda
