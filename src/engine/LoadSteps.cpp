// Loading a decoded text in steps, with the visible replay of a saved game.
//
//   install     the board of the text shown at once (fitted, painted); the engine asks for a step
//   step 1      the clock and commands of what was loaded; a saved game's first move
//   step k      the next saved move, or the end when the moves are done or the replay was stopped
//   end         marks gone, the clock shown, commands offered again, then the load's own ending
//               (the open command's name and mode, a restored copy's state, ...)
//
// The surroundings run each step when the engine asks for one (Dialogue::RequestLoadStep), after
// handling their events, so the window keeps painting and answering while the moves appear one by
// one; the engine itself never calls back into an event loop. Until the end, IsLoading() is true
// and the gate (Engine::Obey) refuses every command that could change what is being loaded.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "files/DecodedPuzzle.h"
#include "play/MoveHistory.h"

namespace kabefuda {

namespace {

bool IsReplayable(const Board& board, const Move& move) {
  return (move.Kind == mvTowardYellow || move.Kind == mvTowardGreen) && board.IsCellOnBoard(move.Row, move.Col);
}

}  // namespace

bool Engine::RunLoadPuzzleText(const std::vector<std::string>& lines, bool readMoves, std::function<void()> then) {
  PuzzleDecoding decoded = DecodePuzzleText(lines, readMoves, std::move(spareBoard_));
  if (!decoded.Puzzle) {
    dialogue_.ShowMessage(decoded.Refusal);
    return false;
  }
  state_.ProblemText = decoded.Puzzle->Lines;
  InstallPuzzle(*decoded.Puzzle, std::move(then));
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  return true;
}

void Engine::InstallPuzzle(const DecodedPuzzle& puzzle, std::function<void()> then) {
  load_ = std::make_unique<Load>();
  load_->HasSavedGame = puzzle.HasSavedGame;
  load_->Seconds = puzzle.Seconds;
  load_->Moves = puzzle.Moves;
  load_->Then = std::move(then);
  // The live check's analysis is of the problem being replaced; the end of the load says so.
  ForgetSettlement();
  dialogue_.ShowLoading(true);
  // The work on show is replaced: its moves, its hint and its recovery copy go with it.
  ForgetMoves();
  ShowRedoState();
  DiscardRecoveryCopy();
  state_.Modified = false;
  state_.board.Rows = puzzle.Grid->Rows;
  state_.board.Cols = puzzle.Grid->Cols;
  ClearBoardForNewSize();
  // The view fits the new size, showing its empty grid, before the board is painted whole.
  repaints_.FitView();
  state_.board.CopyInUseFrom(*puzzle.Grid);
  repaints_.DrawBoard();
  dialogue_.RequestLoadStep();
}

void Engine::StepLoad() {
  if (!load_) return;
  Load& load = *load_;
  if (!load.Begun) {
    BeginReplay();
  } else if (load.StopRequested) {
    EndLoad();
    return;
  }
  if (!load.HasSavedGame || load.NextMove == load.Moves.size()) {
    EndLoad();
    return;
  }
  const Move& move = load.Moves[load.NextMove++];
  // A move of a kind the rules do not know, or off the board, never reaches the grid. Replayed
  // moves are not changes of their own: no recovery copy counts them.
  if (IsReplayable(state_.board, move)) {
    ClearMarks();
    if (!PlayMove(move.Kind, move.Row, move.Col, false)) dialogue_.Beep();
  } else {
    dialogue_.Beep();
  }
  dialogue_.RequestLoadStep();
}

void Engine::BeginReplay() {
  Load& load = *load_;
  load.Begun = true;
  state_.clock.BankedSeconds = 0;
  if (!load.HasSavedGame) return;
  SetCommandState(MaskSavedGame);
  state_.clock.BankedSeconds = load.Seconds;
  state_.clock.ElapsedSeconds = load.Seconds;
  // Equal to the stored time, so a replay that completes the board sets no record.
  state_.records.BestTime = load.Seconds;
}

void Engine::EndLoad() {
  const std::unique_ptr<Load> load = std::move(load_);
  if (load->HasSavedGame) {
    ClearMarks();
    ShowPlayTime(state_.clock.BankedSeconds);
  } else {
    SetCommandState(MaskIdle);
  }
  dialogue_.ShowLoading(false);
  ShowRedoState();
  if (load->Then) load->Then();
  NoteProblemChanged();
}

void Engine::FinishLoad() {
  while (load_) StepLoad();
}

void Engine::StopReplay() {
  if (load_) load_->StopRequested = true;
}

}  // namespace kabefuda
