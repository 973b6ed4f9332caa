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

void Engine::BeginEdgeDrag(double x, double y) {
  if (loading_) return;
  if (!kabefuda::BeginEdgeDrag(board, edit, repaints_, x, y)) return;
  Modified = true;
  SetCommandEnabled(Command::Save, true);
}

void Engine::ContinueEdgeDrag(double x, double y) {
  if (loading_) return;
  kabefuda::ContinueEdgeDrag(board, edit, repaints_, x, y);
}

void Engine::EndEdgeDrag() {
  if (loading_) return;
  kabefuda::EndEdgeDrag(edit);
  Modified = true;
  NoteWorkChanged();
}

void Engine::BeginCluePick(int i, int j) { kabefuda::BeginCluePick(edit, i, j); }

void Engine::ChooseClue(int itemIndex) {
  if (loading_) return;
  if (!SetPickedClue(board, edit, repaints_, itemIndex)) return;
  Modified = true;
  SetCommandEnabled(Command::Save, true);
  NoteWorkChanged();
}

bool Engine::BeginNewPuzzle() {
  if (loading_) return false;
  return !Modified || dialogue_.AskYesCancel(MsgNewWithoutSaving);
}

void Engine::ChooseBoardSize(int sizeIndex) {
  if (loading_ || sizeIndex < 0 || sizeIndex >= BoardSizeCount) return;
  board.Rows = BoardSizes[sizeIndex].Rows;
  board.Cols = BoardSizes[sizeIndex].Cols;
  ClearBoardForNewSize();
  repaints_.FitView();
  repaints_.DrawGrid();
  board.ResetPlay();
  // The old game's history belongs to another board: its undo would meet cells without rooms.
  ForgetMoves();
  SetCommandEnabled(Command::Undo, false);
  SetCommandEnabled(Command::Continue, false);
  SetPuzzleName(std::string("Kabefuda") + SizeSuffixes[sizeIndex]);
  SaveFilterIndex = sizeIndex + 1;
  Mode = ProgramMode::Editing;
  ShowRedoState();
  // The old work was given up for an empty board, which holds nothing to bring back yet.
  DiscardRecoveryCopy();
}

}  // namespace kabefuda
