// Redo: a move taken back by undo, made again. It goes through PerformMove like any move, so the
// rules, the repaints of the cell and of its room's number, the unsaved-work flag and the
// completion check (with its congratulation, command state and record) are those of the move
// itself. The list of moves to redo is emptied by anything else that changes the game: a new
// move (ApplyMove), a new run (StartGame), any load (InstallPuzzle) and a new board size.
#include "engine/Engine.h"

namespace kabefuda {

bool Engine::CanRedo() const {
  return state_.Mode == ProgramMode::Playing && state_.clock.TimerEnabled && !state_.redo.IsEmpty();
}

void Engine::RunRedo() {
  if (state_.redo.IsEmpty()) return;
  const Move next = state_.redo.Next();
  ClearMarks();
  // After an undo the board is the one the move was first made on, so the rules accept it again;
  // should they not, the move stays on the list, as a refused undo keeps its entry.
  if (!PerformMove(next.Kind, next.Row, next.Col, false)) {
    dialogue_.Beep();
    return;
  }
  state_.redo.DropNext();
  ShowRedoState();
}

void Engine::ForgetMoves() {
  state_.history.MoveCount = 0;
  state_.redo.Clear();
  judging_.ForgetHintUsed();
  reveal_ = {};
}

void Engine::ShowRedoState() {
  const bool on = CanRedo();
  if (on == redoShown_) return;
  redoShown_ = on;
  dialogue_.ShowRedoAvailable(on);
}

}  // namespace kabefuda
