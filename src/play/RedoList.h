// The moves taken back by undo, which redo makes again: the last one taken back comes first. It
// belongs to the game on show, so anything else that changes the game (a new move, a new run, a
// load, a new board) empties it. Kept in memory only: a saved game holds its history alone.
#pragma once

#include <vector>

#include "play/MoveHistory.h"

namespace kabefuda {

struct RedoList {
  std::vector<Move> Moves;  // the next move to make again at the back

  bool IsEmpty() const { return Moves.empty(); }
  void Push(const Move& takenBack) { Moves.push_back(takenBack); }
  // Precondition: !IsEmpty().
  const Move& Next() const { return Moves.back(); }
  void DropNext() { Moves.pop_back(); }
  void Clear() { Moves.clear(); }
};

}  // namespace kabefuda
