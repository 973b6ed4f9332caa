// The judging service: jobs for the long work, the verdict kept, hints and the cells framed.
#include "engine/Judging.h"

#include "files/PuzzleText.h"

namespace kabefuda {

solve::Verdict JudgeJob::Run(const solve::Limits& limits) const { return solve::Judge(*Problem, limits); }

std::shared_ptr<Board> MakeJob::Run(const solve::Limits& limits) const {
  auto made = std::make_shared<Board>();
  if (!solve::Generate(Rows, Cols, Seed, *made, limits)) return nullptr;
  return made;
}

MadeProblem LevelJob::Run(const solve::Limits& limits) const {
  MadeProblem made{std::make_shared<Board>(), {}};
  if (!solve::MakeProblem(Rows, Cols, Level, Seed, *made.Problem, made.Verdict, limits)) return {};
  return made;
}

solve::Settlement SettleJob::Run(const solve::Limits& limits) const {
  return solve::FindSettledCells(*Problem, limits);
}

JudgeJob Judging::JobFor(const Board& board) {
  auto copy = std::make_shared<Board>();
  copy->CopyInUseFrom(board);
  return {std::move(copy), ProblemTextOf(board)};
}

MakeJob Judging::MakeJobFor(const Board& board, uint64_t seed) { return {board.Rows, board.Cols, seed}; }

SettleJob Judging::SettleJobFor(const Board& board) {
  const JudgeJob job = JobFor(board);
  return {job.Problem, job.ProblemText};
}

std::vector<Cell> Judging::CellsOfCheck(const solve::Verdict& verdict) {
  switch (verdict.Kind) {
    case solve::VerdictKind::Several: return verdict.Differences;
    case solve::VerdictKind::None: return verdict.Conflict;
    case solve::VerdictKind::BadBoard: return verdict.FaultCells;
    case solve::VerdictKind::Unique:
    case solve::VerdictKind::Stopped: return {};
  }
  return {};
}

std::vector<Cell> Judging::CellsOfHint(const solve::Hint& hint) {
  const bool framed = hint.Kind == solve::HintKind::WrongCell || hint.Kind == solve::HintKind::Follows;
  return framed ? hint.Cells : std::vector<Cell>{};
}

const solve::Verdict* Judging::KeptVerdictFor(const std::string& problemText) const {
  return kept_ && keptProblem_ == problemText ? kept_.get() : nullptr;
}

void Judging::KeepFor(const std::string& problemText, const solve::Verdict& verdict) {
  if (verdict.Kind == solve::VerdictKind::Stopped) return;
  keptProblem_ = problemText;
  kept_ = std::make_shared<const solve::Verdict>(verdict);
}

HintShown Judging::NextHint(const Board& board, const solve::Verdict& verdict) {
  const solve::Hint hint = solve::FindHint(board, verdict);
  if (hint.Kind == solve::HintKind::WrongCell || hint.Kind == solve::HintKind::Follows) hintUsed_ = true;
  return {hint, verdict.Kind};
}

}  // namespace kabefuda
