// The judging and making jobs, run on any thread (JudgeJobs.h).
#include "engine/JudgeJobs.h"

#include "files/PuzzleText.h"

namespace kabefuda {

solve::Verdict JudgeJob::Run(const solve::Limits& limits) const { return solve::Judge(*Problem, limits); }

// Generate fills the board in place; when it reports failure that board is dropped, so a caller
// gets a made problem or null.
std::shared_ptr<Board> MakeJob::Run(const solve::Limits& limits) const {
  auto made = std::make_shared<Board>();
  if (!solve::Generate(Rows, Cols, Seed, *made, limits)) return nullptr;
  return made;
}

// On failure an empty result is returned instead of the board allocated above, so a null Problem
// is the sign that nothing was made.
MadeProblem LevelJob::Run(const solve::Limits& limits) const {
  MadeProblem made{std::make_shared<Board>(), {}};
  if (!solve::MakeProblem(Rows, Cols, Level, Seed, *made.Problem, made.Verdict, limits)) return {};
  return made;
}

solve::Settlement SettleJob::Run(const solve::Limits& limits) const {
  return solve::FindSettledCells(*Problem, limits);
}

solve::RedundantClues RedundantJob::Run(const solve::Limits& limits) const {
  return solve::FindRedundantClues(*Problem, limits);
}

solve::RedundantClues RedundantJob::RunFirst(const solve::Limits& limits) const {
  return solve::LookForFirstRedundantClue(*Problem, limits);
}

// Copy and text are taken from the same board in one call, so the text identifies exactly the
// problem judged, even if the board on show changes while the job runs.
JudgeJob JudgeJobFor(const Board& board) {
  auto copy = std::make_shared<Board>();
  copy->CopyInUseFrom(board);
  return {std::move(copy), ProblemTextOf(board)};
}

// Shares the one copy JudgeJobFor made; the board is not copied again.
SettleJob SettleJobFor(const Board& board) {
  const JudgeJob job = JudgeJobFor(board);
  return {job.Problem, job.ProblemText};
}

RedundantJob RedundantJobFor(const Board& board) {
  const JudgeJob job = JudgeJobFor(board);
  return {job.Problem, job.ProblemText};
}

// Takes only the size from board, not its walls or clues.
MakeJob MakeJobFor(const Board& board, uint64_t seed) { return {board.Rows, board.Cols, seed}; }

}  // namespace kabefuda
