// The benchmark boards of scripts/bench-solve.sh (bench/boards): composed problems and their
// variants at the program's sizes, and layouts of the kinds that test the complete search most:
// whole-row rooms, bands of small rooms between whole-row rooms, big rooms, and whole-column
// rooms, with no clue, a few clues or every clue; then the varied kinds of BoardKinds.h.
#pragma once

#include <functional>
#include <string>

#include "solve/Puzzle.h"

namespace kabefuda::composer {

// Receives each board with its file name stem ("50x64-banded-few"); false stops the making.
using BenchBoardSink = std::function<bool(const std::string& stem, const solve::Puzzle& board)>;

// Makes every benchmark board, the same ones on every machine; false when one could not be
// made or the sink refused one.
bool MakeBenchBoards(const BenchBoardSink& sink);

}  // namespace kabefuda::composer
