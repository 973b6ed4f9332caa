// The rule that a room's clue counts its green cells, in every form the solver and the maker
// state it:
//  - the reasoning step (Solver::EnumerateRoom, RoomCountRule.cpp): every colouring of a room's
//    open cells that keeps its count, keeps its greens apart and breaks every line that would let
//    a yellow run cross it is tried; a cell that has one colour in all of them is decided (the
//    room, as a person looks at it, is the one place the local rules meet);
//  - a theory inside the CDCL search (RoomCountTheory, below): a room with clue k and k greens
//    has its other open cells yellow; one with only k cells not yellow has them green; a room
//    past either bound is a conflict. The reasons are the greens (or the yellows) of the room
//    placed before. Clauses would say the same with a counter of about k variables a cell; a
//    large board of long rooms with large clues then holds hundreds of thousands of them, and
//    every cell decided walks its room's counter;
//  - the check of a finished colouring (FindRoomOffItsClue), and the maker's clues, each room's
//    count of greens in its solution (SetCluesFromSolution).
// The move check that refuses a step past a room's count is play's (CheckMoveStep in
// src/play/MoveRules.cpp, refusals RoomGreensFull and RoomYellowsFull): play lies below the
// solver, and neither includes the other.
#pragma once

#include <vector>

#include "solve/Cdcl.h"
#include "solve/Puzzle.h"

namespace kabefuda::solve {

// Precondition: the first CellCount variables of the solver are the cells, true for green, and
// every clue is at most its room's size (ConnectedSearch states the others false at once).
class RoomCountTheory : public CdclTheory {
 public:
  explicit RoomCountTheory(const Puzzle& puzzle);

  bool Propagate(Cdcl& solver) override;
  void Explain(const Cdcl& solver, Lit implied, std::vector<Lit>& reason) override;
  void Backtracked(int trailSize) override;

 private:
  void MarkDirty(int room);
  bool CheckRoom(Cdcl& solver, int room);

  const Puzzle& puzzle_;
  std::vector<std::vector<int>> cells_;  // per room
  std::vector<int> greens_, yellows_;    // per room, among the cells taken in
  struct Counted {
    int TrailIndex, Room;
    bool Green;
  };
  std::vector<Counted> counted_;  // in trail order, to be taken back
  int processed_ = 0;             // the trail up to here has been counted
  std::vector<int> dirty_;        // rooms to look at again
  std::vector<char> isDirty_;
};

// The check of a finished colouring: the first room, in their order, whose greens differ from
// its clue, in room; false when every clue is met.
bool FindRoomOffItsClue(const Puzzle& puzzle, const Colouring& colours, int& room);

// The greens of room k in the colouring.
int GreensOfRoom(const Puzzle& puzzle, const Colouring& colours, int k);

// Each room's clue: its count of greens in solution.
void SetCluesFromSolution(Puzzle& puzzle, const Colouring& solution);

}  // namespace kabefuda::solve
