// Checking that a stored game (a solution or a game in progress) replays move by move from the
// all-white board through the program's own move rules, and making such games from a colouring.
#pragma once

#include <vector>

#include "TextFormat.h"
#include "solve/Puzzle.h"

namespace kabefuda::composer {

using namespace kabefuda::solve;

// Replays moves from the all-white board through the move rules; false (with the 0-based index of
// the refused move in refused) when a move is refused.
bool ReplayMoves(const Puzzle& puzzle, const std::vector<Move>& moves, Colouring& colours, int* refused = nullptr);

// Moves that colour the solution cell by cell in reading order: kind 0 for yellow, 1 for green.
std::vector<Move> MovesInReadingOrder(const Puzzle& puzzle, const Colouring& solution);

// Moves for the given cells in the given order, each to its colour in the solution.
std::vector<Move> MovesForCells(const Puzzle& puzzle, const Colouring& solution, const std::vector<int>& cells);

}  // namespace kabefuda::composer
