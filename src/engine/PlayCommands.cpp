// Moves, undo, the completion check and the chain warning, with their effects in order: marks
// cleared first, the step through the move rules, the history, the repaints, the unsaved-work
// flag, then the completion check with its congratulation, command state and record.
//
// Undo takes back the last move by the inverse step of its entry, checked by the same rules as
// any move, and then drops that entry, keeping it for redo (RedoCommands.cpp). Nothing is appended
// for the inverse, so a full history can be taken back too, and a game saved after an undo holds
// no move/inverse pair.
//
//   last move            inverse step
//   white -> yellow      yellow -> white
//   green -> white       white -> green  (rule tests pass: the board is the one before the move)
//   yellow -> white      white -> yellow (likewise)
//   white -> green       green -> white
#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/PuzzleNames.h"
#include "play/ChainTrace.h"
#include "play/CompletionCheck.h"
#include "play/MoveRules.h"

namespace kabefuda {

namespace {

constexpr const char* Congratulation = KABEFUDA_TRANSLATE_NOOP("Core", "　　お　め　で　と　う　　");
// A game a hint helped: solved all the same, but its time is not the player's own.
constexpr const char* CongratulationAfterHint =
    KABEFUDA_TRANSLATE_NOOP("Core", "　　お　め　で　と　う　　\n\nヒントを使ったので，記録は残しません．");
// A game whose solution was shown: solved, but neither its time nor its answer is the player's.
constexpr const char* SolvedAfterSolutionShown =
    KABEFUDA_TRANSLATE_NOOP("Core", "全部のマスが決まりました．\n\n答えを見たので，記録も解答ファイルも残しません．");

}  // namespace

void Engine::RunApplyMove(uint8_t kind, Cell cell) {
  // Marks go first, so a refused move also takes down the chain colouring on show, and the rules
  // see only the three real colours.
  ClearMarks();
  if (!PerformMove(kind, cell.Row, cell.Col, false)) {
    dialogue_.Beep();
    // The board is as it was, so the rules can say which of them refused.
    dialogue_.ShowRefusedMove(cell, state_.history.IsFull() ? MoveRefusal::HistoryFull
                                                            : CheckMoveStep(state_.board, kind, cell.Row, cell.Col));
    return;
  }
  // A new move: what was taken back can no longer be made again.
  state_.redo.Clear();
  ShowRedoState();
}

void Engine::RunRefuseMove(Cell cell) {
  ClearMarks();
  dialogue_.Beep();
  dialogue_.ShowRefusedMove(cell, MoveRefusal::NotAMove);
}

bool Engine::PerformMove(uint8_t kind, int row, int col, bool takingBack) {
  if (!PlayMove(kind, row, col, takingBack)) return false;
  NoteWorkChanged();
  return true;
}

bool Engine::PlayMove(uint8_t kind, int row, int col, bool takingBack) {
  if (!takingBack && state_.history.IsFull()) return false;
  if (!ApplyMoveStep(state_.board, kind, row, col)) return false;

  if (takingBack) {
    state_.history.DropLast();
  } else {
    state_.history.Append(Move{kind, static_cast<int16_t>(row), static_cast<int16_t>(col)});
    SetCommandEnabled(Command::Undo, true);
  }
  // The clue of the room is drawn in a colour that follows the room's counts, so its top-left
  // cell is repainted too (twice when the move was on that very cell).
  const GridPos at = GridPosOf({row, col});
  const Room& room = state_.board.RoomOf(at.R, at.C);
  const GridPos clueAt = GridPosOf({room.Top, room.Left});
  repaints_.DrawCell(at.R, at.C);
  repaints_.DrawCell(clueAt.R, clueAt.C);
  state_.Modified = true;
  CheckSolved();
  return true;
}

void Engine::RunUndo() {
  if (state_.history.MoveCount == 0 || TakeBackRevealedSolution()) return;
  const Move last = state_.history.Last();
  ClearMarks();
  // A history that does not belong to the board on show can meet a refused inverse step; then
  // the entry stays, since it was not taken back.
  if (!PerformMove(InverseKind(last.Kind), last.Row, last.Col, true)) {
    dialogue_.Beep();
    return;
  }
  state_.redo.Push(last);
  // After the completion check: a solve by undo applies the solved command state, and the undo
  // stays available as long as there is a move to take back.
  SetCommandEnabled(Command::Undo, state_.history.MoveCount > 0);
  ShowRedoState();
}

void Engine::ClearMarks() { kabefuda::ClearMarks(screen_.queue, state_.board, repaints_); }

void Engine::CheckSolved() {
  // The solution being shown is checked once, by the reveal itself.
  if (revealing_ || state_.board.WhiteCount > 0) return;
  ClearMarks();
  if (!FloodShowsYellowConnected(screen_.queue, state_.board, repaints_)) return;  // the reached area stays marked

  ClearMarks();
  SetTimerEnabled(false);
  if (judging_.SolutionShown()) {
    dialogue_.ShowMessage(SolvedAfterSolutionShown);
    SetCommandState(MaskSolved);
    return;
  }
  dialogue_.ShowMessage(judging_.HintUsed() ? CongratulationAfterHint : Congratulation);
  SetCommandState(MaskSolved);
  // An equal time is no record; the stopped clock keeps the value of its last tick.
  if (state_.clock.ElapsedSeconds >= state_.records.BestTime) return;
  if (judging_.HintUsed())
    WriteAnswerFile();
  else
    UpdateRecord();
}

void Engine::RunTraceGreenChain(Cell cell) {
  const GridPos at = GridPosOf(cell);
  kabefuda::TraceGreenChain(screen_.queue, state_.board, repaints_, at.R, at.C);
}

}  // namespace kabefuda
