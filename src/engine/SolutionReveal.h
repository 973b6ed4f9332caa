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
#pragma once

#include "engine/JudgeJobs.h"
#include "engine/EngineService.h"
#include "engine/Session.h"
#include "solve/Judge.h"

namespace kabefuda {


// What became of a request to show the solution.
enum class SolutionShowing {
  Refused = 0,   // no game runs, or a text loads
  NoneKept,      // no verdict is kept for the problem: judge it (HintJob), then ShowSolutionFrom
  NoSolution,    // the problem has none
  Several,       // the problem has more than one
  TooManyMoves,  // the moves that show it would overfill the history
  Shown,
};

class SolutionReveal : private EngineService {
 public:
  SolutionReveal(Engine& engine, Session& session);

  // The solution is offered while the game runs and no text loads, as a hint is.
  bool CanShowSolution() const;
  // --- commands, through the gate ---
  // The solution on the board, while the game runs, from the verdict kept for the problem.
  SolutionShowing ShowKeptSolution() { return session_.Obey(*this, &SolutionReveal::RunShowKeptSolution); }
  // The same from job's verdict, which is kept for what follows.
  SolutionShowing ShowSolutionFrom(const JudgeJob& job, const solve::Verdict& verdict) {
    return session_.Obey(*this, &SolutionReveal::RunShowSolutionFrom, job, verdict);
  }

  // --- for the engine's other services ---
  // While revealing, the completion check waits for the last move.
  bool IsRevealing() const { return revealing_; }
  // The whole reveal taken back when it is the last thing done (an undo); true when it was.
  bool TakeBackRevealedSolution();
  // A new run, a load or a new board: no reveal to take back.
  void Forget() { shown_ = {}; }

 private:
  SolutionShowing RunShowKeptSolution();
  SolutionShowing RunShowSolutionFrom(const JudgeJob& job, const solve::Verdict& verdict);
  // The moves that show verdict's solution.
  SolutionShowing RevealSolution(const solve::Verdict& verdict);

  // The solution shown during the game on show: the history's length before and after its moves.
  struct Stretch {
    bool Shown = false;
    int From = 0;
    int To = 0;
  };
  Stretch shown_;
  bool revealing_ = false;
};

}  // namespace kabefuda
