// Start, pause, continue and the clock's tick (GameClock.h).
#include "engine/GameClock.h"

#include "board/RoomBuilder.h"
#include "board/UserText.h"
#include "engine/Engine.h"

namespace kabefuda {

namespace {

constexpr const char* StartOverQuestion = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，最初からやり直しますか ? ");

}  // namespace

GameClock::GameClock(Engine& engine, Session& session) : EngineService(engine, session) {}

void GameClock::ShowPlayTime(int32_t seconds) { dialogue_.ShowTime(PlayTimeText(seconds)); }

Outcome GameClock::Told(OutcomeKind kind) {
  const Outcome outcome = Outcome::Of(kind);
  dialogue_.Report(outcome);
  return outcome;
}

void GameClock::SetTimerEnabled(bool on) {
  game_.clock.TimerEnabled = on;
  dialogue_.SetTimerEnabled(on);
  engine_.Play().ShowRedoState();
}

Outcome GameClock::RunStartGame() {
  // Rooms are built when a text is read; the editor changes walls and clues without them. Play
  // checks its moves against the rooms, so they are built from the board on show, which a
  // problem read from a file gives unchanged, and a board that is no problem does not start.
  if (const RoomBuildResult rooms = BuildRoomsOf(game_.board); !rooms.Ok) {
    const Outcome refusal = Outcome::StartRefusal(rooms.Message);
    dialogue_.Report(refusal);
    return refusal;
  }
  if (game_.Modified && !dialogue_.Ask({StartOverQuestion, {}})) return {};
  game_.board.ResetPlay();
  repaints_.DrawBoard();
  engine_.Play().ForgetMoves();
  game_.Mode = ProgramMode::Playing;
  // A new run counts from zero, whatever a saved game or an earlier pause left in the clock.
  game_.clock.StartTime = dialogue_.Now();
  game_.clock.BankedSeconds = 0;
  game_.clock.ElapsedSeconds = 0;
  ShowPlayTime(0);
  SetTimerEnabled(true);
  session_.SetCommandState(MaskRunning);
  engine_.Recovery().NoteRecoveryCheckpoint();
  return Told(OutcomeKind::ClockStarted);
}

Outcome GameClock::RunPauseGame() {
  game_.Mode = ProgramMode::Idle;
  SetTimerEnabled(false);
  // The fraction since the last tick is dropped: the pause banks what the display shows.
  game_.clock.BankedSeconds = game_.clock.ElapsedSeconds;
  session_.SetCommandState(MaskPaused);
  engine_.Recovery().NoteRecoveryCheckpoint();
  return Told(OutcomeKind::Paused);
}

Outcome GameClock::RunContinueGame() {
  game_.Mode = ProgramMode::Playing;
  game_.clock.StartTime = dialogue_.Now();
  SetTimerEnabled(true);
  session_.SetCommandState(MaskRunning);
  session_.SetCommandEnabled(Command::Undo, game_.history.MoveCount > 0);
  return Told(OutcomeKind::Continued);
}

void GameClock::TickClock() {
  game_.clock.ElapsedSeconds = ElapsedSecondsAt(game_.clock, dialogue_.Now());
  ShowPlayTime(game_.clock.ElapsedSeconds);
}

}  // namespace kabefuda
