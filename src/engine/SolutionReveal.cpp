// The solution shown on the board, and taken back (SolutionReveal.h).
#include "engine/SolutionReveal.h"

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

SolutionReveal::SolutionReveal(Engine& engine, Session& session) : EngineService(engine, session) {}

bool SolutionReveal::CanShowSolution() const { return engine_.Judge().CanHint(); }

SolutionShowing SolutionReveal::RunShowKeptSolution() {
  if (!CanShowSolution()) return SolutionShowing::Refused;
  const solve::Verdict* kept = engine_.Judge().KeptVerdictFor(ProblemTextOf(game_.board));
  if (!kept) return SolutionShowing::NoneKept;
  return RevealSolution(*kept);
}

SolutionShowing SolutionReveal::RunShowSolutionFrom(const JudgeJob& job, const solve::Verdict& verdict) {
  if (!CanShowSolution() || verdict.Kind == solve::VerdictKind::Stopped) return SolutionShowing::Refused;
  engine_.Judge().Keep(job, verdict);
  return RevealSolution(verdict);
}

SolutionShowing SolutionReveal::RevealSolution(const solve::Verdict& verdict) {
  if (verdict.Kind == solve::VerdictKind::None || verdict.Kind == solve::VerdictKind::BadBoard)
    return SolutionShowing::NoSolution;
  if (verdict.Kind != solve::VerdictKind::Unique) return SolutionShowing::Several;
  Playing& play = engine_.Play();
  play.ClearMarks();
  engine_.Judge().ClearFrames();
  Board& board = game_.board;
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
  if (game_.history.MoveCount + needed > MoveHistory::Capacity) return SolutionShowing::TooManyMoves;

  // The solution's moves are no trial's: a trial under way is kept as it stands.
  engine_.Trial().EndTrial();
  const int from = game_.history.MoveCount;
  revealing_ = true;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j)
      if (const int8_t now = board.Cell(i, j).State; now != csWhite && now != solutionAt(i, j))
        play.PlayMove(StepToward(now, csWhite), i, j, false);
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j)
      if (board.Cell(i, j).State == csWhite) play.PlayMove(StepToward(csWhite, solutionAt(i, j)), i, j, false);
  revealing_ = false;

  shown_ = {true, from, game_.history.MoveCount};
  engine_.Judge().NoteSolutionShown();
  game_.redo.Clear();
  engine_.Clock().SetTimerEnabled(false);
  session_.SetCommandState(MaskSolved);
  session_.SetCommandEnabled(Command::Undo, game_.history.MoveCount > 0);
  engine_.Recovery().NoteRecoveryCheckpoint();
  return SolutionShowing::Shown;
}

bool SolutionReveal::TakeBackRevealedSolution() {
  if (!shown_.Shown || game_.history.MoveCount != shown_.To) return false;
  Playing& play = engine_.Play();
  play.ClearMarks();
  revealing_ = true;
  while (game_.history.MoveCount > shown_.From) {
    const Move last = game_.history.Last();
    if (!play.PlayMove(InverseKind(last.Kind), last.Row, last.Col, true)) break;
  }
  revealing_ = false;
  shown_ = {};
  // The reveal's moves are no moves of the player's to make again.
  game_.redo.Clear();
  play.ShowRedoState();
  session_.SetCommandEnabled(Command::Undo, game_.history.MoveCount > 0);
  engine_.Recovery().NoteRecoveryCheckpoint();
  return true;
}

}  // namespace kabefuda
