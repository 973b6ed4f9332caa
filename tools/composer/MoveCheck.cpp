// Stored games replayed through the program's own move rules.
#include "MoveCheck.h"

#include <memory>

#include "board/RoomBuilder.h"
#include "play/MoveRules.h"

namespace kabefuda::composer {

namespace {

// Turns the 0-based cell index v into the board's 1-based row and column: with 5 columns, v = 7 is
// row 2, column 3.
Colouring ColoursOf(const Puzzle& puzzle, const Board& board) {
  Colouring colours(puzzle.CellCount(), csWhite);
  // A replayed board carries no marks: its states are colours.
  for (int v = 0; v < puzzle.CellCount(); ++v)
    colours[v] = static_cast<CellColour>(board.Cell(v / puzzle.Cols + 1, v % puzzle.Cols + 1).State);
  return colours;
}

}  // namespace

bool ReplayMoves(const Puzzle& puzzle, const std::vector<Move>& moves, Colouring& colours, int* refused) {
  auto board = std::make_unique<Board>();
  BoardFromPuzzle(puzzle, *board);
  // The rooms must stand before the first move is applied. When they cannot be built, false comes
  // back with refused and colours unwritten, so a caller that needs the index should preset it.
  if (!BuildRoomsOf(*board).Ok) return false;
  for (size_t k = 0; k < moves.size(); ++k) {
    if (!ApplyMoveStep(*board, moves[k].Kind, moves[k].Row, moves[k].Col)) {
      if (refused) *refused = static_cast<int>(k);
      // The colours are handed over on a refusal too, as the board holds them at that point.
      colours = ColoursOf(puzzle, *board);
      return false;
    }
  }
  colours = ColoursOf(puzzle, *board);
  return true;
}

std::vector<Move> MovesForCells(const Puzzle& puzzle, const Colouring& solution, const std::vector<int>& cells) {
  std::vector<Move> moves;
  // The order of cells is kept. A cell that is not green in the solution gets a yellow move, so
  // the solution should be fully decided for these cells.
  for (int v : cells)
    moves.push_back(Move{static_cast<uint8_t>(solution[v] == csGreen ? mvTowardGreen : mvTowardYellow),
                          static_cast<int16_t>(v / puzzle.Cols + 1), static_cast<int16_t>(v % puzzle.Cols + 1)});
  return moves;
}

std::vector<Move> MovesInReadingOrder(const Puzzle& puzzle, const Colouring& solution) {
  std::vector<int> cells(puzzle.CellCount());
  // Cell indices run row by row, so counting upwards is the reading order.
  for (int v = 0; v < puzzle.CellCount(); ++v) cells[v] = v;
  return MovesForCells(puzzle, solution, cells);
}

}  // namespace kabefuda::composer
