// Composing a problem, in five stages, each in a file of its own (ComposeStages.h):
//  1. a random division of the board into small rectangular rooms (MakeRooms.cpp) and a random
//     colouring that obeys every rule (MakeColouring.cpp); each room's green count is its clue;
//  2. with every clue given, greens can still often shift within a room unnoticed, so a random
//     walk re-lays rooms, joins rooms and recolours cells where reasoning stops, keeping each
//     change that lets reasoning decide at least as many cells, until it decides them all
//     (MakeDecidable.cpp);
//  3. rooms of one or two cells are joined with a neighbour wherever reasoning still succeeds
//     (JoinSmallRooms.cpp);
//  4. clues are taken away in random order while reasoning still decides every cell
//     (RemoveClues.cpp);
//  5. for a hard problem, clues are taken away further where trial decides the cells reasoning
//     then leaves open, until trial decides a few cells (RemoveCluesForTrial.cpp).
//
// Aimed at a level (solve/Grading.h), stages 2 to 4 reason with that level's rules (the local
// ones for Easy, all of them for Medium and Hard), and the finished problem is graded: one of
// another level is thrown away for a fresh attempt, so a problem returned is always at its level.
//
// Stages 2 to 4 try thousands of changes; reasoning over the whole board for each made a big
// board take many minutes. Each change is judged instead by reasoning again only around it, the
// cells further away keeping what reasoning decided before. That estimate can be too kind, so
// every outcome it leads to is confirmed over the whole board, and what it got wrong is undone
// (ComposeEstimates.cpp). Generator.cpp runs the stages and confirms the finished problem with
// the complete search.
//
// Everything random comes from one seeded generator of our own, so a seed gives the same
// problem on every machine and compiler.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "solve/Grading.h"
#include "solve/Puzzle.h"
#include "solve/Solver.h"

namespace kabefuda::solve {

// SplitMix64: small, fast and fully specified, unlike the distributions of <random>.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  int Below(int bound);  // 0..bound-1, evenly enough for small bounds; precondition bound > 0
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
  }

 private:
  uint64_t state_;
};

// The largest room the maker lays or joins: 3 x 5, the largest shape it knows.
constexpr int kMaxRoomCells = 15;
// An easy problem's rooms hold at most 10 cells. The local rules look at one room at a time, and a
// room of 12 or 15 cells with few greens can hold them in many ways that only connectivity tells
// apart; on a large board the walk toward a decidable layout stalled on such rooms (126 x 126:
// 30 to 90 s a problem, and seed 4 none in 20 attempts) and finds its way in 12 to 16 s without them.
constexpr int kEasyMaxRoomCells = 10;

struct ComposeOptions {
  int Rows = 10;
  int Cols = 10;
  uint64_t Seed = 1;
  int TrialBudget = 40;         // cells the finished problem may leave to shallow trial
  int GreenPercent = 27;        // greens aimed at, in percent of the cells
  int KeepCluePercent = 0;      // never take clues away below this share of the rooms
  int MaxAttempts = 20;         // fresh room layouts and colourings before giving up
  int WalkSteps = 20000;        // changes tried per attempt to make every cell decidable
  Rules Reasoning = Rules::All;  // the rules stages 2 to 4 reason with
  int MaxRoomCells = kMaxRoomCells;  // rooms laid or joined hold at most this many cells
  int TrialSteps = 0;           // stage 5: trial decides at least this many cells (0: no stage 5)
  std::optional<Difficulty> Level;  // when set, only a problem graded at this level is returned
  std::function<bool()> Stop;   // polled between steps; true makes Compose throw SolveStopped
  std::function<void(int percent)> OnProgress;
};

struct Composition {
  Puzzle Problem;
  Colouring Solution;
  SolveReport Report;  // the solver's verdict on the finished problem
  Grading Grade;       // its level, when one was aimed at
  int Attempts = 0;
};

// The options that aim Compose at a level: Easy, Medium or Hard (precondition). An easy problem
// has rooms of at most kEasyMaxRoomCells cells. A hard problem needs trial at least three times,
// and on a larger board once for every 200 cells, so that trial is a habit of solving it and not
// one lucky spot.
ComposeOptions OptionsForLevel(int rows, int cols, Difficulty level, uint64_t seed);

// Random rectangular rooms of 1 x 1 up to 3 x 5 (either way round) and of at most maxCells cells
// tiling the board.
Puzzle MakeRooms(int rows, int cols, Random& random, int maxCells = kMaxRoomCells);

// A random colouring of the rooms that obeys every rule except the clues (there are none yet).
// Fails when the rooms leave some line that no green can break. Throws SolveStopped when stop
// (if given) returns true.
bool MakeColouring(const Puzzle& rooms, int greenPercent, Random& random, Colouring& colours,
                   const std::function<bool()>& stop = {});

// Composes a problem with a unique solution that reasoning finds. Progress goes to log if given.
bool Compose(const ComposeOptions& options, Composition& result, std::ostream* log = nullptr);

}  // namespace kabefuda::solve
