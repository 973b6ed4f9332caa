// Showing the solution during a game, and taking it back. The solution is put on the board as
// moves through the move rules, in two passes: every coloured cell that is wrong goes back to
// white, then every open cell takes its colour. Each board on the way is the player's correct
// cells plus some of the solution's, a part of the solution, so no rule refuses a step. The game
// then ends as a solved one does (clock stopped, the solved command state) but quietly: no
// congratulation, no record and no answer file, and a later solve of this run sets none either.
//
// The reveal is remembered as the stretch of the history its moves fill: the next undo, while the
// history ends there, takes the whole stretch back at once, and the player is where they were
// (with the clock still stopped; 開始 starts a new run). A new run, a load or a new board forgets
// it.
#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "play/MoveHistory.h"

namespace kabefuda {

namespace {

// The step that takes a cell of colour from toward to (one colour apart, white between).
uint8_t StepToward(int8_t from, int8_t to) {
  if (from == csGreen || to == csYellow) return mvTowardYellow;
  return mvTowardGreen;
}

}  // namespace

SolutionShowing Engine::RunShowKeptSolution() {
  if (!CanShowSolution()) return SolutionShowing::Refused;
  const solve::Verdict* kept = judging_.KeptVerdictFor(ProblemTextOf(state_.board));
  if (!kept) return SolutionShowing::NoneKept;
  return RevealSolution(*kept);
}

SolutionShowing Engine::RunShowSolutionFrom(const JudgeJob& job, const solve::Verdict& verdict) {
  if (!CanShowSolution() || verdict.Kind == solve::VerdictKind::Stopped) return SolutionShowing::Refused;
  judging_.Keep(job, verdict);
  return RevealSolution(verdict);
}

SolutionShowing Engine::RevealSolution(const solve::Verdict& verdict) {
  if (verdict.Kind == solve::VerdictKind::None || verdict.Kind == solve::VerdictKind::BadBoard)
    return SolutionShowing::NoSolution;
  if (verdict.Kind != solve::VerdictKind::Unique) return SolutionShowing::Several;
  ClearMarks();
  ClearFrames();
  Board& board = state_.board;
  const auto solutionAt = [&](int i, int j) {
    return static_cast<int8_t>(verdict.Solution[static_cast<size_t>((i - 1) * board.Cols + (j - 1))]);
  };
  // Two moves at most for each cell: refused as a whole rather than left half shown.
  int needed = 0;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) {
      const int8_t now = board.Cell(i, j).State;
      needed += now == csWhite ? 1 : now != solutionAt(i, j) ? 2 : 0;
    }
  if (state_.history.MoveCount + needed > MoveHistory::Capacity) return SolutionShowing::TooManyMoves;

  const int from = state_.history.MoveCount;
  revealing_ = true;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j)
      if (const int8_t now = board.Cell(i, j).State; now != csWhite && now != solutionAt(i, j))
        PlayMove(StepToward(now, csWhite), i, j, false);
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j)
      if (board.Cell(i, j).State == csWhite) PlayMove(StepToward(csWhite, solutionAt(i, j)), i, j, false);
  revealing_ = false;

  reveal_ = {true, from, state_.history.MoveCount};
  judging_.NoteSolutionShown();
  state_.redo.Clear();
  SetTimerEnabled(false);
  SetCommandState(MaskSolved);
  SetCommandEnabled(Command::Undo, state_.history.MoveCount > 0);
  NoteRecoveryCheckpoint();
  return SolutionShowing::Shown;
}

bool Engine::TakeBackRevealedSolution() {
  if (!reveal_.Shown || state_.history.MoveCount != reveal_.To) return false;
  ClearMarks();
  revealing_ = true;
  while (state_.history.MoveCount > reveal_.From) {
    const Move last = state_.history.Last();
    if (!PlayMove(InverseKind(last.Kind), last.Row, last.Col, true)) break;
  }
  revealing_ = false;
  reveal_ = {};
  // The reveal's moves are no moves of the player's to make again.
  state_.redo.Clear();
  ShowRedoState();
  SetCommandEnabled(Command::Undo, state_.history.MoveCount > 0);
  NoteRecoveryCheckpoint();
  return true;
}

}  // namespace kabefuda
