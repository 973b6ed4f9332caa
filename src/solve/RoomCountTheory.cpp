// Counting the greens and yellows of each room with a clue along the trail.
#include "solve/RoomCountTheory.h"

namespace kabefuda::solve {

RoomCountTheory::RoomCountTheory(const Puzzle& puzzle)
    : puzzle_(puzzle), cells_(puzzle.Rooms.size()), greens_(puzzle.Rooms.size(), 0),
      yellows_(puzzle.Rooms.size(), 0), isDirty_(puzzle.Rooms.size(), 0) {
  for (int v = 0; v < puzzle.CellCount(); ++v) cells_[puzzle.RoomOf[v]].push_back(v);
  // Clues of 0 and of the room's size decide cells before anything is placed.
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k) MarkDirty(k);
}

void RoomCountTheory::MarkDirty(int room) {
  if (puzzle_.Rooms[room].Clue == kNoClue || isDirty_[room]) return;
  isDirty_[room] = 1;
  dirty_.push_back(room);
}

void RoomCountTheory::Backtracked(int trailSize) {
  while (!counted_.empty() && counted_.back().TrailIndex >= trailSize) {
    const Counted& c = counted_.back();
    --(c.Green ? greens_ : yellows_)[c.Room];
    // What the room decided beyond the cells left may still follow from them.
    MarkDirty(c.Room);
    counted_.pop_back();
  }
  processed_ = std::min(processed_, trailSize);
}

// A conflict when the room is past a bound; its open cells decided when it is at one.
bool RoomCountTheory::CheckRoom(Cdcl& solver, int room) {
  const int clue = puzzle_.Rooms[room].Clue, size = static_cast<int>(cells_[room].size());
  const int greens = greens_[room], notYellow = size - yellows_[room];
  if (greens > clue || notYellow < clue) {
    // The greens counted (or the yellows), all placed: one more than the bound allows.
    const bool tooMany = greens > clue;
    std::vector<Lit> clause;
    for (int v : cells_[room])
      if (solver.IsTrue(tooMany ? PositiveLit(v) : NegativeLit(v)))
        clause.push_back(tooMany ? NegativeLit(v) : PositiveLit(v));
    solver.Conflict(std::move(clause));
    return false;
  }
  if (greens < clue && notYellow > clue) return true;
  const bool restYellow = greens == clue;
  for (int v : cells_[room])
    if (!solver.IsAssigned(v)) solver.Imply(restYellow ? NegativeLit(v) : PositiveLit(v));
  return true;
}

bool RoomCountTheory::Propagate(Cdcl& solver) {
  while (processed_ < solver.TrailSize()) {
    const int index = processed_++;
    const Lit lit = solver.TrailAt(index);
    const int v = VarOf(lit);
    if (v >= puzzle_.CellCount()) continue;
    const int room = puzzle_.RoomOf[v];
    if (puzzle_.Rooms[room].Clue == kNoClue) continue;
    const bool green = !(lit & 1u);
    ++(green ? greens_ : yellows_)[room];
    counted_.push_back({index, room, green});
    MarkDirty(room);
  }
  while (!dirty_.empty()) {
    const int room = dirty_.back();
    dirty_.pop_back();
    isDirty_[room] = 0;
    if (!CheckRoom(solver, room)) return false;
  }
  return true;
}

// A yellow implied by the room's greens placed before it (clue many), a green by its yellows
// (size less clue many).
void RoomCountTheory::Explain(const Cdcl& solver, Lit implied, std::vector<Lit>& reason) {
  const int p = VarOf(implied), when = solver.TrailIndex(p);
  const bool byGreens = implied & 1u;
  reason.clear();
  for (int v : cells_[puzzle_.RoomOf[p]])
    if (v != p && solver.IsAssigned(v) && solver.TrailIndex(v) < when &&
        solver.IsTrue(byGreens ? PositiveLit(v) : NegativeLit(v)))
      reason.push_back(byGreens ? NegativeLit(v) : PositiveLit(v));
}

}  // namespace kabefuda::solve
