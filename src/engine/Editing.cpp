// Walls, clues, a new problem of one of the four sizes and a made problem installed (Editing.h).
#include "engine/Editing.h"

#include <string>

#include "board/UserText.h"
#include "edit/CluePicker.h"
#include "edit/EdgeEditing.h"
#include "engine/Engine.h"
#include "files/PuzzleText.h"

namespace kabefuda {

namespace {
constexpr const char* MsgNewWithoutSaving = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，新しい問題を作りますか ? ");
}  // namespace

Editing::Editing(Engine& engine, Session& session) : EngineService(engine, session) {}

void Editing::RunBeginEdgeDrag(BoardPoint at) {
  if (!kabefuda::BeginEdgeDrag(game_.board, ui_.edit, repaints_, at.X, at.Y)) return;
  game_.Modified = true;
  session_.SetCommandEnabled(Command::Save, true);
  engine_.Judge().NoteProblemChanged();
}

void Editing::RunContinueEdgeDrag(BoardPoint at) {
  kabefuda::ContinueEdgeDrag(game_.board, ui_.edit, repaints_, at.X, at.Y);
}

void Editing::RunEndEdgeDrag() {
  kabefuda::EndEdgeDrag(ui_.edit);
  game_.Modified = true;
  engine_.Recovery().NoteWorkChanged();
  engine_.Judge().NoteProblemChanged();
}

void Editing::BeginCluePick(Cell cell) { kabefuda::BeginCluePick(ui_.edit, cell.Row, cell.Col); }

void Editing::RunChooseClue(int itemIndex) {
  if (!SetPickedClue(game_.board, ui_.edit, repaints_, itemIndex)) return;
  game_.Modified = true;
  session_.SetCommandEnabled(Command::Save, true);
  engine_.Recovery().NoteWorkChanged();
  engine_.Judge().NoteProblemChanged();
}

bool Editing::RunBeginNewPuzzle() { return !game_.Modified || dialogue_.Ask({MsgNewWithoutSaving, {}}); }

void Editing::RunChooseBoardSize(int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex >= BoardSizeCount) return;
  game_.board.Rows = BoardSizes[sizeIndex].Rows;
  game_.board.Cols = BoardSizes[sizeIndex].Cols;
  session_.ClearBoardForNewSize();
  repaints_.FitView();
  repaints_.DrawGrid();
  game_.board.ResetPlay();
  // The old game's history belongs to another board: its undo would meet cells without rooms.
  engine_.Play().ForgetMoves();
  session_.SetCommandEnabled(Command::Undo, false);
  session_.SetCommandEnabled(Command::Continue, false);
  engine_.Files().SetPuzzleName(std::string("Kabefuda") + SizeSuffixes[sizeIndex]);
  ui_.SaveFilterIndex = sizeIndex + 1;
  game_.Mode = ProgramMode::Editing;
  engine_.Play().ShowRedoState();
  // The old work was given up for an empty board, which holds nothing to bring back yet.
  engine_.Recovery().DiscardRecoveryCopy();
  engine_.Judge().NoteProblemChanged();
}

bool Editing::RunInstallMadeProblem(const Board& made) {
  // Through the text, as a saved problem is opened: the rooms are built and checked, the view
  // fitted and the board painted exactly as for a file.
  int sizeIndex = -1;
  for (int k = 0; k < BoardSizeCount; ++k)
    if (BoardSizes[k].Rows == made.Rows && BoardSizes[k].Cols == made.Cols) sizeIndex = k;
  return engine_.Files().LoadText(SplitLines(ProblemTextOf(made)), false, [this, sizeIndex] {
    engine_.Files().SetPuzzleName(std::string("Kabefuda") + (sizeIndex >= 0 ? SizeSuffixes[sizeIndex] : ""));
    ui_.SaveFilterIndex = sizeIndex >= 0 ? sizeIndex + 1 : 1;
    game_.Mode = ProgramMode::Editing;
    // New work that exists nowhere else: saving is offered and leaving it asks first.
    game_.Modified = true;
    session_.SetCommandState(MaskIdle);
    session_.SetCommandEnabled(Command::Save, true);
    engine_.Recovery().NoteRecoveryCheckpoint();
  });
}

}  // namespace kabefuda
