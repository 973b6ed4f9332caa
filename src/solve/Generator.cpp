// Room layout, random solution and clue removal.
#include "solve/Generator.h"

#include <algorithm>
#include <ostream>

namespace kabefuda::solve {

uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }

namespace {

struct Shape {
  int Height, Width, Weight;
};

// Mid-sized rooms are the most common; single cells and long thin rooms are rarer.
constexpr Shape kShapes[] = {
    {1, 1, 2}, {1, 2, 6}, {2, 1, 6}, {1, 3, 5}, {3, 1, 5}, {2, 2, 8}, {2, 3, 7}, {3, 2, 7},
    {1, 4, 2}, {4, 1, 2}, {3, 3, 5}, {2, 4, 4}, {4, 2, 4}, {1, 5, 1}, {5, 1, 1}, {2, 5, 2},
    {5, 2, 2}, {3, 4, 3}, {4, 3, 3}, {3, 5, 2}, {5, 3, 2},
};

// A random shape at most maxWidth wide, so that it fits the gap it starts in.
Shape PickShape(Random& random, int maxWidth) {
  int total = 0;
  for (const Shape& shape : kShapes) total += shape.Width <= maxWidth ? shape.Weight : 0;
  int pick = random.Below(total);
  for (const Shape& shape : kShapes) {
    if (shape.Width > maxWidth) continue;
    if (pick < shape.Weight) return shape;
    pick -= shape.Weight;
  }
  return kShapes[0];
}

struct Bounds {
  int Top, Left, Bottom, Right;  // rows Top..Bottom-1, columns Left..Right-1
};

bool ComesFirst(const RoomRect& a, const RoomRect& b) { return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left; }

// Tiles the cells of region (a union of rectangles lying within bounds) with random rooms,
// adding them to p.Rooms in the order of their top-left cells. Each room starts at the first
// free cell in reading order and is at most as wide as the free run there, and as tall as the
// region lets it be. Only the bounds are scanned: re-laying a few rooms stays cheap on a big board.
void TileRegion(Puzzle& p, std::vector<char> region, const Bounds& bounds, Random& random) {
  const auto firstNew = static_cast<std::ptrdiff_t>(p.Rooms.size());
  auto isFree = [&](int r, int c) { return r < p.Rows && c < p.Cols && region[r * p.Cols + c]; };
  for (int i = bounds.Top; i < bounds.Bottom; ++i) {
    for (int j = bounds.Left; j < bounds.Right; ++j) {
      if (!isFree(i, j)) continue;
      int gap = 1;
      while (gap < 5 && isFree(i, j + gap)) ++gap;
      const Shape shape = PickShape(random, gap);
      auto rowFree = [&](int r) {
        for (int c = j; c < j + shape.Width; ++c)
          if (!isFree(r, c)) return false;
        return true;
      };
      int height = 1;
      while (height < shape.Height && rowFree(i + height)) ++height;
      for (int r = i; r < i + height; ++r)
        for (int c = j; c < j + shape.Width; ++c) region[r * p.Cols + c] = 0;
      p.Rooms.push_back({i, j, height, shape.Width, kNoClue});
    }
  }
  // Top-left cells are distinct, so sorting the new rooms and merging them with the (already
  // sorted) earlier ones gives the same order as sorting everything.
  std::sort(p.Rooms.begin() + firstNew, p.Rooms.end(), ComesFirst);
  std::inplace_merge(p.Rooms.begin(), p.Rooms.begin() + firstNew, p.Rooms.end(), ComesFirst);
}

// Whether yellow stays connected when cell v turns green: its yellow side neighbours must still
// reach each other without it.
bool KeepsYellowConnected(const Puzzle& p, const Colouring& colours, int v, std::vector<int>& mark, int& stamp) {
  std::vector<int> targets;
  const int r = v / p.Cols, c = v % p.Cols;
  if (r > 0 && colours[v - p.Cols] == kYellow) targets.push_back(v - p.Cols);
  if (r + 1 < p.Rows && colours[v + p.Cols] == kYellow) targets.push_back(v + p.Cols);
  if (c > 0 && colours[v - 1] == kYellow) targets.push_back(v - 1);
  if (c + 1 < p.Cols && colours[v + 1] == kYellow) targets.push_back(v + 1);
  if (targets.size() <= 1) return true;
  ++stamp;
  mark[v] = stamp;
  std::vector<int> queue{targets[0]};
  mark[targets[0]] = stamp;
  size_t found = 1;
  for (size_t head = 0; head < queue.size() && found < targets.size(); ++head) {
    const int w = queue[head];
    const int wr = w / p.Cols, wc = w % p.Cols;
    const int next[4] = {wr > 0 ? w - p.Cols : -1, wr + 1 < p.Rows ? w + p.Cols : -1, wc > 0 ? w - 1 : -1,
                         wc + 1 < p.Cols ? w + 1 : -1};
    for (int x : next) {
      if (x < 0 || mark[x] == stamp || colours[x] != kYellow) continue;
      mark[x] = stamp;
      queue.push_back(x);
      if (std::find(targets.begin(), targets.end(), x) != targets.end()) ++found;
    }
  }
  return found == targets.size();
}

bool HasGreenNeighbour(const Puzzle& p, const Colouring& colours, int v) {
  const int r = v / p.Cols, c = v % p.Cols;
  return (r > 0 && colours[v - p.Cols] == kGreen) || (r + 1 < p.Rows && colours[v + p.Cols] == kGreen) ||
         (c > 0 && colours[v - 1] == kGreen) || (c + 1 < p.Cols && colours[v + 1] == kGreen);
}

// Turns cells of a colouring green while keeping greens apart and the yellow area connected.
class GreenPlacer {
 public:
  GreenPlacer(const Puzzle& rooms, Colouring& colours)
      : Rooms(rooms), Colours(colours), mark_(rooms.CellCount(), 0) {}

