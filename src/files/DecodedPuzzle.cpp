// Decoding a puzzle text whole, on a board of its own.
#include "files/DecodedPuzzle.h"

#include "board/RoomBuilder.h"
#include "files/PuzzleText.h"
#include "play/PlayClock.h"

namespace kabefuda {

namespace {

PuzzleDecoding RefusedFor(std::string message) { return {nullptr, std::move(message)}; }

}  // namespace

std::unique_ptr<Board> BoardOfPicture(const std::vector<std::string>& lines, std::unique_ptr<Board> grid) {
  auto board = grid ? std::move(grid) : std::make_unique<Board>();
  const HeaderSize size = ReadHeader(lines[0]);
  board->Rows = static_cast<int16_t>(size.Rows);
  board->Cols = static_cast<int16_t>(size.Cols);
  board->ClearBoard();
  ReadPicture(lines, *board);
  return board;
}

PuzzleDecoding DecodePuzzleText(std::vector<std::string> lines, bool readMoves, std::unique_ptr<Board> grid) {
  PuzzleDecoding decoded = DecodePuzzlePicture(std::move(lines), readMoves, std::move(grid));
  if (!decoded.Puzzle) return decoded;
  const RoomBuildResult rooms = BuildRoomsOf(*decoded.Puzzle->Grid);
  if (!rooms.Ok) return RefusedFor(rooms.Message);
  return decoded;
}

PuzzleDecoding DecodePuzzlePicture(std::vector<std::string> lines, bool readMoves, std::unique_ptr<Board> grid) {
  if (auto refusal = CheckPuzzleText(lines, readMoves)) return RefusedFor(*refusal);
  auto puzzle = std::make_unique<DecodedPuzzle>();
  puzzle->Grid = BoardOfPicture(lines, std::move(grid));
  const Board& board = *puzzle->Grid;
  if (readMoves && HasSavedGameSection(lines, board.Rows)) {
    SavedGame game = ReadSavedGame(lines, board.Rows);
    puzzle->HasSavedGame = true;
    // A time beyond what the clock counts is held at its ceiling, as numbers too large for their
    // fields are everywhere.
    puzzle->Seconds = HeldPlaySeconds(game.Seconds);
    puzzle->Moves = std::move(game.Moves);
  }
  puzzle->Lines = std::move(lines);
  return {std::move(puzzle), {}};
}

}  // namespace kabefuda
