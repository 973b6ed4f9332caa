// Editing a problem: walls by drags (edit/EdgeEditing.h), clues from the picker
// (edit/CluePicker.h), a new, empty problem of one of the four sizes, and a problem the program
// made installed as new work. Every change marks the work unsaved and enables the save command.
// Each of these is one edit that undo takes back and redo makes again (edit/EditHistory.h): a
// drag however many edges it toggled, a clue set or removed, a new board, a made problem.
#pragma once

#include "board/Board.h"
#include "board/Positions.h"
#include "engine/EngineService.h"
#include "engine/Session.h"

namespace kabefuda {


class Editing : private EngineService {
 public:
  Editing(Engine& engine, Session& session);

  // --- commands, through the gate ---
  // A drag along a grid line from the edge nearest at (edit/EdgeEditing.h).
  void BeginEdgeDrag(BoardPoint at) { session_.Obey(*this, &Editing::RunBeginEdgeDrag, at); }
  void ContinueEdgeDrag(BoardPoint at) { session_.Obey(*this, &Editing::RunContinueEdgeDrag, at); }
  void EndEdgeDrag() { session_.Obey(*this, &Editing::RunEndEdgeDrag); }
  // The clue of the picker's item itemIndex on the cell BeginCluePick chose.
  void ChooseClue(int itemIndex) { session_.Obey(*this, &Editing::RunChooseClue, itemIndex); }
  // The question before a new problem; false when it was cancelled.
  bool BeginNewPuzzle() { return session_.Obey(*this, &Editing::RunBeginNewPuzzle); }
  // An empty board of the size sizeIndex (0..3) to draw a problem on.
  void ChooseBoardSize(int sizeIndex) { session_.Obey(*this, &Editing::RunChooseBoardSize, sizeIndex); }
  // Opens a problem the program made (walls and clues on made, cells ignored) as new, unsaved
  // work in editing, named as a new board of its size. False while a text loads.
  bool InstallMadeProblem(const Board& made) { return session_.Obey(*this, &Editing::RunInstallMadeProblem, made); }

  // Takes back the last edit, or makes again the last one taken back: the board shows the problem
  // as it was, unsaved, and the live check follows. Nothing when there is none.
  void UndoEdit() { session_.Obey(*this, &Editing::RunUndoEdit); }
  void RedoEdit() { session_.Obey(*this, &Editing::RunRedoEdit); }
  bool CanUndoEdit() const { return game_.edits.CanUndo(); }
  bool CanRedoEdit() const { return game_.edits.CanRedo(); }
  // Another problem is loaded: the edits of the one before are no longer undone on it.
  void ForgetEdits();

  // The cell whose clue the picker sets next.
  void BeginCluePick(Cell cell);

 private:
  void RunBeginEdgeDrag(BoardPoint at);
  void RunContinueEdgeDrag(BoardPoint at);
  void RunEndEdgeDrag();
  void RunChooseClue(int itemIndex);
  bool RunBeginNewPuzzle();
  void RunChooseBoardSize(int sizeIndex);
  bool RunInstallMadeProblem(const Board& made);
  void RunUndoEdit();
  void RunRedoEdit();

  ProblemSnapshot SnapshotOfShown() const;
  // The problem as it stands becomes an edit to take back.
  void RecordEdit();
  void RecordEdit(ProblemSnapshot before);
  void ShowSnapshot(const ProblemSnapshot& snapshot);
};

}  // namespace kabefuda
