// Kinds of board the benchmark boards of BenchBoards.cpp do not make, so that the complete search
// is measured on more than the layouts it was tuned on: winding corridors of 1-wide rooms (a
// spiral and a maze), room sizes with a long tail, a few huge rooms among small ones, clues from
// a colouring with one of them put off by one, boards whose solutions differ in one cell, and
// problems with one solution on those layouts (where proving there is no other is the hard part).
// Each board is drawn from its seed alone, the same on every machine, at any size from 1 x 1 to
// MaxSide x MaxSide, so the tests draw small ones of every kind and compare them with brute force.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solve/Generator.h"
#include "solve/Puzzle.h"

namespace kabefuda::composer {

enum class Layout {
  Spiral,     // a 1-wide corridor spiralling inward, cut into rooms, small rooms between its arms
  Maze,       // the 1-wide passages of a random maze, cut into straight rooms, among small rooms
  Corridors,  // a maze through every cell: every room a straight piece of 1-wide passage
  LongTail,   // rooms whose sides fall off as a power: mostly 1 or 2 cells, now and then 30
  HugeRooms,  // two to four rooms of a fifth to a third of the board's sides among small ones
  Composed,   // the composer's rooms; with OneCell or OffByOne its problem (one solution) changed
};

enum class Clues {
  None,
  Few,       // one room in ten, from a colouring that keeps every rule
  Half,      // every second room
  All,       // every room whose count one clue character holds
  OffByOne,  // every second room, then one of those clues raised or lowered by one
  OneCell,   // every room, then one cell that may take either colour left free (its room's clue
             // taken away): two solutions (at least) that differ in that cell alone
  Unique,    // every room; rooms cut where another solution differs from the colouring until it
             // is the only one; then clues taken away while it stays the only one
};

struct BoardKind {
  Layout Rooms;
  Clues Given;
  int Rows, Cols;
};

// The kind's name in file names: "maze-few", "long-tail-off-by-one".
std::string KindName(Layout rooms, Clues given);

// The rooms of the layout, tiling the board.
solve::Puzzle MakeLayout(Layout rooms, int rows, int cols, solve::Random& random);

// A board of the kind from seed. For clues, layouts are drawn until one has a colouring to take
// them from; false when five have none, for OneCell when no cell of the colouring may change
// alone, and for Unique when the search could not decide the board within its time.
bool MakeKindBoard(const BoardKind& kind, uint64_t seed, solve::Puzzle& board);

// The varied kinds at the sizes the benchmark keeps (bench/boards): stems like "126x126-maze-few".
struct NamedKind {
  std::string Stem;
  BoardKind Kind;
};
std::vector<NamedKind> VariedBenchKinds();

}  // namespace kabefuda::composer
