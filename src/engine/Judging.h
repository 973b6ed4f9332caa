// Judging as a service of the core: checking a problem, hints during a game and making a problem.
// It keeps the verdict of the problem on show for the hints that follow (one judgement serves
// every hint of the same problem), holds the rule that a hint taken costs the game its record,
// chooses the next hint and the cells a check or a hint frames on the board (the frames
// themselves, like the live check's settled cells, are screen state: ScreenState.h).
//
// Judging and making are long work (solve/Judge.h): the service hands out a job that the window's
// runner (app/LongWork.h) runs off the window's thread on a copy of the board, and takes the
// verdict back. The wording of what was found is the window's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Positions.h"
#include "solve/Judge.h"
#include "solve/SettledCells.h"

namespace kabefuda {

// A judgement to run: a copy of the problem on show, safe to read on any thread.
struct JudgeJob {
  std::shared_ptr<const Board> Problem;
  // The problem's text: what the verdict is of, the key of the verdict kept.
  std::string ProblemText;
  // Runs on any thread; stops within a tenth of a second when limits say so.
  solve::Verdict Run(const solve::Limits& limits) const;
};

// The live check's analysis to run: the cells settled in every solution of a copy of the problem
// on show, safe to read on any thread.
struct SettleJob {
  std::shared_ptr<const Board> Problem;
  std::string ProblemText;  // what the settlement is of
  solve::Settlement Run(const solve::Limits& limits) const;
};

// Making a problem with a unique solution of a board's size, on any thread.
struct MakeJob {
  int Rows = 0;
  int Cols = 0;
  uint64_t Seed = 0;
  // The problem made (walls and clues on an emptied board), or null when stopped.
  std::shared_ptr<Board> Run(const solve::Limits& limits) const;
};

// A problem made at a level, with its verdict (which holds the solution, kept for the hints and
// for showing the solution). A null problem when stopped or none was found.
struct MadeProblem {
  std::shared_ptr<Board> Problem;
  solve::Verdict Verdict;
};

// Making a problem of rows x cols cells graded at level (Easy, Medium or Hard), on any thread.
struct LevelJob {
  int Rows = 0;
  int Cols = 0;
  solve::Difficulty Level = solve::Difficulty::Easy;
  uint64_t Seed = 0;
  MadeProblem Run(const solve::Limits& limits) const;
};

// A hint as it is shown: the hint itself, and the verdict it was drawn from (which says why none
// can be given when the problem has no unique solution).
struct HintShown {
  solve::Hint Hint;
  solve::VerdictKind Of = solve::VerdictKind::Stopped;
};

class Judging {
 public:
  // The job that judges board's problem (walls and clues; cell states are ignored).
  static JudgeJob JobFor(const Board& board);
  static MakeJob MakeJobFor(const Board& board, uint64_t seed);
  static SettleJob SettleJobFor(const Board& board);
  // The cells a check frames: where two solutions differ, where reasoning met the contradiction,
  // or the cells of faulty rooms; none for a unique or a stopped verdict.
  static std::vector<Cell> CellsOfCheck(const solve::Verdict& verdict);
  // The cells a hint frames: the wrong cells, or the cells whose colour follows; none otherwise.
  static std::vector<Cell> CellsOfHint(const solve::Hint& hint);

  // The verdict kept for the problem whose text is problemText, or null.
  const solve::Verdict* KeptVerdictFor(const std::string& problemText) const;
  // Keeps verdict for job's problem, in place of any other; a stopped verdict is not kept.
  void Keep(const JudgeJob& job, const solve::Verdict& verdict) { KeepFor(job.ProblemText, verdict); }
  // The same for the problem whose text is problemText (a problem made with its verdict).
  void KeepFor(const std::string& problemText, const solve::Verdict& verdict);
  // The next hint for the player's board (marks count as their colours) from verdict, a
  // judgement of the same problem. A wrong cell or a colour that follows is help taken: the game
  // on show sets no record from then on.
  HintShown NextHint(const Board& board, const solve::Verdict& verdict);

  // A hint was taken during the game on show: its solve is congratulated and its answer file
  // written as usual, but it sets no record. Not kept in a saved game, whose format stays as it
  // is; kept in a recovery copy.
  bool HintUsed() const { return hintUsed_; }
  // A new run, a load or a new board: no hint taken yet, and no solution shown.
  void ForgetHintUsed() {
    hintUsed_ = false;
    solutionShown_ = false;
  }
  // A restored game keeps what its recovery copy says of the hint.
  void SetHintUsed(bool used) { hintUsed_ = used; }

  // The solution was shown on the board during the game on show (engine/RevealCommands.cpp): a
  // solve of this run sets no record and writes no answer file. It counts as a hint taken too;
  // a recovery copy keeps both.
  bool SolutionShown() const { return solutionShown_; }
  void NoteSolutionShown() {
    solutionShown_ = true;
    hintUsed_ = true;
  }

 private:
  std::string keptProblem_;
  std::shared_ptr<const solve::Verdict> kept_;
  bool hintUsed_ = false;
  bool solutionShown_ = false;
};

}  // namespace kabefuda
