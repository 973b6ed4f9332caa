// The engine's own housekeeping.
#include "app/Engine.h"

namespace kabefuda {

Engine::Engine(Effects& effects) : fx(effects) {}

void Engine::ClearBoardForNewSize() {
  board.ClearBoard();
  // Positions listed for the old board may lie on the new board's ring or beyond it.
  queue.Restart();
}

}  // namespace kabefuda