  bool CanTurnGreen(int v) {
    return Colours[v] == kYellow && !HasGreenNeighbour(Rooms, Colours, v) &&
           KeepsYellowConnected(Rooms, Colours, v, mark_, stamp_);
  }

  const Puzzle& Rooms;
  Colouring& Colours;

 private:
  std::vector<int> mark_;
  int stamp_ = 0;
};

// Breaks every line that would let a yellow run cross a room, preferring the cell that breaks
// the most open lines at once (fewer greens leave more freedom). A line that no cell can break
// has the green neighbours of one of its cells turned yellow (which never splits the yellow
// area); lines that this reopens are broken again in later rounds.
bool BreakEveryLine(GreenPlacer& placer, Random& random) {
  const Puzzle& rooms = placer.Rooms;
  Colouring& colours = placer.Colours;
  auto isBroken = [&](const SpanLine& line) {
    return std::any_of(line.Cells.begin(), line.Cells.end(), [&](int v) { return colours[v] == kGreen; });
  };
  const std::vector<SpanLine> lines = SpanLinesOf(rooms);
  std::vector<std::vector<int>> linesOfCell(rooms.CellCount());
  for (int k = 0; k < static_cast<int>(lines.size()); ++k)
    for (int v : lines[k].Cells) linesOfCell[v].push_back(k);
  const int rounds = 50 * static_cast<int>(lines.size()) + 100;
  for (int round = 0;; ++round) {
    std::vector<int> open;
    for (int k = 0; k < static_cast<int>(lines.size()); ++k)
      if (!isBroken(lines[k])) open.push_back(k);
    if (open.empty()) return true;
    if (round == rounds) return false;
    const SpanLine& line = lines[open[random.Below(static_cast<int>(open.size()))]];
    int best = -1, bestScore = -1;
    for (int v : line.Cells) {
      if (!placer.CanTurnGreen(v)) continue;
      int score = random.Below(4);
      for (int k : linesOfCell[v]) score += isBroken(lines[k]) ? 0 : 4;
      if (score > bestScore) {
        best = v;
        bestScore = score;
      }
    }
    if (best >= 0) {
      colours[best] = kGreen;
      continue;
    }
    const int v = line.Cells[random.Below(static_cast<int>(line.Cells.size()))];
    const int r = v / rooms.Cols, c = v % rooms.Cols;
    for (int w : {r > 0 ? v - rooms.Cols : -1, r + 1 < rooms.Rows ? v + rooms.Cols : -1, c > 0 ? v - 1 : -1,
                  c + 1 < rooms.Cols ? v + 1 : -1})
      if (w >= 0 && colours[w] == kGreen) colours[w] = kYellow;
    if (placer.CanTurnGreen(v)) colours[v] = kGreen;
  }
}

// Adds greens at random cells until the colouring holds target greens or no cell can take one.
void ScatterGreens(GreenPlacer& placer, int target, Random& random) {
  Colouring& colours = placer.Colours;
  int greens = static_cast<int>(std::count(colours.begin(), colours.end(), kGreen));
  std::vector<int> cells(colours.size());
  for (size_t v = 0; v < cells.size(); ++v) cells[v] = static_cast<int>(v);
  random.Shuffle(cells);
  for (int v : cells) {
    if (greens >= target) return;
    if (!placer.CanTurnGreen(v)) continue;
    colours[v] = kGreen;
    ++greens;
  }
}

void SetCluesFromSolution(Puzzle& p, const Colouring& solution) {
  for (RoomRect& room : p.Rooms) room.Clue = 0;
  for (int v = 0; v < p.CellCount(); ++v)
    if (solution[v] == kGreen) ++p.Rooms[p.RoomOf[v]].Clue;
}

bool IsDecided(const Colouring& colours) {
  return std::find(colours.begin(), colours.end(), kUnknown) == colours.end();
}

// Reasoning alone decides every cell, leaving at most trialBudget cells to trial: plain
// reasoning first, which is much faster, then trial.
bool SolvesByReasoning(const Puzzle& p, int trialBudget) {
  const Solver solver(p);
  Colouring colours;
  if (!solver.Reason(false, colours)) return false;
  if (IsDecided(colours)) return true;
  int deductions = 0;
  return trialBudget > 0 && solver.Reason(true, colours, &deductions, trialBudget) && IsDecided(colours) &&
         deductions <= trialBudget;
}

int CountDecided(const Colouring& known) {
  return static_cast<int>(known.size()) - static_cast<int>(std::count(known.begin(), known.end(), kUnknown));
}

// The number of cells reasoning decides, and what it decides: plain reasoning, and once only a
// few cells are left, shallow trial within the budget (trial over many open cells is slow).
int DecidedCells(const Puzzle& p, int trialBudget, Colouring& known) {
  constexpr int kFewCellsLeft = 64;
  const Solver solver(p);
  solver.Reason(false, known);
  const int decided = CountDecided(known);
  if (trialBudget == 0 || decided == p.CellCount() || p.CellCount() - decided > kFewCellsLeft) return decided;
  Colouring withTrial;
  int deductions = 0;
  solver.Reason(true, withTrial, &deductions, trialBudget);
  if (deductions > trialBudget) return decided;
  known = std::move(withTrial);
  return CountDecided(known);
}

// Whether every line of the room (a row or column with the cells just outside at both ends)
// holds a green cell of the colouring, so that no yellow run crosses the room.
bool RoomLinesBroken(const Puzzle& p, const RoomRect& room, const Colouring& colours) {
  const int bottom = room.Top + room.Height, right = room.Left + room.Width;
  auto lineBroken = [&](int r0, int c0, int dr, int dc, int length) {
    for (int k = 0; k < length; ++k)
      if (colours[p.Index(r0 + k * dr, c0 + k * dc)] == kGreen) return true;
    return false;
  };
  if (room.Left > 0 && right < p.Cols)
    for (int r = room.Top; r < bottom; ++r)
      if (!lineBroken(r, room.Left - 1, 0, 1, room.Width + 2)) return false;
  if (room.Top > 0 && bottom < p.Rows)
    for (int c = room.Left; c < right; ++c)
      if (!lineBroken(room.Top - 1, c, 1, 0, room.Height + 2)) return false;
  return true;
}

// Lays new rooms over the rooms around cell v, trying a few layouts until one suits the
// solution (every new room's lines broken; clues, neighbours and connectivity do not change).
bool RetileAround(Puzzle& p, const Colouring& solution, int v, Random& random) {
  const int row = v / p.Cols, col = v % p.Cols, reach = 1 + random.Below(2);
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
    TileRegion(fresh, region, bounds, random);
    const bool suits = std::all_of(fresh.Rooms.begin(), fresh.Rooms.end(),
                                   [&](const RoomRect& room) { return RoomLinesBroken(fresh, room, solution); });
    if (!suits) continue;
    Puzzle candidate = kept;
    const auto firstNew = static_cast<std::ptrdiff_t>(candidate.Rooms.size());
    candidate.Rooms.insert(candidate.Rooms.end(), fresh.Rooms.begin(), fresh.Rooms.end());
    std::inplace_merge(candidate.Rooms.begin(), candidate.Rooms.begin() + firstNew, candidate.Rooms.end(), ComesFirst);
    IndexRooms(candidate);
    SetCluesFromSolution(candidate, solution);
    p = std::move(candidate);
    return true;
  }
  return false;
}

