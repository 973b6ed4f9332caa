// A problem the program made at a level, made a puzzle like any other: written at once into the
// made folder under a name of its own (files/MadePuzzles.h), its verdict kept for the hints and
// the solution, and then opened by the window as a file chosen in the open dialog.
#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/MadePuzzles.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "solve/Grading.h"

namespace kabefuda {

namespace {

constexpr const char* MsgLeaveWithoutSaving = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，終了していいですか");

}  // namespace

bool Engine::RunConfirmLeavingWork() { return !state_.Modified || dialogue_.AskYesCancel(MsgLeaveWithoutSaving); }

std::optional<std::string> Engine::WriteMadePuzzle(const std::string& folder, const MadeProblem& made,
                                                   solve::Difficulty level) {
  std::string error;
  if (!made.Problem || !MakeFolders(folder, error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return std::nullopt;
  }
  const Board& problem = *made.Problem;
  const std::string text = ProblemTextOf(problem);
  const auto path = WriteNewMadePuzzle(folder, problem.Rows, problem.Cols, solve::LevelWord(level), text, error);
  if (!path) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return std::nullopt;
  }
  judging_.KeepFor(text, made.Verdict);
  return path;
}

}  // namespace kabefuda
