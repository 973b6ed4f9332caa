// Judging: the check of a problem, hints during a game, the live check's settled cells, and a
// problem made at a level written as a puzzle of its own. It keeps the verdict of the problem on
// show for the hints that follow (one judgement serves every hint of the same problem), holds the
// rule that a hint taken costs the game its record, chooses the next hint and frames the cells a
// check or a hint concerns. The frames and the settled cells are screen state (ScreenState.h).
//
// Judging and making are long work: the service hands out a job (JudgeJobs.h) that the window's
// runner runs off the window's thread on a copy of the board, and takes the verdict back. The
// wording of what was found is the window's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Positions.h"
#include "engine/JudgeJobs.h"
#include "engine/EngineService.h"
#include "engine/Session.h"
#include "files/HintMarks.h"
#include "solve/Judge.h"
#include "solve/SettledCells.h"

namespace kabefuda {

// A hint as it is shown: the hint itself, and the verdict it was drawn from (which says why none
// can be given when the problem has no unique solution).
struct HintShown {
  solve::Hint Hint;
  solve::VerdictKind Of = solve::VerdictKind::Stopped;
};

class Judging : private EngineService {
 public:
  Judging(Engine& engine, Session& session);

  // The cells a check frames: where two solutions differ, where reasoning met the contradiction,
  // or the cells of faulty rooms; none for a unique or a stopped verdict.
  static std::vector<Cell> CellsOfCheck(const solve::Verdict& verdict);
  // The cells a hint frames: the wrong cells, or the cells whose colour follows; none otherwise.
  static std::vector<Cell> CellsOfHint(const solve::Hint& hint);

  // --- the check ---
  // The check of the problem on show: the job to run off the window's thread, whose verdict then
  // goes to FrameCheck to frame the cells it concerns.
  JudgeJob CheckJob() const { return JudgeJobFor(game_.board); }
  void FrameCheck(const solve::Verdict& verdict);
  // The cells a check or a hint framed go: at a press on the board, and at the window's commands.
  void ClearFrames();

  // --- hints, through the gate ---
  // A hint is offered while the game runs and no text loads.
  bool CanHint() const;
  JudgeJob HintJob() const { return JudgeJobFor(game_.board); }
  // While the game runs: the next hint from the verdict kept for the problem on show, its cells
  // framed; none when no verdict is kept (then HintJob is to run and its verdict to go to HintFrom).
  std::optional<HintShown> KeptHint() { return session_.Obey(*this, &Judging::RunKeptHint); }
  // The next hint from job's verdict, which is kept for the hints that follow; none when the
  // judgement was stopped or no game runs.
  std::optional<HintShown> HintFrom(const JudgeJob& job, const solve::Verdict& verdict) {
    return session_.Obey(*this, &Judging::RunHintFrom, job, verdict);
  }

  // --- making ---
  // Making a problem of the size on show, seeded by seed; its board goes to
  // Editing::InstallMadeProblem.
  MakeJob MakeProblemJob(uint64_t seed) const { return MakeJobFor(game_.board, seed); }
  // The job that makes a problem graded at level, seeded by seed; its result goes to
  // WriteMadePuzzle.
  static LevelJob MakeLevelJob(int rows, int cols, solve::Difficulty level, uint64_t seed) {
    return {rows, cols, level, seed};
  }
  // Writes made's problem, atomically, into folder (made when missing) under the next free made
  // name of its size and level (files/MadePuzzles.h), and keeps its verdict for the hints and the
  // solution of that problem. The file's absolute path, or nothing when it could not be written
  // (said in an error). The window then opens it as a file chosen in the open dialog.
  std::optional<std::string> WriteMadePuzzle(const std::string& folder, const MadeProblem& made,
                                             solve::Difficulty level);

