// The check, hints, the live check's settled cells and a made puzzle written (Judging.h).
#include "engine/Judging.h"

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/MadePuzzles.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "solve/Grading.h"

namespace kabefuda {

// Turns verdicts and settlements worked out elsewhere into what the screen shows, and drops those
// that no longer fit the board. The problem's text is the key throughout: a verdict, a settlement
// or a list of removable clues is matched by comparing its text with that of the board on show, so
// an edit of the problem makes it miss. Checks and hints both end in FrameCells, which changes the
// framed cells, the view and the keyboard's cursor together. Redundant clues are taken only after
// a settlement of the same problem.
Judging::Judging(Engine& engine, Session& session) : EngineService(engine, session) {}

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

// --- the check and hints ---

void Judging::FrameCheck(const solve::Verdict& verdict) { FrameCells(CellsOfCheck(verdict)); }

void Judging::ClearFrames() { FrameCells({}); }

void Judging::FrameCells(std::vector<Cell> cells) {
  // Clearing when nothing is framed stops here, so the view is not called. A set that is not empty
  // goes on even if it equals the one framed, and the cursor returns to its first cell.
  if (cells.empty() && screen_.Framed.empty()) return;
  screen_.Framed = std::move(cells);
  view_.ShowFramedCells(screen_.Framed);
  // The keyboard's cursor goes to the first, so that a screen reader's user is where the check or
  // the hint points (and may step through the others).
  if (!screen_.Framed.empty()) engine_.Input().PutCursorOn(screen_.Framed.front());
}

bool Judging::CanHint() const { return !session_.IsLoading() && game_.Mode == ProgramMode::Playing; }

std::optional<HintShown> Judging::RunKeptHint() {
  if (game_.Mode != ProgramMode::Playing) return std::nullopt;
  const solve::Verdict* kept = KeptVerdictFor(ProblemTextOf(game_.board));
  if (!kept) return std::nullopt;
  return ShowHint(*kept);
}

std::optional<HintShown> Judging::RunHintFrom(const JudgeJob& job, const solve::Verdict& verdict) {
  // The mode is tested again because the game may have ended while the job ran. A stopped verdict
  // leaves the one kept before in place.
  if (game_.Mode != ProgramMode::Playing || verdict.Kind == solve::VerdictKind::Stopped) return std::nullopt;
  Keep(job, verdict);
  return ShowHint(verdict);
}

HintShown Judging::ShowHint(const solve::Verdict& verdict) {
  const solve::Hint hint = solve::FindHint(game_.board, verdict);
  // Set but never cleared here: a later hint of another kind does not give the game its record
  // back.
  if (hint.Kind == solve::HintKind::WrongCell || hint.Kind == solve::HintKind::Follows) hintUsed_ = true;
  FrameCells(CellsOfHint(hint));
  return {hint, verdict.Kind};
}

const solve::Verdict* Judging::KeptVerdictFor(const std::string& problemText) const {
  // The pointer is into kept_, so it holds only until KeepFor puts another verdict there.
  return kept_ && keptProblem_ == problemText ? kept_.get() : nullptr;
}

void Judging::KeepFor(const std::string& problemText, const solve::Verdict& verdict) {
  if (verdict.Kind == solve::VerdictKind::Stopped) return;
  keptProblem_ = problemText;
  kept_ = std::make_shared<const solve::Verdict>(verdict);
}

// --- a made puzzle ---

std::optional<std::string> Judging::WriteMadePuzzle(const std::string& folder, const MadeProblem& made,
                                                    solve::Difficulty level) {
  std::string error;
  if (!made.Problem || !MakeFolders(folder, error)) {
    dialogue_.Report(Outcome::Failure({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}}));
    return std::nullopt;
  }
  const Board& problem = *made.Problem;
  const std::string text = ProblemTextOf(problem);
  const auto path = WriteNewMadePuzzle(folder, problem.Rows, problem.Cols, solve::LevelWord(level), text, error);
  if (!path) {
    dialogue_.Report(Outcome::Failure({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}}));
    return std::nullopt;
  }
  // Reached only once the file is written. The key is the very text that was written, so a board
  // with that problem text finds the verdict without a new judgement.
  KeepFor(text, made.Verdict);
  return path;
}

// --- the live check ---

bool Judging::ShowSettlement(const SettleJob& job, solve::Settlement settlement) {
  // If the board went from problem A to B while the job for A ran, the texts differ and A's
  // settlement is dropped.
  if (session_.IsLoading() || job.ProblemText != ProblemTextOf(game_.board)) return false;
  screen_.SettledText = job.ProblemText;
  screen_.Settled = std::make_shared<const solve::Settlement>(std::move(settlement));
  return true;
}

bool Judging::ShowRedundantClues(const RedundantJob& job, solve::RedundantClues clues) {
  // Three texts must agree: the job's, the kept settlement's and the board's.
  if (session_.IsLoading() || !screen_.Settled || job.ProblemText != screen_.SettledText || job.ProblemText != ProblemTextOf(game_.board))
    return false;
  screen_.Removable = std::make_shared<const solve::RedundantClues>(std::move(clues));
  return true;
}

std::optional<solve::ClueOnBoard> Judging::KeptRedundantClue() const {
  // Null means no look is kept; an empty list means the look found nothing to remove.
  if (!screen_.Removable || screen_.Removable->Removable.empty()) return std::nullopt;
  return screen_.Removable->Removable.front();
}

void Judging::NoteProblemChanged() {
  // A drag's release or a clue set again to what it was changes nothing: the analysis stays.
  if (screen_.Settled && screen_.SettledText == ProblemTextOf(game_.board)) return;
  // Also reached when no settlement is kept, so the window is then told even if the text is the
  // same.
  ForgetSettlement();
  dialogue_.ShowProblemChanged();
}

// All three go together, since the clues count only beside the settlement and its text. The window
// is not told from here.
void Judging::ForgetSettlement() {
  screen_.SettledText.clear();
  screen_.Settled.reset();
  screen_.Removable.reset();
}

}  // namespace kabefuda
