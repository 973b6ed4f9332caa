// Walls, clues, a new problem of one of the four sizes and a made problem installed (Editing.h).
#include "engine/Editing.h"

#include <memory>
#include <string>
#include <utility>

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
  ProblemSnapshot before = SnapshotOfShown();
  if (!kabefuda::BeginEdgeDrag(game_.board, ui_.edit, repaints_, at.X, at.Y)) return;
  // The whole drag is one edit: the edges it goes on to toggle belong to this one.
  RecordEdit(std::move(before));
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
  ProblemSnapshot before = SnapshotOfShown();
  if (!SetPickedClue(game_.board, ui_.edit, repaints_, itemIndex)) return;
  RecordEdit(std::move(before));
  game_.Modified = true;
  session_.SetCommandEnabled(Command::Save, true);
  engine_.Recovery().NoteWorkChanged();
  engine_.Judge().NoteProblemChanged();
}

bool Editing::RunBeginNewPuzzle() { return !game_.Modified || dialogue_.Ask({MsgNewWithoutSaving, {}}); }

void Editing::RunChooseBoardSize(int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex >= BoardSizeCount) return;
  RecordEdit();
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
  // A new board is saved to a file of its own, chosen in the dialog.
  game_.ProblemFile.clear();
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
  // The load forgets the edits before it; the problem it replaces is the one to go back to.
  // A copy, so that a text refused leaves the history as it was.
  auto history = std::make_shared<EditHistory>(game_.edits);
  history->Record(SnapshotOfShown());
  return engine_.Files().LoadText(SplitLines(ProblemTextOf(made)), false, [this, sizeIndex, history] {
    game_.edits = std::move(*history);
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

// --- undo and redo ---

ProblemSnapshot Editing::SnapshotOfShown() const {
  ProblemSnapshot snapshot = SnapshotOf(game_.board);
  snapshot.Name = game_.PuzzleName;
  snapshot.FilterIndex = ui_.SaveFilterIndex;
  snapshot.File = game_.ProblemFile;
  return snapshot;
}

void Editing::RecordEdit() { RecordEdit(SnapshotOfShown()); }

void Editing::RecordEdit(ProblemSnapshot before) {
  game_.edits.Record(std::move(before));
}

void Editing::ForgetEdits() {
  game_.edits.Forget();
}

void Editing::RunUndoEdit() {
  if (const std::optional<ProblemSnapshot> before = game_.edits.TakeBack(SnapshotOfShown())) ShowSnapshot(*before);
}

void Editing::RunRedoEdit() {
  if (const std::optional<ProblemSnapshot> after = game_.edits.MakeAgain(SnapshotOfShown())) ShowSnapshot(*after);
}

void Editing::ShowSnapshot(const ProblemSnapshot& snapshot) {
  if (RestoreSnapshot(game_.board, snapshot)) {
    // Positions listed for the other size may lie beyond this board (Session::ClearBoardForNewSize).
    screen_.queue.Restart();
    repaints_.FitView();
  }
  repaints_.DrawBoard();
  if (snapshot.Name != game_.PuzzleName) engine_.Files().SetPuzzleName(snapshot.Name);
  ui_.SaveFilterIndex = snapshot.FilterIndex;
  game_.ProblemFile = snapshot.File;
  game_.Modified = true;
  session_.SetCommandEnabled(Command::Save, true);
  engine_.Recovery().NoteWorkChanged();
  engine_.Judge().NoteProblemChanged();
}

}  // namespace kabefuda
