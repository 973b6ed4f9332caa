// Trial moves (仮置き): 仮置き開始 begins a trial at the position on show, 仮置きを確定 keeps its
// moves as ordinary ones, 仮置きを戻す takes every one of them back at once (play/Trial.h).
//
// Within a trial, moves, undo and redo work as ever, each move through the same rules and effects
// as any other, and every cell whose colour differs from the trial's start is marked on the
// screen's trial layer (board/CellMarks.h) before it is repainted. Undo takes back one trial move
// at a time and stops at the trial's start: the moves before it belong to no trial, and only
// keeping or taking back the trial reaches them. Taking the trial back gives back the board, the
// history and the moves to redo exactly as they were when it began; the clock runs on throughout.
//
// A trial ends, its moves kept, without a word of its own when the puzzle is solved in it (the
// solve counts as any other), when the solution is shown, and when the moves are forgotten (a new
// run, a load, a new board). Trials do not nest.
#pragma once

#include "board/Positions.h"
#include "engine/EngineService.h"
#include "engine/Outcome.h"
#include "engine/Session.h"

namespace kabefuda {

class TrialMoves : private EngineService {
 public:
  TrialMoves(Engine& engine, Session& session);

  // --- commands, through the gate; each returns what became of it, as it reports it ---
  // A trial begun at the position on show: TrialBegun; None when one cannot begin (CanBeginTrial).
  Outcome BeginTrial() { return session_.Obey(*this, &TrialMoves::RunBeginTrial); }
  // The trial ended, its moves ordinary ones now: TrialKept with their count; None without a trial.
  Outcome KeepTrial() { return session_.Obey(*this, &TrialMoves::RunKeepTrial); }
  // Every trial move taken back, last first, and the trial ended: TrialUndone with their count;
  // Refused (the beep) when the rules would not take one back, the trial going on with the moves
  // left; None without a trial.
  Outcome UndoTrial() { return session_.Obey(*this, &TrialMoves::RunUndoTrial); }

  // A trial begins while the clock runs, no trial is under way and the solution is not being put
  // on the board.
  bool CanBeginTrial() const;
  bool IsUnderWay() const { return game_.trial.Active; }
  // The moves made in the trial under way.
  int MoveCount() const;
  // A trial is under way and holds no move: undo has none of the trial's to take back.
  bool IsAtItsStart() const { return IsUnderWay() && MoveCount() == 0; }

  // --- for the engine's other services ---
  // Cell's colour has just changed: its trial mark follows.
  void NoteCellChanged(Cell cell);
  // The trial ends, its moves kept, without a report (a solve, the solution shown, the moves
  // forgotten); each marked cell is repainted without its mark.
  void EndTrial();

 private:
  Outcome RunBeginTrial();
  Outcome RunKeepTrial();
  Outcome RunUndoTrial();
  Outcome Told(const Outcome& outcome);
};

}  // namespace kabefuda
