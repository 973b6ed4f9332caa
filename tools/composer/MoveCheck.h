// The play rules of single moves, on the composer's puzzle: used to check that a stored game
// (a solution or a game in progress) replays move by move from the all-white board.
//
// A move toward yellow turns green to white, or white to yellow unless the room has no yellow
// cell to spare or the straight yellow run through the cell would span three rooms. A move
// toward green turns yellow to white, or white to green unless the room already holds its
// number of greens or a side neighbour is green.
#pragma once

#include <vector>

#include "Puzzle.h"
#include "TextFormat.h"

namespace kabefuda::composer {

class MoveCheck {
 public:
  // Precondition: puzzle is indexed; it must outlive this object.
  explicit MoveCheck(const Puzzle& puzzle);

  // Applies one move (kind 0 toward yellow, 1 toward green; 1-based cell); false when refused.
  bool Apply(const TMove& move);
  const Colouring& Colours() const { return colours_; }

 private:
  bool WhiteToYellow(int v);
  bool WhiteToGreen(int v);
  int CountRoomChanges(int v, int dRow, int dCol) const;

  const Puzzle& puzzle_;
  Colouring colours_;
  std::vector<int> yellows_, greens_;
};

// Replays moves from the all-white board; false (with the 0-based index of the refused move in
// refused) when a move is refused.
bool ReplayMoves(const Puzzle& puzzle, const std::vector<TMove>& moves, Colouring& colours, int* refused = nullptr);

// Moves that colour the solution cell by cell in reading order: kind 0 for yellow, 1 for green.
std::vector<TMove> MovesInReadingOrder(const Puzzle& puzzle, const Colouring& solution);

// Moves for the given cells in the given order, each to its colour in the solution.
std::vector<TMove> MovesForCells(const Puzzle& puzzle, const Colouring& solution, const std::vector<int>& cells);

}  // namespace kabefuda::composer
