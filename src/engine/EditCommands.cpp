// Editing a problem: walls by drags, clues from the picker, and a new, empty problem of one of the
// four sizes. Every change marks the work unsaved and enables the save command.
#include "board/UserText.h"
#include "edit/CluePicker.h"
#include "edit/EdgeEditing.h"
#include "engine/Engine.h"

namespace kabefuda {

namespace {
constexpr const char* MsgNewWithoutSaving = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，新しい問題を作りますか ? ");
}  // namespace

void Engine::RunBeginEdgeDrag(BoardPoint at) {
  if (!kabefuda::BeginEdgeDrag(state_.board, ui_.edit, repaints_, at.X, at.Y)) return;
  state_.Modified = true;
  SetCommandEnabled(Command::Save, true);
  NoteProblemChanged();
}

void Engine::RunContinueEdgeDrag(BoardPoint at) {
  kabefuda::ContinueEdgeDrag(state_.board, ui_.edit, repaints_, at.X, at.Y);
}

void Engine::RunEndEdgeDrag() {
  kabefuda::EndEdgeDrag(ui_.edit);
  state_.Modified = true;
  NoteWorkChanged();
  NoteProblemChanged();
}

void Engine::BeginCluePick(Cell cell) { kabefuda::BeginCluePick(ui_.edit, cell.Row, cell.Col); }

void Engine::RunChooseClue(int itemIndex) {
  if (!SetPickedClue(state_.board, ui_.edit, repaints_, itemIndex)) return;
  state_.Modified = true;
  SetCommandEnabled(Command::Save, true);
  NoteWorkChanged();
  NoteProblemChanged();
}

bool Engine::RunBeginNewPuzzle() {
  return !state_.Modified || dialogue_.AskYesCancel(MsgNewWithoutSaving);
}

void Engine::RunChooseBoardSize(int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex >= BoardSizeCount) return;
  state_.board.Rows = BoardSizes[sizeIndex].Rows;
  state_.board.Cols = BoardSizes[sizeIndex].Cols;
  ClearBoardForNewSize();
  repaints_.FitView();
  repaints_.DrawGrid();
  state_.board.ResetPlay();
  // The old game's history belongs to another board: its undo would meet cells without rooms.
  ForgetMoves();
  SetCommandEnabled(Command::Undo, false);
  SetCommandEnabled(Command::Continue, false);
  SetPuzzleName(std::string("Kabefuda") + SizeSuffixes[sizeIndex]);
  ui_.SaveFilterIndex = sizeIndex + 1;
  state_.Mode = ProgramMode::Editing;
  ShowRedoState();
  // The old work was given up for an empty board, which holds nothing to bring back yet.
  DiscardRecoveryCopy();
  NoteProblemChanged();
}

}  // namespace kabefuda
