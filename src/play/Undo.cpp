// Taking back the last move: the inverse step of the last history entry, checked by the same
// rules as any move, and then that entry is dropped. Nothing is appended for the inverse, so a
// full history can be taken back too, and a game saved after an undo holds no move/inverse pair.
//
//   last move            inverse step
//   white -> yellow      yellow -> white
//   green -> white       white -> green  (rule tests pass: the board is the one before the move)
//   yellow -> white      white -> yellow (likewise)
//   white -> green       green -> white
#include "app/Engine.h"

namespace kabefuda {

void Engine::Undo() {
  if (history.MoveCount == 0) return;
  const TMove last = history.Moves[history.MoveCount];
  ClearMarks();
  // A history that does not belong to the board on show can meet a refused inverse step; then
  // the entry stays, since it was not taken back.
  if (!PerformMove(static_cast<uint8_t>(1 - last.Kind), last.Row, last.Col, true)) {
    fx.Beep();
    return;
  }
  // After the completion check: a solve by undo applies the solved command state, and the undo
  // stays available as long as there is a move to take back.
  SetCommandEnabled(Command::Undo, history.MoveCount > 0);
}

}  // namespace kabefuda
