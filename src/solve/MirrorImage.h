// A second solution for nothing on a board that maps onto itself. When the walls and clues come
// back the same after a mirroring (left to right, top to bottom, across either diagonal of a
// square board) or a turn (half way, or a quarter either way on a square board), the image of a
// solution obeys every rule as well; when it differs from the solution, the board has several.
// Banded boards are often drawn mirror-symmetric.
#pragma once

#include "solve/Puzzle.h"

namespace kabefuda::solve {

// The first image of solution, under a map that takes the puzzle onto itself, that differs from
// solution; false when there is none. Precondition: puzzle is indexed and solution complete.
bool DifferentMirrorImage(const Puzzle& puzzle, const Colouring& solution, Colouring& image);

}  // namespace kabefuda::solve
