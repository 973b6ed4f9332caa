// The history of a problem's edits, for undo and redo in the editor: each edit is kept as the
// walls and clues the board had before it (a snapshot: a board of 126 × 126 holds some 64 000
// edges and cells, a copy of which takes well under a millisecond). Undo hands back the board as
// it was before the last edit and keeps the board it replaced for redo; a new edit clears what
// could be redone. Plain C++: the engine (engine/Editing.h) says when an edit happens and shows
// what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"

namespace kabefuda {

// A problem's walls and clues, its size, and the name, save filter and file it was shown under (a
// new board and a made problem change those as well).
struct ProblemSnapshot {
  int16_t Rows = 0;
  int16_t Cols = 0;
  // The edge and corner states of the interior grid, row by row, and the clue of every cell.
  std::vector<int8_t> Edges;
  std::vector<unsigned char> Clues;
  std::string Name;
  int FilterIndex = 0;
  // The problem's file, which a new board leaves (GameState::ProblemFile).
  std::string File;
};

ProblemSnapshot SnapshotOf(const Board& board);
// Puts snapshot's walls and clues on board. A board of another size is cleared for the
// snapshot's size first (Board::ClearBoard); the cells' colours are left as they are otherwise.
// Returns whether the size changed. Precondition: the snapshot was taken of a board.
bool RestoreSnapshot(Board& board, const ProblemSnapshot& snapshot);

class EditHistory {
 public:
  // An edit is about to change the problem, which is before as it stands: redo is no more.
  void Record(ProblemSnapshot before);
  // The problem before the last edit, keeping current to redo; none when no edit was made.
  std::optional<ProblemSnapshot> TakeBack(ProblemSnapshot current);
  // The problem of the last edit taken back, keeping current to undo again; none when none waits.
  std::optional<ProblemSnapshot> MakeAgain(ProblemSnapshot current);
  // Another problem is on show (a file was loaded): its edits begin afresh.
  void Forget();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  std::vector<ProblemSnapshot> undo_;
  std::vector<ProblemSnapshot> redo_;
};

}  // namespace kabefuda
