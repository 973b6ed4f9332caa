// Moves, undo, redo, the completion check and the chain warning (Playing.h).
//
//   last move            inverse step
//   white -> yellow      yellow -> white
//   green -> white       white -> green  (rule tests pass: the board is the one before the move)
//   yellow -> white      white -> yellow (likewise)
//   white -> green       green -> white
#include "engine/Playing.h"

#include "board/UserText.h"
#include "engine/Engine.h"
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

Playing::Playing(Engine& engine, Session& session) : EngineService(engine, session) {}

Outcome Playing::Told(const Outcome& outcome) {
  dialogue_.Report(outcome);
  return outcome;
}

Outcome Playing::RunApplyMove(uint8_t kind, Cell cell) {
  // Marks go first, so a refused move also takes down the chain colouring on show.
  ClearMarks();
  if (!PerformMove(kind, cell.Row, cell.Col, false, OutcomeKind::Accepted)) {
    // The board is as it was, so the rules can say which of them refused.
    return Told(Outcome::Refusal(cell, game_.history.IsFull() ? MoveRefusal::HistoryFull
                                                              : CheckMoveStep(game_.board, kind, cell.Row, cell.Col)));
  }
  // A new move: what was taken back can no longer be made again.
  game_.redo.Clear();
  ShowRedoState();
  return moveTold_;
}

Outcome Playing::RunRefuseMove(Cell cell) {
  ClearMarks();
  return Told(Outcome::Refusal(cell, MoveRefusal::NotAMove));
}

bool Playing::PerformMove(uint8_t kind, int row, int col, bool takingBack, OutcomeKind told) {
  if (!PlayMove(kind, row, col, takingBack, told)) return false;
  engine_.Recovery().NoteWorkChanged();
  return true;
}

bool Playing::PlayMove(uint8_t kind, int row, int col, bool takingBack, OutcomeKind told) {
  if (!takingBack && game_.history.IsFull()) return false;
  if (!ApplyMoveStep(game_.board, kind, row, col)) return false;
  // Before the repaint, which shows the cell's trial mark with its colour.
  engine_.Trial().NoteCellChanged({row, col});

  if (takingBack) {
    game_.history.DropLast();
  } else {
    game_.history.Append(Move{kind, static_cast<int16_t>(row), static_cast<int16_t>(col)});
    session_.SetCommandEnabled(Command::Undo, true);
  }
  // The clue of the room is drawn in a colour that follows the room's counts, so its top-left
  // cell is repainted too (twice when the move was on that very cell).
  const GridPos at = GridPosOf({row, col});
  const Room& room = game_.board.RoomOf(at.R, at.C);
  const GridPos clueAt = GridPosOf({room.Top, room.Left});
  repaints_.DrawCell(at.R, at.C);
  repaints_.DrawCell(clueAt.R, clueAt.C);
  game_.Modified = true;
  if (told != OutcomeKind::None) {
    moveTold_ = Outcome::Move(told, {row, col}, game_.board.Cell(row, col).State);
    dialogue_.Report(moveTold_);
  }
  CheckSolved();
  return true;
}

Outcome Playing::RunUndo() {
  if (game_.history.MoveCount == 0) return {};
  // The moves before a trial are taken back only once it is kept or taken back itself.
  if (engine_.Trial().IsAtItsStart()) return {};
  if (engine_.Reveal().TakeBackRevealedSolution()) return Told(Outcome::Of(OutcomeKind::Undone));
  const Move last = game_.history.Last();
  ClearMarks();
  // A history that does not belong to the board on show can meet a refused inverse step; then
  // the entry stays, since it was not taken back.
  if (!PerformMove(InverseKind(last.Kind), last.Row, last.Col, true, OutcomeKind::Undone)) return Told(Outcome::Refusal());
  game_.redo.Push(last);
  // After the completion check: a solve by undo applies the solved command state, and the undo
  // stays available as long as there is a move to take back.
  session_.SetCommandEnabled(Command::Undo, game_.history.MoveCount > 0);
  ShowRedoState();
  return moveTold_;
}

Outcome Playing::RunRedo() {
  if (game_.redo.IsEmpty()) return {};
  const Move next = game_.redo.Next();
  ClearMarks();
  // After an undo the board is the one the move was first made on, so the rules accept it again;
  // should they not, the move stays on the list, as a refused undo keeps its entry.
  if (!PerformMove(next.Kind, next.Row, next.Col, false, OutcomeKind::Redone)) return Told(Outcome::Refusal());
  game_.redo.DropNext();
  ShowRedoState();
  return moveTold_;
}

void Playing::ClearMarks() { kabefuda::ClearMarks(screen_.queue, game_.board, repaints_); }

void Playing::CheckSolved() {
  // The solution being shown is checked once, by the reveal itself.
  if (engine_.Reveal().IsRevealing() || game_.board.WhiteCount > 0) return;
  ClearMarks();
  if (!FloodShowsYellowConnected(screen_.queue, game_.board, repaints_)) return;  // the reached area stays marked

  ClearMarks();
  // A trial that solves the puzzle is kept: its moves were the player's own.
  engine_.Trial().EndTrial();
  engine_.Clock().SetTimerEnabled(false);
  const Judging& judging = engine_.Judge();
  if (judging.SolutionShown()) {
    dialogue_.Report(Outcome::Solve(SolveKind::AfterSolutionShown, SolvedAfterSolutionShown));
    session_.SetCommandState(MaskSolved);
    return;
  }
  // An equal time is no record; the stopped clock keeps the value of its last tick.
  const bool better = game_.clock.ElapsedSeconds < game_.records.BestTime;
  if (judging.HintUsed())
    dialogue_.Report(Outcome::Solve(SolveKind::AfterHint, CongratulationAfterHint));
  else
    dialogue_.Report(Outcome::Solve(better ? SolveKind::Record : SolveKind::NoRecord, Congratulation));
  session_.SetCommandState(MaskSolved);
  if (!better) return;
  if (judging.HintUsed())
    engine_.Records().WriteAnswerFile();
  else
    engine_.Records().UpdateRecord();
}

void Playing::RunTraceGreenChain(Cell cell) {
  const GridPos at = GridPosOf(cell);
  kabefuda::TraceGreenChain(screen_.queue, game_.board, repaints_, at.R, at.C);
}

bool Playing::CanRedo() const {
  return game_.Mode == ProgramMode::Playing && game_.clock.TimerEnabled && !game_.redo.IsEmpty();
}

void Playing::ForgetMoves() {
  game_.history.MoveCount = 0;
  game_.redo.Clear();
  engine_.Trial().EndTrial();
  engine_.Judge().ForgetHintUsed();
  engine_.Reveal().Forget();
}

void Playing::ShowRedoState() {
  const bool on = CanRedo();
  if (on == redoShown_) return;
  redoShown_ = on;
  dialogue_.ShowRedoAvailable(on);
}

}  // namespace kabefuda
