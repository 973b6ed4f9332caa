// Stored games replayed through the program's own move rules.
#include "MoveCheck.h"

#include <memory>

#include "app/Engine.h"
#include "app/SilentEffects.h"

namespace kabefuda::composer {

namespace {

// The colours of the board, after the marks of a flood are cleared back into them.
Colouring ColoursOf(const Puzzle& puzzle, Engine& engine) {
  engine.ClearMarks();
  const Board& board = engine.board;
  Colouring colours(puzzle.CellCount(), kUnknown);
  for (int v = 0; v < puzzle.CellCount(); ++v) colours[v] = board.Cell(v / puzzle.Cols + 1, v % puzzle.Cols + 1).State;
  return colours;
}

}  // namespace

bool ReplayMoves(const Puzzle& puzzle, const std::vector<TMove>& moves, Colouring& colours, int* refused) {
  SilentEffects fx;
  auto engine = std::make_unique<Engine>(fx);
  BoardFromPuzzle(puzzle, engine->board);
  if (!engine->BuildRooms()) return false;
  for (size_t k = 0; k < moves.size(); ++k) {
    const uint16_t before = engine->history.MoveCount;
    engine->ApplyMove(moves[k].Kind, moves[k].Row, moves[k].Col);
    if (engine->history.MoveCount == before) {
      if (refused) *refused = static_cast<int>(k);
      colours = ColoursOf(puzzle, *engine);
      return false;
    }
  }
  colours = ColoursOf(puzzle, *engine);
  return true;
}

std::vector<TMove> MovesForCells(const Puzzle& puzzle, const Colouring& solution, const std::vector<int>& cells) {
  std::vector<TMove> moves;
  for (int v : cells)
    moves.push_back(TMove{static_cast<uint8_t>(solution[v] == kGreen ? mvTowardGreen : mvTowardYellow),
                          static_cast<int16_t>(v / puzzle.Cols + 1), static_cast<int16_t>(v % puzzle.Cols + 1)});
  return moves;
}

std::vector<TMove> MovesInReadingOrder(const Puzzle& puzzle, const Colouring& solution) {
  std::vector<int> cells(puzzle.CellCount());
  for (int v = 0; v < puzzle.CellCount(); ++v) cells[v] = v;
  return MovesForCells(puzzle, solution, cells);
}

}  // namespace kabefuda::composer
