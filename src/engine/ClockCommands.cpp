// Start, pause, continue and the clock's tick, with the command masks and the clock display.
#include "board/UserText.h"
#include "engine/Engine.h"

namespace kabefuda {

namespace {

constexpr const char* StartOverQuestion = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，最初からやり直しますか ? ");

}  // namespace

void Engine::ShowPlayTime(int32_t seconds) { dialogue_.ShowTimeText(PlayTimeText(seconds)); }

void Engine::SetTimerEnabled(bool on) {
  clock.TimerEnabled = on;
  dialogue_.SetTimerEnabled(on);
  ShowRedoState();
}

bool Engine::StartGame() {
  if (loading_) return false;
  if (Modified && !dialogue_.AskYesCancel(StartOverQuestion)) return false;
  board.ResetPlay();
  repaints_.DrawBoard();
  ForgetMoves();
  Mode = ProgramMode::Playing;
  // A new run counts from zero, whatever a saved game or an earlier pause left in the clock.
  clock.StartTime = dialogue_.Now();
  clock.BankedSeconds = 0;
  clock.ElapsedSeconds = 0;
  ShowPlayTime(0);
  SetTimerEnabled(true);
  SetCommandState(MaskRunning);
  NoteRecoveryCheckpoint();
  return true;
}

void Engine::PauseGame() {
  if (loading_) return;
  Mode = ProgramMode::Idle;
  SetTimerEnabled(false);
  // The fraction since the last tick is dropped: the pause banks what the display shows.
  clock.BankedSeconds = clock.ElapsedSeconds;
  SetCommandState(MaskPaused);
  NoteRecoveryCheckpoint();
}

void Engine::ContinueGame() {
  if (loading_) return;
  Mode = ProgramMode::Playing;
  clock.StartTime = dialogue_.Now();
  SetTimerEnabled(true);
  SetCommandState(MaskRunning);
  SetCommandEnabled(Command::Undo, history.MoveCount > 0);
}

void Engine::TickClock() {
  clock.ElapsedSeconds = ElapsedSecondsAt(clock, dialogue_.Now());
  ShowPlayTime(clock.ElapsedSeconds);
}

}  // namespace kabefuda