// Changes the solution at cell v: turns it to the other colour, or moves a green between v
// and a side neighbour. Fails when the result breaks a rule.
bool RecolourAround(Puzzle& p, Colouring& solution, int v, Random& random) {
  Colouring candidate = solution;
  const int r = v / p.Cols, c = v % p.Cols;
  std::vector<int> neighbours;
  if (r > 0) neighbours.push_back(v - p.Cols);
  if (r + 1 < p.Rows) neighbours.push_back(v + p.Cols);
  if (c > 0) neighbours.push_back(v - 1);
  if (c + 1 < p.Cols) neighbours.push_back(v + 1);
  const int w = neighbours[random.Below(static_cast<int>(neighbours.size()))];
  candidate[v] = candidate[v] == kGreen ? kYellow : kGreen;
  if (random.Below(2) == 0 && candidate[v] == candidate[w]) candidate[w] = candidate[v] == kGreen ? kYellow : kGreen;
  Puzzle withClues = p;
  SetCluesFromSolution(withClues, candidate);
  std::string why;
  if (!IsSolution(withClues, candidate, why)) return false;
  p = std::move(withClues);
  solution = std::move(candidate);
  return true;
}

// Joins room k with a side neighbour of the same extent when the union is still a small room
// (at most 5 long and 3 wide) whose lines the solution breaks.
bool MergeRoom(Puzzle& p, const Colouring& solution, int k, Random& random) {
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
    if (!RoomLinesBroken(p, joined, solution)) continue;
    Puzzle candidate;
    candidate.Rows = p.Rows;
    candidate.Cols = p.Cols;
    for (int i = 0; i < static_cast<int>(p.Rooms.size()); ++i)
      if (i != k && i != j) candidate.Rooms.push_back(p.Rooms[i]);
    candidate.Rooms.push_back(joined);
    std::sort(candidate.Rooms.begin(), candidate.Rooms.end(), ComesFirst);
    IndexRooms(candidate);
    SetCluesFromSolution(candidate, solution);
    p = std::move(candidate);
    return true;
  }
  return false;
}

