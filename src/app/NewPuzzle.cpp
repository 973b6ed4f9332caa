// A new, empty problem of one of the four sizes, ready for editing.
#include "app/Engine.h"

namespace kabefuda {

namespace {
constexpr const char* MsgNewWithoutSaving = "保存してませんが，新しい問題を作りますか ? ";
}  // namespace

bool Engine::BeginNewPuzzle() { return !Modified || fx.AskYesCancel(MsgNewWithoutSaving); }

void Engine::ChooseBoardSize(int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex >= BoardSizeCount) return;
  board.Rows = BoardSizes[sizeIndex].Rows;
  board.Cols = BoardSizes[sizeIndex].Cols;
  ClearBoardForNewSize();
  fx.FitView();
  fx.DrawGrid();
  board.ResetPlay();
  // The old game's history belongs to another board: its undo would meet cells without rooms.
  history.MoveCount = 0;
  SetCommandEnabled(Command::Undo, false);
  SetCommandEnabled(Command::Continue, false);
  SetPuzzleName(std::string("Kabefuda") + SizeSuffixes[sizeIndex]);
  SaveFilterIndex = sizeIndex + 1;
  Mode = ModeEditing;
}

}  // namespace kabefuda
