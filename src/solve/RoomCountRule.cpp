// The rule of the rooms' clues: the reasoning step over one room's colourings, the theory that
// counts the greens and yellows of each room with a clue along the search's trail, and the checks
// (see RoomCountRule.h).
#include "solve/RoomCountRule.h"

#include <algorithm>

#include "solve/SolverState.h"
#include "solve/YellowRunRule.h"

namespace kabefuda::solve {

namespace {
constexpr int kMaxEnumerated = 24;  // undecided cells of one room tried exhaustively
}  // namespace

// --- the reasoning step ---

// Tries every colouring of the room's undecided cells that keeps its count, keeps greens apart
// and breaks every line whose outside cells are already yellow; a cell that takes the same
// colour in all of them is decided. Rooms are small (at most 15 cells), so this stays cheap.
bool Solver::EnumerateRoom(State& s, int room) const {
  // This runs for every room near each change the maker tries, so the room's cells are read from
  // its rectangle and kept on the stack rather than gathered into lists.
  const RoomRect& rect = puzzle_.Rooms[room];
  s.Current = Rule::RoomCount;
  auto fail = [&] { return Fail(s.Fault, Rule::RoomCount, CellsOfRoom(puzzle_, room)); };
  const int clue = rect.Clue;
  int open[kMaxEnumerated];  // undecided cells of the room, when there are few enough
  int greens = 0, u = 0;
  for (int r = rect.Top; r < rect.Top + rect.Height; ++r)
    for (int c = rect.Left; c < rect.Left + rect.Width; ++c) {
      const int v = puzzle_.Index(r, c);
      if (s.Cells[v] == csGreen) ++greens;
      if (s.Cells[v] == csWhite && u++ < kMaxEnumerated) open[u - 1] = v;
    }
  const int need = clue == kNoClue ? -1 : clue - greens;
  if (clue != kNoClue && (need < 0 || need > u)) return fail();
  if (u == 0) return true;
  if (u > kMaxEnumerated) {
    std::vector<int> all;
    for (int v : CellsOfRoom(puzzle_, room))
      if (s.Cells[v] == csWhite) all.push_back(v);
    return CountRoom(s, all, need);
  }

  // Each open cell's bit, by its place in the room's rectangle (0 for the others and for cells
  // outside the room).
  std::vector<uint32_t>& bitOfPlace = scratch_.BitOfPlace;
  bitOfPlace.assign(rect.Size(), 0);
  for (int i = 0; i < u; ++i)
    bitOfPlace[(open[i] / puzzle_.Cols - rect.Top) * rect.Width + open[i] % puzzle_.Cols - rect.Left] = 1u << i;
  auto bitOf = [&](int v) {
    const int r = v / puzzle_.Cols - rect.Top, c = v % puzzle_.Cols - rect.Left;
    return r < 0 || r >= rect.Height || c < 0 || c >= rect.Width ? 0u : bitOfPlace[r * rect.Width + c];
  };
  std::vector<uint32_t>& mustBreak = scratch_.MustBreak;  // each needs one green among these undecided cells
  mustBreak.clear();
  bool linesHold = true;
  ForEachLineOfRoom(puzzle_, room, [&](const RoomLine& line) {
    if (!linesHold || s.Cells[line.Cell(0)] != csYellow || s.Cells[line.Cell(line.Length - 1)] != csYellow) return;
    uint32_t mask = 0;
    bool broken = false;
    for (int i = 1; i + 1 < line.Length; ++i) {
      broken = broken || s.Cells[line.Cell(i)] == csGreen;
      mask |= bitOf(line.Cell(i));
    }
    if (broken) return;
    if (mask == 0) linesHold = Fail(s.Fault, Rule::YellowRunAcrossThreeRooms, line.Cells());
    mustBreak.push_back(mask);
  });
  if (!linesHold) return false;
  if (clue == kNoClue && mustBreak.empty()) return true;  // all yellow, or any single green, fits
  uint32_t touching[kMaxEnumerated] = {};
  for (int i = 0; i < u; ++i)
    for (int w : SideNeighbours(puzzle_, open[i]))
      if (w >= 0) touching[i] |= bitOf(w);

  const uint32_t all = (1u << u) - 1;
  uint32_t canGreen = 0, canYellow = 0;
  auto visit = [&](auto& self, int i, uint32_t chosen, int count) -> void {
    if ((canGreen & canYellow) == all) return;
    if (need >= 0 && (count > need || count + (u - i) < need)) return;
    if (i == u) {
      for (uint32_t mask : mustBreak)
        if ((mask & chosen) == 0) return;
      canGreen |= chosen;
      canYellow |= all & ~chosen;
      return;
    }
    if ((touching[i] & chosen) == 0) self(self, i + 1, chosen | (1u << i), count + 1);
    self(self, i + 1, chosen, count);
  };
  visit(visit, 0, 0, 0);
  if ((canGreen | canYellow) == 0) return fail();
  for (int i = 0; i < u; ++i) {
    const uint32_t bit = 1u << i;
    if (!(canYellow & bit) && !Assign(s, open[i], csGreen)) return false;
    if (!(canGreen & bit) && !Assign(s, open[i], csYellow)) return false;
  }
  return true;
}

// For rooms too large to enumerate (only hand-made files have them): the plain count rules.
bool Solver::CountRoom(State& s, const std::vector<int>& open, int need) const {
  if (need == 0)
    for (int v : open)
      if (!Assign(s, v, csYellow)) return false;
  if (need == static_cast<int>(open.size()))
    for (int v : open)
      if (!Assign(s, v, csGreen)) return false;
  return true;
}

// --- the theory ---


RoomCountTheory::RoomCountTheory(const Puzzle& puzzle)
    : puzzle_(puzzle), cells_(puzzle.Rooms.size()), greens_(puzzle.Rooms.size(), 0),
      yellows_(puzzle.Rooms.size(), 0), isDirty_(puzzle.Rooms.size(), 0) {
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k) cells_[k] = CellsOfRoom(puzzle, k);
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

// --- the checks ---

int GreensOfRoom(const Puzzle& puzzle, const Colouring& colours, int k) {
  const RoomRect& room = puzzle.Rooms[k];
  int greens = 0;
  for (int r = room.Top; r < room.Top + room.Height; ++r)
    for (int c = room.Left; c < room.Left + room.Width; ++c) greens += colours[puzzle.Index(r, c)] == csGreen;
  return greens;
}

bool FindRoomOffItsClue(const Puzzle& puzzle, const Colouring& colours, int& room) {
  std::vector<int> greens(puzzle.Rooms.size(), 0);
  for (int v = 0; v < puzzle.CellCount(); ++v) greens[puzzle.RoomOf[v]] += colours[v] == csGreen;
  for (size_t k = 0; k < puzzle.Rooms.size(); ++k)
    if (puzzle.Rooms[k].Clue != kNoClue && greens[k] != puzzle.Rooms[k].Clue) {
      room = static_cast<int>(k);
      return true;
    }
  return false;
}

void SetCluesFromSolution(Puzzle& puzzle, const Colouring& solution) {
  for (RoomRect& room : puzzle.Rooms) room.Clue = 0;
  for (int v = 0; v < puzzle.CellCount(); ++v)
    if (solution[v] == csGreen) ++puzzle.Rooms[puzzle.RoomOf[v]].Clue;
}

}  // namespace kabefuda::solve