// The walk favours small rooms, which carry more information. Joins rooms of one and two cells
// with a neighbour wherever reasoning still decides every cell, for a livelier board.
void PollStop(const ComposeOptions& options);

void JoinSmallRooms(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  const int trialBudget = options.TrialBudget;
  for (int size : {1, 2}) {
    std::vector<int> corners;
    for (const RoomRect& room : p.Rooms)
      if (room.Size() == size) corners.push_back(p.Index(room.Top, room.Left));
    random.Shuffle(corners);
    for (int v : corners) {
      PollStop(options);
      const int k = p.RoomOf[v];
      if (p.Rooms[k].Size() != size || p.Index(p.Rooms[k].Top, p.Rooms[k].Left) != v) continue;
      Puzzle candidate = p;
      if (!MergeRoom(candidate, solution, k, random)) continue;
      Colouring known;
      if (DecidedCells(candidate, trialBudget, known) == p.CellCount()) p = std::move(candidate);
    }
  }
}

// With every room's clue given, a green cell can often move within its room unnoticed. Where
// reasoning stops, the rooms are laid anew or a cell changes colour, and the change is kept
// when reasoning then decides at least as many cells: a random walk toward a unique problem.
void PollStop(const ComposeOptions& options) {
  if (options.Stop && options.Stop()) throw SolveStopped{};
}

