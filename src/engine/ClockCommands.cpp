// Start, pause, continue and the clock's tick, with the command masks and the clock display.
#include "board/UserText.h"
#include "engine/Engine.h"

namespace kabefuda {

namespace {

constexpr const char* StartOverQuestion = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，最初からやり直しますか ? ");

}  // namespace

void Engine::ShowPlayTime(int32_t seconds) { dialogue_.ShowTimeText(PlayTimeText(seconds)); }

void Engine::SetTimerEnabled(bool on) {
  state_.clock.TimerEnabled = on;
  dialogue_.SetTimerEnabled(on);
  ShowRedoState();
}

bool Engine::RunStartGame() {
  if (state_.Modified && !dialogue_.AskYesCancel(StartOverQuestion)) return false;
  state_.board.ResetPlay();
  repaints_.DrawBoard();
  ForgetMoves();
  state_.Mode = ProgramMode::Playing;
  // A new run counts from zero, whatever a saved game or an earlier pause left in the clock.
  state_.clock.StartTime = dialogue_.Now();
  state_.clock.BankedSeconds = 0;
  state_.clock.ElapsedSeconds = 0;
  ShowPlayTime(0);
  SetTimerEnabled(true);
  SetCommandState(MaskRunning);
  NoteRecoveryCheckpoint();
  return true;
}

void Engine::RunPauseGame() {
  state_.Mode = ProgramMode::Idle;
  SetTimerEnabled(false);
  // The fraction since the last tick is dropped: the pause banks what the display shows.
  state_.clock.BankedSeconds = state_.clock.ElapsedSeconds;
  SetCommandState(MaskPaused);
  NoteRecoveryCheckpoint();
}

void Engine::RunContinueGame() {
  state_.Mode = ProgramMode::Playing;
  state_.clock.StartTime = dialogue_.Now();
  SetTimerEnabled(true);
  SetCommandState(MaskRunning);
  SetCommandEnabled(Command::Undo, state_.history.MoveCount > 0);
}

void Engine::TickClock() {
  state_.clock.ElapsedSeconds = ElapsedSecondsAt(state_.clock, dialogue_.Now());
  ShowPlayTime(state_.clock.ElapsedSeconds);
}

}  // namespace kabefuda
