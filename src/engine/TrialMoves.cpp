// Trial moves: begun, kept, taken back (TrialMoves.h).
#include "engine/TrialMoves.h"

#include "engine/Engine.h"
#include "play/Trial.h"

namespace kabefuda {

TrialMoves::TrialMoves(Engine& engine, Session& session) : EngineService(engine, session) {}

Outcome TrialMoves::Told(const Outcome& outcome) {
  dialogue_.Report(outcome);
  return outcome;
}

bool TrialMoves::CanBeginTrial() const {
  return !IsUnderWay() && game_.Mode == ProgramMode::Playing && game_.clock.TimerEnabled &&
         !engine_.Reveal().IsRevealing();
}

int TrialMoves::MoveCount() const { return TrialMoveCount(game_.trial, game_.history); }

Outcome TrialMoves::RunBeginTrial() {
  if (!CanBeginTrial()) return {};
  game_.trial = BeginTrialAt(game_.board, game_.history, game_.redo);
  return Told(Outcome::OfTrial(OutcomeKind::TrialBegun));
}

Outcome TrialMoves::RunKeepTrial() {
  if (!IsUnderWay()) return {};
  const int moves = MoveCount();
  EndTrial();
  return Told(Outcome::OfTrial(OutcomeKind::TrialKept, moves));
}

Outcome TrialMoves::RunUndoTrial() {
  if (!IsUnderWay()) return {};
  const int moves = MoveCount();
  Playing& play = engine_.Play();
  play.ClearMarks();
  // Frames of a check or a hint point at cells of a board about to change.
  engine_.Judge().ClearFrames();
  // Back through the positions the trial went through, each already checked when it was reached:
  // none is solved, so no step on the way ends the game.
  while (game_.history.MoveCount > game_.trial.StartMoveCount) {
    const Move last = game_.history.Last();
    if (!play.PlayMove(InverseKind(last.Kind), last.Row, last.Col, true)) {
      // A history that does not belong to the board on show; the trial keeps what is left.
      play.ClearMarks();
      session_.SetCommandEnabled(Command::Undo, game_.history.MoveCount > 0);
      return Told(Outcome::Refusal());
    }
  }
  // A board with no white cell on the way may have been flooded.
  play.ClearMarks();
  game_.redo = game_.trial.StartRedo;
  EndTrial();
  session_.SetCommandEnabled(Command::Undo, game_.history.MoveCount > 0);
  play.ShowRedoState();
  if (moves > 0) engine_.Recovery().NoteWorkChanged();
  return Told(Outcome::OfTrial(OutcomeKind::TrialUndone, moves));
}

void TrialMoves::NoteCellChanged(Cell cell) {
  if (IsUnderWay()) MarkTrialCell(game_.trial, game_.board, screen_.queue.Marks, cell.Row, cell.Col);
}

void TrialMoves::EndTrial() {
  if (!IsUnderWay()) return;
  game_.trial = {};
  CellMarks& marks = screen_.queue.Marks;
  for (const Cell& cell : TrialMarkedCells(game_.board, marks)) {
    const GridPos at = GridPosOf(cell);
    marks.SetTrialMark(at.R, at.C, false);
    repaints_.DrawCell(at.R, at.C);
  }
}

}  // namespace kabefuda