bool MakeDecidable(Puzzle& p, Colouring& solution, const ComposeOptions& options, Random& random) {
  const int trialBudget = options.TrialBudget;
  SetCluesFromSolution(p, solution);
  Colouring known;
  int decided = DecidedCells(p, trialBudget, known);
  // A walk that has not gained a cell for 150 steps is stuck in a layout that will not come
  // right; a fresh attempt is cheaper than walking on.
  constexpr int kStallSteps = 150;
  int lastGain = 0;
  for (int step = 0; step < options.WalkSteps && decided < p.CellCount() && step - lastGain < kStallSteps; ++step) {
    PollStop(options);
    std::vector<int> open;
    for (int v = 0; v < p.CellCount(); ++v)
      if (known[v] == kUnknown) open.push_back(v);
    const int v = open[random.Below(static_cast<int>(open.size()))];
    Puzzle candidate = p;
    Colouring candidateSolution = solution;
    const int move = random.Below(4);
    const bool changed = move == 0   ? RecolourAround(candidate, candidateSolution, v, random)
                         : move == 1 ? MergeRoom(candidate, candidateSolution, p.RoomOf[v], random)
                                     : RetileAround(candidate, candidateSolution, v, random);
    if (!changed) continue;
    Colouring candidateKnown;
    const int candidateDecided = DecidedCells(candidate, trialBudget, candidateKnown);
    if (candidateDecided < decided) continue;
    if (candidateDecided > decided) lastGain = step;
    p = std::move(candidate);
    solution = std::move(candidateSolution);
    known = std::move(candidateKnown);
    decided = candidateDecided;
  }
  return decided == p.CellCount();
}

// Takes clues away in random order, each only if reasoning still finds the whole solution.
void RemoveClues(Puzzle& p, const ComposeOptions& options, Random& random) {
  std::vector<int> order(p.Rooms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  random.Shuffle(order);
  const int keepAtLeast = static_cast<int>(p.Rooms.size()) * options.KeepCluePercent / 100;
  int clues = static_cast<int>(p.Rooms.size());
  for (int k : order) {
    PollStop(options);
    if (clues <= keepAtLeast) break;
    const int clue = p.Rooms[k].Clue;
    p.Rooms[k].Clue = kNoClue;
    if (SolvesByReasoning(p, options.TrialBudget))
      --clues;
    else
      p.Rooms[k].Clue = clue;
  }
}

}  // namespace

Puzzle MakeRooms(int rows, int cols, Random& random) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  TileRegion(p, std::vector<char>(rows * cols, 1), Bounds{0, 0, rows, cols}, random);
  IndexRooms(p);
  return p;
}

bool MakeColouring(const Puzzle& rooms, int greenPercent, Random& random, Colouring& colours) {
  colours.assign(rooms.CellCount(), kYellow);
  GreenPlacer placer(rooms, colours);
  if (!BreakEveryLine(placer, random)) return false;
  ScatterGreens(placer, rooms.CellCount() * greenPercent / 100, random);
  return true;
}

bool Compose(const ComposeOptions& options, Composition& result, std::ostream* log) {
  Random random(options.Seed);
  for (int attempt = 1; attempt <= options.MaxAttempts; ++attempt) {
    Puzzle p = MakeRooms(options.Rows, options.Cols, random);
    Colouring solution;
    if (!MakeColouring(p, options.GreenPercent, random, solution)) {
      if (log) *log << "attempt " << attempt << ": no colouring fits the rooms\n";
      continue;
    }
    if (options.OnProgress) options.OnProgress(10);
    if (!MakeDecidable(p, solution, options, random)) {
      if (log) *log << "attempt " << attempt << ": reasoning does not decide every cell\n";
      continue;
    }
    if (options.OnProgress) options.OnProgress(50);
    JoinSmallRooms(p, solution, options, random);
    PollStop(options);
    RemoveClues(p, options, random);
    if (options.OnProgress) options.OnProgress(90);
    const Solver solver(p);
    result.Report = solver.Solve();
    if (result.Report.Solutions != 1 || result.Report.Solution != solution) {
      if (log) *log << "attempt " << attempt << ": the solver disagrees with the composed solution\n";
      continue;
    }
    result.Problem = std::move(p);
    result.Solution = std::move(solution);
    result.Attempts = attempt;
    return true;
  }
  return false;
}

}  // namespace kabefuda::solve
