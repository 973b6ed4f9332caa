// Editing a problem: walls by drags (edit/EdgeEditing.h), clues from the picker
// (edit/CluePicker.h), a new, empty problem of one of the four sizes, and a problem the program
// made installed as new work. Every change marks the work unsaved and enables the save command.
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
};

}  // namespace kabefuda
