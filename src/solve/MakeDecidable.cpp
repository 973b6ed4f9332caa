// Stage 2 of the maker: with every room's clue given, greens can still often shift within a room
// unnoticed. Where reasoning stops, a random walk lays rooms anew, joins two rooms or recolours
// cells, and keeps each change that lets reasoning decide at least as many cells, until it
// decides them all. Each change is judged by the estimate near it (ComposeEstimates.cpp).
#include "solve/ComposeStages.h"

#include <algorithm>
#include <initializer_list>

#include "solve/ConnectivityRule.h"
#include "solve/YellowRunRule.h"

namespace kabefuda::solve::composing {

namespace {

// Lays new rooms of at most maxCells cells over the rooms around cell v (up to `widest` cells
// away), trying a few layouts until one suits the solution (every new room's lines broken;
// clues, neighbours and connectivity do not change). Precondition: p's clues are the solution's.
bool RetileAround(Puzzle& p, const Colouring& solution, int v, Random& random, int maxCells, int widest = 2) {
  const int row = v / p.Cols, col = v % p.Cols, reach = 1 + random.Below(widest);
  std::vector<char> replaced(p.Rooms.size(), 0);
  for (int r = std::max(0, row - reach); r <= std::min(p.Rows - 1, row + reach); ++r)
    for (int c = std::max(0, col - reach); c <= std::min(p.Cols - 1, col + reach); ++c)
      replaced[p.RoomOf[p.Index(r, c)]] = 1;
  Puzzle kept;
  kept.Rows = p.Rows;
  kept.Cols = p.Cols;
  std::vector<char> region(p.CellCount(), 0);
  Bounds bounds{p.Rows, p.Cols, 0, 0};
  for (size_t k = 0; k < p.Rooms.size(); ++k) {
    if (!replaced[k]) {
      kept.Rooms.push_back(p.Rooms[k]);
      continue;
    }
    const RoomRect& room = p.Rooms[k];
    bounds = {std::min(bounds.Top, room.Top), std::min(bounds.Left, room.Left),
              std::max(bounds.Bottom, room.Top + room.Height), std::max(bounds.Right, room.Left + room.Width)};
    for (int r = room.Top; r < room.Top + room.Height; ++r)
      for (int c = room.Left; c < room.Left + room.Width; ++c) region[p.Index(r, c)] = 1;
  }
  // New layouts are tried on their own and joined with the kept rooms only once one suits:
  // most layouts fail, and copying every room for each would dominate the walk on big boards.
  constexpr int kLayouts = 20;
  for (int attempt = 0; attempt < kLayouts; ++attempt) {
    Puzzle fresh;
    fresh.Rows = p.Rows;
    fresh.Cols = p.Cols;
    TileRegion(fresh, region, bounds, random, maxCells);
    const bool suits = std::all_of(fresh.Rooms.begin(), fresh.Rooms.end(),
                                   [&](const RoomRect& room) { return RoomLinesBroken(fresh, room, solution); });
    if (!suits) continue;
    // The kept rooms' clues are the solution's already: only the new rooms are counted.
    for (RoomRect& room : fresh.Rooms) {
      room.Clue = 0;
      for (int r = room.Top; r < room.Top + room.Height; ++r)
        for (int c = room.Left; c < room.Left + room.Width; ++c) room.Clue += solution[p.Index(r, c)] == csGreen;
    }
    Puzzle candidate = kept;
    const auto firstNew = static_cast<std::ptrdiff_t>(candidate.Rooms.size());
    candidate.Rooms.insert(candidate.Rooms.end(), fresh.Rooms.begin(), fresh.Rooms.end());
    std::inplace_merge(candidate.Rooms.begin(), candidate.Rooms.begin() + firstNew, candidate.Rooms.end(), ComesFirst);
    IndexRooms(candidate);
    p = std::move(candidate);
    return true;
  }
  return false;
}

// Whether colours, a solution of p before the cells `changed` took their colours (and with the
// clues following it), is one still. Only the rules at those cells can have broken, but for
// connectivity: this is IsSolution looking where a change can matter, since the walk tries
// thousands of changes on a large board.
bool KeepsRulesAt(const Puzzle& p, const Colouring& colours, std::initializer_list<int> changed) {
  for (int v : changed) {
    if (colours[v] == csGreen)
      for (int w : SideNeighbours(p, v))
        if (w >= 0 && colours[w] == csGreen) return false;
    RoomLine lines[6];
    const int count = LinesOfCell(p, v, lines);
    for (int i = 0; i < count; ++i) {
      bool broken = false;
      for (int j = 0; j < lines[i].Length && !broken; ++j) broken = colours[lines[i].Cell(j)] == csGreen;
      if (!broken) return false;
    }
  }
  return AreYellowsConnected(p, colours);
}

// Changes the solution at cell v: turns it to the other colour, or moves a green between v
// and a side neighbour. Fails when the result breaks a rule. Precondition: p's clues are the
// solution's.
bool RecolourAround(Puzzle& p, Colouring& solution, int v, Random& random) {
  Colouring candidate = solution;
  std::vector<int> neighbours;
  for (int w : SideNeighbours(p, v))
    if (w >= 0) neighbours.push_back(w);
  const int w = neighbours[random.Below(static_cast<int>(neighbours.size()))];
  candidate[v] = candidate[v] == csGreen ? csYellow : csGreen;
  if (random.Below(2) == 0 && candidate[v] == candidate[w]) candidate[w] = candidate[v] == csGreen ? csYellow : csGreen;
  if (!KeepsRulesAt(p, candidate, {v, w})) return false;
  for (int cell : {v, w})
    if (candidate[cell] != solution[cell]) p.Rooms[p.RoomOf[cell]].Clue += candidate[cell] == csGreen ? 1 : -1;
  solution = std::move(candidate);
  return true;
}

}  // namespace

// Joins room k with a side neighbour of the same extent when the union is still a small room
// (at most 5 long, 3 wide and maxCells cells) whose lines the solution breaks.
bool MergeRoom(Puzzle& p, const Colouring& solution, int k, Random& random, int maxCells) {
  const RoomRect room = p.Rooms[k];
  std::vector<int> partners;
  auto consider = [&](int r, int c) {
    if (r < 0 || r >= p.Rows || c < 0 || c >= p.Cols) return;
    const int j = p.RoomOf[p.Index(r, c)];
    const RoomRect& other = p.Rooms[j];
    const bool sideBySide = other.Top == room.Top && other.Height == room.Height;
    const bool stacked = other.Left == room.Left && other.Width == room.Width;
    if (sideBySide || stacked) partners.push_back(j);
  };
  consider(room.Top, room.Left + room.Width);
  consider(room.Top, room.Left - 1);
  consider(room.Top + room.Height, room.Left);
  consider(room.Top - 1, room.Left);
  random.Shuffle(partners);
  for (int j : partners) {
    const RoomRect& other = p.Rooms[j];
    RoomRect joined;
    joined.Top = std::min(room.Top, other.Top);
    joined.Left = std::min(room.Left, other.Left);
    joined.Height = other.Top == room.Top ? room.Height : room.Height + other.Height;
    joined.Width = other.Top == room.Top ? room.Width + other.Width : room.Width;
    if (std::max(joined.Height, joined.Width) > 5 || std::min(joined.Height, joined.Width) > 3) continue;
    if (joined.Size() > maxCells) continue;
    if (!RoomLinesBroken(p, joined, solution)) continue;
    // The rooms stay in order with the joined room in the place of the first of the two: the
    // others keep their order, and sorting them all again was much of the walk's work. So the
    // rooms after the second move down by one, and only the joined room's clue is new (the
    // others' are the solution's already); indexing the cells and counting the clues afresh,
    // over the whole board for every join tried, was much of what was left.
    const int first = std::min(k, j), second = std::max(k, j);
    joined.Clue = 0;
    for (int r = joined.Top; r < joined.Top + joined.Height; ++r)
      for (int c = joined.Left; c < joined.Left + joined.Width; ++c) joined.Clue += solution[p.Index(r, c)] == csGreen;
    p.Rooms[first] = joined;
    p.Rooms.erase(p.Rooms.begin() + second);
    for (int& room : p.RoomOf) room = room == second ? first : room - (room > second);
    return true;
  }
  return false;
}

namespace {

// A cell at most two rows and two columns from v.
int CellNear(const Puzzle& p, int v, Random& random) {
  const int r = std::clamp(v / p.Cols + random.Below(5) - 2, 0, p.Rows - 1);
  const int c = std::clamp(v % p.Cols + random.Below(5) - 2, 0, p.Cols - 1);
  return p.Index(r, c);
}

}  // namespace

// With every room's clue given, a green cell can often move within its room unnoticed. Where
// reasoning stops, the rooms are laid anew or a cell changes colour, and the change is kept
// when reasoning then decides at least as many cells: a random walk toward a unique problem.
bool MakeDecidable(Puzzle& p, Colouring& solution, const ComposeOptions& options, Random& random) {
  const int trialBudget = options.TrialBudget;
  SetCluesFromSolution(p, solution);
  Colouring known;
  int decided = DecidedCells(p, options, known);
  // A walk that has not gone past its best for this many steps, small losses allowed in the
  // second half, is stuck in a layout that will not come right; a fresh attempt is cheaper.
  constexpr int kStallSteps = 1000;
  constexpr int kLossWhenStalled = 30;
  int lastGain = 0, best = decided;
  for (int step = 0; step < options.WalkSteps && decided < p.CellCount() && step - lastGain < kStallSteps; ++step) {
    PollStop(options);
    std::vector<int> open;
    for (int v = 0; v < p.CellCount(); ++v)
      if (known[v] == csWhite) open.push_back(v);
    int v = open[random.Below(static_cast<int>(open.size()))];
    // A walk that has not gained for a while also changes cells beside the open ones and lays
    // rooms anew further around them, and takes small losses, to leave a layout whose last open
    // cells no change at the cells themselves mends (often a green that may sit in either of two
    // places of a wide room in a mostly yellow stretch, where small rooms fit nowhere).
    const bool stalled = step - lastGain > kStallSteps / 2;
    if (stalled) v = CellNear(p, v, random);
    Puzzle candidate = p;
    Colouring candidateSolution = solution;
    const int move = random.Below(4);
    const bool changed = move == 0   ? RecolourAround(candidate, candidateSolution, v, random)
                         : move == 1 ? MergeRoom(candidate, candidateSolution, p.RoomOf[v], random, options.MaxRoomCells)
                                     : RetileAround(candidate, candidateSolution, v, random, options.MaxRoomCells,
                                                    stalled ? 4 : 2);
    if (!changed) continue;
    Colouring candidateKnown;
    int candidateDecided =
        DecidedNearChange(p, solution, known, candidate, candidateSolution, candidateKnown, options.Reasoning);
    // The estimate is confirmed over the whole board when it claims every cell, and trial, which
    // the estimate leaves out, gets its turn when only a few cells are left.
    if (candidateDecided == p.CellCount() || (trialBudget > 0 && p.CellCount() - candidateDecided <= kFewCellsLeft)) {
      candidateDecided = DecidedCells(candidate, options, candidateKnown);
      // Estimates that ran ahead of the truth are set right before the two are compared.
      if (candidateDecided < decided) decided = DecidedCells(p, options, known);
    }
    if (candidateDecided < decided - (stalled ? kLossWhenStalled : 0)) continue;
    if (candidateDecided > best) {
      best = candidateDecided;
      lastGain = step;
    }
    p = std::move(candidate);
    solution = std::move(candidateSolution);
    known = std::move(candidateKnown);
    decided = candidateDecided;
  }
  return decided == p.CellCount();
}

}  // namespace kabefuda::solve::composing
