// What the window's check, hint and problem-making commands need of the engine: the hint's mark on
// the game, and a made problem opened as new work. The judging itself runs off the window's thread
// on a copy of the board (solve/Judge.h); nothing here waits for it.
#include "engine/Engine.h"
#include "files/PuzzleText.h"

namespace kabefuda {

void Engine::RunNoteHintShown() { state_.HintUsed = true; }

bool Engine::RunInstallMadeProblem(const Board& made) {
  // Through the text, as a saved problem is opened: the rooms are built and checked, the view
  // fitted and the board painted exactly as for a file.
  int sizeIndex = -1;
  for (int k = 0; k < BoardSizeCount; ++k)
    if (BoardSizes[k].Rows == made.Rows && BoardSizes[k].Cols == made.Cols) sizeIndex = k;
  return RunLoadPuzzleText(SplitLines(ProblemTextOf(made)), false, [this, sizeIndex] {
    SetPuzzleName(std::string("Kabefuda") + (sizeIndex >= 0 ? SizeSuffixes[sizeIndex] : ""));
    state_.SaveFilterIndex = sizeIndex >= 0 ? sizeIndex + 1 : 1;
    state_.Mode = ProgramMode::Editing;
    // New work that exists nowhere else: saving is offered and leaving it asks first.
    state_.Modified = true;
    SetCommandState(MaskIdle);
    SetCommandEnabled(Command::Save, true);
    NoteRecoveryCheckpoint();
  });
}

}  // namespace kabefuda
