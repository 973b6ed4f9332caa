// The clock of a game: start, pause, continue and the tick, with the command masks and the clock
// display (play/PlayClock.h holds the clock's arithmetic).
#pragma once

#include <cstdint>

#include "engine/EngineService.h"
#include "engine/Session.h"

namespace kabefuda {


class GameClock : private EngineService {
 public:
  GameClock(Engine& engine, Session& session);

  // --- commands, through the gate ---
  // A new run from zero seconds on the board as drawn; false when the question about unsaved
  // work was cancelled.
  bool StartGame() { return session_.Obey(*this, &GameClock::RunStartGame); }
  void PauseGame() { session_.Obey(*this, &GameClock::RunPauseGame); }
  void ContinueGame() { session_.Obey(*this, &GameClock::RunContinueGame); }

  // The timer's tick: the clock read and shown.
  void TickClock();

  // --- for the engine's other services ---
  void ShowPlayTime(int32_t seconds);
  // The timer on or off; redo, offered only while it runs, follows.
  void SetTimerEnabled(bool on);

 private:
  bool RunStartGame();
  void RunPauseGame();
  void RunContinueGame();
};

}  // namespace kabefuda
