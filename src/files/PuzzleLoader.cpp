// Loading the puzzle text buffer into the board: the size, the walls and clues, the rooms, and a
// saved game's moves replayed one by one through the move rules.
//
// The whole text is checked first, on a board of its own, so that a damaged file is refused with
// its message while the board, the name, the clock and the buttons stay as they were.
#include <memory>

#include "app/Engine.h"
#include "board/RoomBuilder.h"
#include "files/PuzzleText.h"

namespace kabefuda {

std::optional<std::string> RefusalOf(const std::vector<std::string>& lines, bool ReadMoves) {
  if (auto refusal = CheckPuzzleText(lines, ReadMoves)) return refusal;
  const HeaderSize size = ReadHeader(lines[0]);
  // One board for every check, allocated once: the window and its tests check on one thread.
  static const std::unique_ptr<Board> scratch = std::make_unique<Board>();
  scratch->Rows = static_cast<int16_t>(size.Rows);
  scratch->Cols = static_cast<int16_t>(size.Cols);
  scratch->ClearBoard();
  ReadPicture(lines, *scratch);
  RoomBuildResult rooms = BuildRoomsOf(*scratch);
  if (!rooms.Ok) return rooms.Message;
  return std::nullopt;
}

namespace {

bool IsReplayable(const Board& board, const TMove& move) {
  return (move.Kind == mvTowardYellow || move.Kind == mvTowardGreen) && board.IsCellOnBoard(move.Row, move.Col);
}

}  // namespace

void Engine::ReplaySavedGame() {
  SetCommandState(MaskSavedGame);
  const SavedGame game = ReadSavedGame(MemoMondai, board.Rows);
  clock.BankedSeconds = game.Seconds;
  clock.ElapsedSeconds = game.Seconds;
  // Equal to the stored time, so a replay that completes the board sets no record.
  records.BestTime = game.Seconds;
  for (const TMove& move : game.Moves) {
    // A move of a kind the rules do not know, or off the board, never reaches the grid.
    if (IsReplayable(board, move))
      ApplyMove(move.Kind, move.Row, move.Col);
    else
      fx.Beep();
    fx.ProcessPendingEvents();
  }
  ClearMarks();
  fx.ShowTime(FormatPlayTime(clock.BankedSeconds));
}

bool Engine::LoadPuzzleText(bool ReadMoves) {
  if (auto refusal = RefusalOf(MemoMondai, ReadMoves)) {
    fx.ShowMessage(*refusal);
    return false;
  }
  Modified = false;
  const HeaderSize size = ReadHeader(MemoMondai[0]);
  board.Rows = static_cast<int16_t>(size.Rows);
  board.Cols = static_cast<int16_t>(size.Cols);
  ClearBoardForNewSize();
  fx.FitView();
  ReadPicture(MemoMondai, board);
  BuildRooms();
  fx.DrawBoard();
  fx.ProcessPendingEvents();
  clock.BankedSeconds = 0;
  history.MoveCount = 0;
  const bool hasSavedGame = MemoMondai.size() > 2 * static_cast<size_t>(board.Rows) + 2;
  if (ReadMoves && hasSavedGame)
    ReplaySavedGame();
  else
    SetCommandState(MaskIdle);
  return true;
}

}  // namespace kabefuda
