// The check, the hint and a made problem, through the judging service (Judging.h): the cells a
// verdict or a hint frames, the verdict kept and the hint taken, and a made problem opened as new
// work. The judging itself runs off the window's thread on a copy of the board; nothing here
// waits for it.
#include "engine/Engine.h"
#include "files/PuzzleText.h"

namespace kabefuda {

void Engine::FrameCheck(const solve::Verdict& verdict) { FrameCells(Judging::CellsOfCheck(verdict)); }

bool Engine::CanHint() const { return !IsLoading() && state_.Mode == ProgramMode::Playing; }

std::optional<HintShown> Engine::RunKeptHint() {
  if (state_.Mode != ProgramMode::Playing) return std::nullopt;
  const solve::Verdict* kept = judging_.KeptVerdictFor(ProblemTextOf(state_.board));
  if (!kept) return std::nullopt;
  return ShowHint(*kept);
}

std::optional<HintShown> Engine::RunHintFrom(const JudgeJob& job, const solve::Verdict& verdict) {
  if (state_.Mode != ProgramMode::Playing || verdict.Kind == solve::VerdictKind::Stopped) return std::nullopt;
  judging_.Keep(job, verdict);
  return ShowHint(verdict);
}

HintShown Engine::ShowHint(const solve::Verdict& verdict) {
  const HintShown shown = judging_.NextHint(state_.board, verdict);
  FrameCells(Judging::CellsOfHint(shown.Hint));
  return shown;
}

void Engine::ClearFrames() { FrameCells({}); }

void Engine::FrameCells(std::vector<Cell> cells) {
  if (cells.empty() && screen_.Framed.empty()) return;
  screen_.Framed = std::move(cells);
  dialogue_.ShowFramedCells(screen_.Framed);
}

bool Engine::ShowSettlement(const SettleJob& job, solve::Settlement settlement) {
  if (IsLoading() || job.ProblemText != ProblemTextOf(state_.board)) return false;
  screen_.SettledText = job.ProblemText;
  screen_.Settled = std::make_shared<const solve::Settlement>(std::move(settlement));
  return true;
}

void Engine::NoteProblemChanged() {
  // A drag's release or a clue set again to what it was changes nothing: the analysis stays.
  if (screen_.Settled && screen_.SettledText == ProblemTextOf(state_.board)) return;
  ForgetSettlement();
  dialogue_.ShowProblemChanged();
}

void Engine::ForgetSettlement() {
  screen_.SettledText.clear();
  screen_.Settled.reset();
}

bool Engine::RunInstallMadeProblem(const Board& made) {
  // Through the text, as a saved problem is opened: the rooms are built and checked, the view
  // fitted and the board painted exactly as for a file.
  int sizeIndex = -1;
  for (int k = 0; k < BoardSizeCount; ++k)
    if (BoardSizes[k].Rows == made.Rows && BoardSizes[k].Cols == made.Cols) sizeIndex = k;
  return RunLoadPuzzleText(SplitLines(ProblemTextOf(made)), false, [this, sizeIndex] {
    SetPuzzleName(std::string("Kabefuda") + (sizeIndex >= 0 ? SizeSuffixes[sizeIndex] : ""));
    ui_.SaveFilterIndex = sizeIndex >= 0 ? sizeIndex + 1 : 1;
    state_.Mode = ProgramMode::Editing;
    // New work that exists nowhere else: saving is offered and leaving it asks first.
    state_.Modified = true;
    SetCommandState(MaskIdle);
    SetCommandEnabled(Command::Save, true);
    NoteRecoveryCheckpoint();
  });
}

}  // namespace kabefuda
