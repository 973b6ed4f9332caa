// Rooms' clues as a theory inside the CDCL search (see Cdcl.h), for ConnectedSearch: a room
// with clue k and k greens has its other open cells yellow; one with only k cells not yellow
// has them green; a room past either bound is a conflict. The reasons are the greens (or the
// yellows) of the room placed before. Clauses say the same with a counter of about k variables
// a cell; a large board of long rooms with large clues then holds hundreds of thousands of
// them, and every cell decided walks its room's counter.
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

}  // namespace kabefuda::solve
