// The clock of a game: start, pause, continue and the tick, with the command masks and the clock
// display (play/PlayClock.h holds the clock's arithmetic).
#pragma once

#include <cstdint>

#include "engine/EngineService.h"
#include "engine/Outcome.h"
#include "engine/Session.h"

namespace kabefuda {


class GameClock : private EngineService {
 public:
  GameClock(Engine& engine, Session& session);

  // --- commands, through the gate; each returns what became of it, as it reports it ---
  // A new run from zero seconds on the board as drawn, its rooms built from it first:
  // ClockStarted; StartRefused with the room builder's message when the board is no valid
  // problem; or None when the question about unsaved work was cancelled.
  Outcome StartGame() { return session_.Obey(*this, &GameClock::RunStartGame); }
  // Paused; Continued.
  Outcome PauseGame() { return session_.Obey(*this, &GameClock::RunPauseGame); }
  Outcome ContinueGame() { return session_.Obey(*this, &GameClock::RunContinueGame); }

  // The timer's tick: the clock read and shown.
  void TickClock();

  // --- for the engine's other services ---
  void ShowPlayTime(int32_t seconds);
  // The timer on or off; redo, offered only while it runs, follows.
  void SetTimerEnabled(bool on);

 private:
  Outcome RunStartGame();
  Outcome RunPauseGame();
  Outcome RunContinueGame();
  // Reports an outcome of kind and returns it.
  Outcome Told(OutcomeKind kind);
};

}  // namespace kabefuda
