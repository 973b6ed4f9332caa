// Hints: a wrong cell first, since every step after it would build on sand; otherwise the next
// step of reasoning from the player's cells, named by the rule that takes it.
#include <memory>

#include "solve/CellIndices.h"
#include "solve/Judge.h"
#include "solve/RoomReading.h"
#include "solve/Solver.h"

namespace kabefuda::solve {

namespace {

Hint Only(HintKind kind) {
  Hint hint;
  hint.Kind = kind;
  return hint;
}

}  // namespace

Hint FindHint(const Board& board, const Verdict& verdict) {
  Puzzle puzzle;
  std::vector<int> faults;
  std::string why;
  if (verdict.Kind != VerdictKind::Unique || !ReadRooms(board, puzzle, faults, why) ||
      static_cast<int>(verdict.Solution.size()) != puzzle.CellCount())
    return Only(HintKind::NoUniqueSolution);
  const Colouring solution = verdict.Solution;
  Colouring known(puzzle.CellCount(), csWhite);
  Hint wrong = Only(HintKind::WrongCell);
  int open = 0;
  for (int v = 0; v < puzzle.CellCount(); ++v) {
    known[v] = static_cast<CellColour>(board.Cell(v / puzzle.Cols + 1, v % puzzle.Cols + 1).State);
    if (known[v] == csWhite) ++open;
    if (known[v] == csWhite || known[v] == solution[v]) continue;
    if (wrong.Cells.empty()) wrong.Colour = solution[v];
    wrong.Cells.push_back(PositionOf(puzzle, v));
  }
  if (!wrong.Cells.empty()) return wrong;
  if (open == 0) return Only(HintKind::Solved);

  const Deduction step = Solver(puzzle).NextDeduction(known);
  for (int v : step.Cells)
    if (solution[v] != step.Colour) return Only(HintKind::NothingFollows);  // never expected: reasoning is sound
  if (step.Cells.empty()) return Only(HintKind::NothingFollows);
  Hint hint = Only(HintKind::Follows);
  hint.Reason = step.By;
  hint.Colour = step.Colour;
  hint.Cells = PositionsOf(puzzle, step.Cells);
  return hint;
}

}  // namespace kabefuda::solve