  // --- the live check ---
  // The analysis of the problem on show, to run off the window's thread, whose settlement then
  // goes to ShowSettlement. It is kept (ScreenState::Settled) only while its problem is still the
  // one on show: true when kept, false when dropped.
  SettleJob LiveCheckJob() const { return SettleJobFor(game_.board); }
  bool ShowSettlement(const SettleJob& job, solve::Settlement settlement);
  // Once that analysis found the problem unique, the clues that are not needed: the job to run,
  // whose clues then go to ShowRedundantClues, kept (ScreenState::Removable) only while the
  // analysis of the same problem is kept: true when kept, false when dropped.
  RedundantJob RedundantCluesJob() const { return RedundantJobFor(game_.board); }
  bool ShowRedundantClues(const RedundantJob& job, solve::RedundantClues clues);
  // The first clue the kept look found removable, if any.
  std::optional<solve::ClueOnBoard> KeptRedundantClue() const;
  // Whether the window's live check is on: while it is, the clue that is not needed is the one it
  // found, and none is offered before it has looked (CommandAvailability.h).
  void NoteLiveCheckOn(bool on) { liveCheckOn_ = on; }
  bool LiveCheckOn() const { return liveCheckOn_; }

  // --- what the service holds ---
  // The verdict kept for the problem whose text is problemText, or null.
  const solve::Verdict* KeptVerdictFor(const std::string& problemText) const;
  // A hint was taken during the game on show: its solve is congratulated and its answer file
  // written as usual, but it sets no record. Not in a saved game's text, whose format stays as it
  // is: kept beside it, as a mark in the user's data folder (files/HintMarks.h), and in a recovery
  // copy.
  bool HintUsed() const { return hintUsed_; }
  // The solution was shown on the board during the game on show (SolutionReveal.h): a solve of
  // this run sets no record and writes no answer file. It counts as a hint taken too; a recovery
  // copy keeps both.
  bool SolutionShown() const { return solutionShown_; }

  // --- for the engine's other services ---
  // Keeps verdict for job's problem, in place of any other; a stopped verdict is not kept.
  void Keep(const JudgeJob& job, const solve::Verdict& verdict) { KeepFor(job.ProblemText, verdict); }
  // The same for the problem whose text is problemText (a problem made with its verdict).
  void KeepFor(const std::string& problemText, const solve::Verdict& verdict);
  // A new run, a load or a new board: no hint taken yet, and no solution shown.
  void ForgetHintUsed() {
    hintUsed_ = false;
    solutionShown_ = false;
  }
  // A restored game keeps what its recovery copy says of the hint.
  void SetHintUsed(bool used) { hintUsed_ = used; }
  // The help taken in the game on show, as a saved game's mark keeps it; and a saved game opened
  // again takes back what its mark says (None changes nothing).
  HelpTaken HelpTakenInGame() const {
    return solutionShown_ ? HelpTaken::Solution : hintUsed_ ? HelpTaken::Hint : HelpTaken::None;
  }
  void NoteHelpTaken(HelpTaken help) {
    if (help == HelpTaken::Solution) NoteSolutionShown();
    if (help == HelpTaken::Hint) hintUsed_ = true;
  }
  void NoteSolutionShown() {
    solutionShown_ = true;
    hintUsed_ = true;
  }
  // The walls or clues may have changed: when the problem's text is no longer the one the live
  // check's analysis is of, the analysis goes and the window is told (Dialogue::ShowProblemChanged).
  void NoteProblemChanged();
  // The live check's analysis and the clues it found removable go (a load begins).
  void ForgetSettlement();

 private:
  std::optional<HintShown> RunKeptHint();
  std::optional<HintShown> RunHintFrom(const JudgeJob& job, const solve::Verdict& verdict);
  // The hint from verdict for the board on show, its cells framed when it points at any. A wrong
  // cell or a colour that follows is help taken: the game on show sets no record from then on.
  HintShown ShowHint(const solve::Verdict& verdict);
  // The cells framed, shown when they change.
  void FrameCells(std::vector<Cell> cells);

  std::string keptProblem_;
  std::shared_ptr<const solve::Verdict> kept_;
  bool hintUsed_ = false;
  bool solutionShown_ = false;
  bool liveCheckOn_ = false;
};

}  // namespace kabefuda
