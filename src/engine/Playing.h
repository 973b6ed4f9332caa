// Play: moves, undo, redo, the completion check and the chain warning, with their effects in
// order: marks cleared first, the step through the move rules (play/MoveRules.h), the history,
// the repaints of the cell and of its room's number, the unsaved-work flag, then the completion
// check with its congratulation, command state and record.
//
// Undo takes back the last move by the inverse step of its entry, checked by the same rules as
// any move, and then drops that entry, keeping it for redo. Nothing is appended for the inverse,
// so a full history can be taken back too, and a game saved after an undo holds no move/inverse
// pair. Redo makes a move taken back again through the same step as any move; the moves to redo
// go with anything else that changes the game: a new move, a new run, any load, a new board size.
#pragma once

#include <cstdint>

#include "board/Positions.h"
#include "engine/EngineService.h"
#include "engine/Outcome.h"
#include "engine/Session.h"

namespace kabefuda {


class Playing : private EngineService {
 public:
  Playing(Engine& engine, Session& session);

  // --- commands, through the gate; each returns what became of it, as it reports it ---
  // A move of kind (a MoveKind; any other value is refused with the beep) on cell: Accepted, or
  // Refused for the rule it would break.
  Outcome ApplyMove(uint8_t kind, Cell cell) { return session_.Obey(*this, &Playing::RunApplyMove, kind, cell); }
  // A press on cell that is no move (the middle button): the marks go and the beep says no.
  Outcome RefuseMove(Cell cell) { return session_.Obey(*this, &Playing::RunRefuseMove, cell); }
  // The last move taken back: Undone, Refused (the beep) when the rules would not take it back,
  // None when there is none (in a trial, none of the trial's: TrialMoves.h).
  Outcome Undo() { return session_.Obey(*this, &Playing::RunUndo); }
  // Makes the move last taken back again: Redone, Refused, or None when nothing was taken back.
  Outcome Redo() { return session_.Obey(*this, &Playing::RunRedo); }
  // The chain warning for cell: its green chain marked with the chain's class (play/ChainTrace.h).
  void TraceGreenChain(Cell cell) { session_.Obey(*this, &Playing::RunTraceGreenChain, cell); }

  // --- commands that never change what a load is building ---
  // The flood's and the chain warning's marks go, each marked cell repainted.
  void ClearMarks();
  // When no cell is white: the flood from the first yellow cell; when it reaches every yellow
  // cell, the clock stops and the solve is reported (Solved, with its congratulation), then
  // recorded.
  void CheckSolved();
  // Redo is offered while the clock runs and a move taken back waits.
  bool CanRedo() const;

  // --- for the engine's other services ---
  // The step of a move without its beep, through the rules, the history, the repaints and the
  // completion check; takingBack removes the last history entry instead of adding one. A move of
  // the player's is reported as told (Accepted, Undone, Redone) before the completion check; a
  // saved game's move replayed, or the solution's moves, are not, and are no change of their own:
  // no recovery copy counts them. True when the rules accepted it.
  bool PlayMove(uint8_t kind, int row, int col, bool takingBack, OutcomeKind told = OutcomeKind::None);
  // A new run, a new board or a load: no move to take back or make again, no trial, no hint
  // taken, no solution shown.
  void ForgetMoves();
  // Tells the window whether redo is on offer, when that has changed.
  void ShowRedoState();

 private:
  Outcome RunApplyMove(uint8_t kind, Cell cell);
  Outcome RunRefuseMove(Cell cell);
  Outcome RunUndo();
  Outcome RunRedo();
  void RunTraceGreenChain(Cell cell);
  // PlayMove of a move of the player's, then the work changed for the recovery copy.
  bool PerformMove(uint8_t kind, int row, int col, bool takingBack, OutcomeKind told);
  // Reports outcome and returns it.
  Outcome Told(const Outcome& outcome);

  // What the window was last told of redo.
  bool redoShown_ = false;
  // The last move of the player's reported, which its command returns as well.
  Outcome moveTold_;
};

}  // namespace kabefuda
