// Hints: a wrong cell first, since every step after it would build on sand; otherwise the next
// step of reasoning from the player's cells, named by the rule that takes it.
#include <memory>

#include "solve/ColourConversion.h"
#include "solve/Judge.h"
#include "solve/RoomReading.h"
#include "solve/Solver.h"

namespace kabefuda::solve {

namespace {

// The player's colour of a cell; the flood and chain marks stand for the colour they mark.
int8_t PlayerColour(int8_t state) {
  switch (state) {
    case csGreen:
    case csChainFree:
    case csChainTouch:
    case csChainSplit:
      return kGreen;
    case csYellow:
    case csYellowReached:
      return kYellow;
    default:
      return state > csChainSplit ? kGreen : kUnknown;
  }
}

HintReason ReasonOf(Rule rule) {
  switch (rule) {
    case Rule::RoomCount: return HintReason::RoomCount;
    case Rule::GreensSideBySide: return HintReason::GreensSideBySide;
    case Rule::YellowRunAcrossThreeRooms: return HintReason::YellowRunAcrossThreeRooms;
    case Rule::YellowCutOff: return HintReason::YellowCutOff;
    default: return HintReason::None;
  }
}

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
  const Colouring solution = ColouringOf(verdict.Solution);
  Colouring known(puzzle.CellCount(), kUnknown);
  Hint wrong = Only(HintKind::WrongCell);
  int open = 0;
  for (int v = 0; v < puzzle.CellCount(); ++v) {
    known[v] = PlayerColour(board.Cell(v / puzzle.Cols + 1, v % puzzle.Cols + 1).State);
    if (known[v] == kUnknown) ++open;
    if (known[v] == kUnknown || known[v] == solution[v]) continue;
    if (wrong.Cells.empty()) wrong.Colour = ColourOf(solution[v]);
    wrong.Cells.push_back(PositionOf(puzzle, v));
  }
  if (!wrong.Cells.empty()) return wrong;
  if (open == 0) return Only(HintKind::Solved);

  const Deduction step = Solver(puzzle).NextDeduction(known);
  for (int v : step.Cells)
    if (solution[v] != step.Colour) return Only(HintKind::NothingFollows);  // never expected: reasoning is sound
  if (step.Cells.empty()) return Only(HintKind::NothingFollows);
  Hint hint = Only(HintKind::Follows);
  hint.Reason = ReasonOf(step.By);
  hint.Colour = ColourOf(step.Colour);
  hint.Cells = PositionsOf(puzzle, step.Cells);
  return hint;
}

}  // namespace kabefuda::solve
