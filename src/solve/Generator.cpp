// Room layout, random solution and clue removal.
#include "solve/Generator.h"

#include <algorithm>
#include <bit>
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

// A random shape at most maxWidth wide, so that it fits the gap it starts in, and of at most
// maxCells cells.
Shape PickShape(Random& random, int maxWidth, int maxCells) {
  auto fits = [&](const Shape& shape) { return shape.Width <= maxWidth && shape.Width * shape.Height <= maxCells; };
  int total = 0;
  for (const Shape& shape : kShapes) total += fits(shape) ? shape.Weight : 0;
  int pick = random.Below(total);
  for (const Shape& shape : kShapes) {
    if (!fits(shape)) continue;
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
// free cell in reading order and is at most as wide as the free run there, as tall as the
// region lets it be, and of at most maxCells cells. Only the bounds are scanned: re-laying a few
// rooms stays cheap on a big board.
void TileRegion(Puzzle& p, std::vector<char> region, const Bounds& bounds, Random& random, int maxCells) {
  const auto firstNew = static_cast<std::ptrdiff_t>(p.Rooms.size());
  auto isFree = [&](int r, int c) { return r < p.Rows && c < p.Cols && region[r * p.Cols + c]; };
  for (int i = bounds.Top; i < bounds.Bottom; ++i) {
    for (int j = bounds.Left; j < bounds.Right; ++j) {
      if (!isFree(i, j)) continue;
      int gap = 1;
      while (gap < 5 && isFree(i, j + gap)) ++gap;
      const Shape shape = PickShape(random, gap, maxCells);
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

// Whether the yellow side neighbours of v are joined through the eight cells around v alone: a
// walk around v passes from each ring cell to the next through a shared side, so neighbours
// within one unbroken stretch of yellow ring cells reach each other. Settles most cells without
// a search over the board.
bool NeighboursJoinAround(const Puzzle& p, const Colouring& colours, int v) {
  const int r = v / p.Cols, c = v % p.Cols;
  // Clockwise from the cell above; the side neighbours are the even places.
  constexpr int kRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1}, kCol[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  bool yellow[8];
  for (int i = 0; i < 8; ++i) {
    const int rr = r + kRow[i], cc = c + kCol[i];
    yellow[i] = rr >= 0 && rr < p.Rows && cc >= 0 && cc < p.Cols && colours[p.Index(rr, cc)] == csYellow;
  }
  int start = 0;  // a place that is not yellow, so that stretches do not wrap past it
  while (start < 8 && yellow[start]) ++start;
  if (start == 8) return true;
  int stretchesWithNeighbours = 0;
  bool inStretch = false, stretchHasNeighbour = false;
  for (int k = 1; k <= 8; ++k) {
    const int i = (start + k) % 8;
    if (yellow[i]) {
      if (!inStretch) stretchHasNeighbour = false;
      inStretch = true;
      stretchHasNeighbour = stretchHasNeighbour || i % 2 == 0;
    } else if (inStretch) {
      inStretch = false;
      stretchesWithNeighbours += stretchHasNeighbour ? 1 : 0;
    }
  }
  return stretchesWithNeighbours <= 1;
}

bool HasGreenNeighbour(const Puzzle& p, const Colouring& colours, int v) {
  for (int w : SideNeighbours(p, v))
    if (w >= 0 && colours[w] == csGreen) return true;
  return false;
}

// Throws SolveStopped when the stop test (if any) says so: composing a large board takes long
// enough that every stage asks it as it goes.
void PollStop(const std::function<bool()>& stop) {
  if (stop && stop()) throw SolveStopped{};
}

void PollStop(const ComposeOptions& options) { PollStop(options.Stop); }

// A set of lines 0..n-1 that tells its size and its k-th member in reading order, both in
// O(log n): a Fenwick tree of ones.
class OpenLines {
 public:
  explicit OpenLines(int n) : tree_(n + 1, 0) {}
  void Add(int line, int change) {
    total_ += change;
    for (int i = line + 1; i < static_cast<int>(tree_.size()); i += i & -i) tree_[i] += change;
  }
  int Total() const { return total_; }
  // Precondition: 0 <= k < Total().
  int Find(int k) const {
    int at = 0;
    for (int step = std::bit_floor(tree_.size()); step > 0; step /= 2)
      if (at + step < static_cast<int>(tree_.size()) && tree_[at + step] <= k) {
        at += step;
        k -= tree_[at];
      }
    return at;
  }

 private:
  std::vector<int> tree_;
  int total_ = 0;
};

// Turns cells of a colouring green while keeping greens apart and the yellow area connected.
class GreenPlacer {
 public:
  GreenPlacer(const Puzzle& rooms, Colouring& colours)
      : Rooms(rooms), Colours(colours), mark_(rooms.CellCount(), 0), search_(rooms.CellCount(), 0) {}

  bool CanTurnGreen(int v) {
    return Colours[v] == csYellow && !HasGreenNeighbour(Rooms, Colours, v) && KeepsYellowConnected(v);
  }

  const Puzzle& Rooms;
  Colouring& Colours;

 private:
  bool KeepsYellowConnected(int v);

  std::vector<int> mark_;       // stamp_ where a search has been
  std::vector<uint8_t> search_;  // which search reached the cell
  int stamp_ = 0;
  std::vector<int> queues_[4];
};

// Whether yellow stays connected when cell v turns green: its yellow side neighbours must still
// reach each other without it. A search runs from each neighbour, a step each in turn, and
// searches that meet are one; as soon as all are one the answer is yes, and as soon as one of
// them runs out of cells it is no. A green that would cut a yellow area apart nearly always cuts
// off a small pocket, which its own search walks through in a few steps, where a single search
// from one side would walk the whole board.
bool GreenPlacer::KeepsYellowConnected(int v) {
  int targets[4], count = 0;
  for (int w : SideNeighbours(Rooms, v))
    if (w >= 0 && Colours[w] == csYellow) targets[count++] = w;
  if (count <= 1 || NeighboursJoinAround(Rooms, Colours, v)) return true;
  ++stamp_;
  int joined[4];  // the search each has merged into (a tiny union-find)
  size_t head[4] = {};
  auto root = [&](int i) {
    while (joined[i] != i) i = joined[i];
    return i;
  };
  int groups = count;
  for (int i = 0; i < count; ++i) {
    joined[i] = i;
    queues_[i].assign(1, targets[i]);
    if (mark_[targets[i]] == stamp_) {  // two targets are never the same cell, but stay safe
      joined[i] = root(search_[targets[i]]);
      --groups;
      continue;
    }
    mark_[targets[i]] = stamp_;
    search_[targets[i]] = static_cast<uint8_t>(i);
  }
  for (;;) {
    for (int i = 0; i < count; ++i) {
      if (head[i] == queues_[i].size()) continue;
      const int x = queues_[i][head[i]++];
      for (int y : SideNeighbours(Rooms, x)) {
        if (y < 0 || y == v || Colours[y] != csYellow) continue;
        if (mark_[y] != stamp_) {
          mark_[y] = stamp_;
          search_[y] = static_cast<uint8_t>(i);
          queues_[i].push_back(y);
        } else if (const int a = root(i), b = root(search_[y]); a != b) {
          joined[a] = b;
          if (--groups == 1) return true;
        }
      }
    }
    // A group whose searches have all run out holds every yellow cell it can reach.
    bool active[4] = {};
    for (int i = 0; i < count; ++i) active[root(i)] = active[root(i)] || head[i] < queues_[i].size();
    for (int i = 0; i < count; ++i)
      if (root(i) == i && !active[i]) return false;
  }
}

// Breaks every line that would let a yellow run cross a room, preferring the cell that breaks
// the most open lines at once (fewer greens leave more freedom). A line that no cell can break
// has the green neighbours of one of its cells turned yellow (which never splits the yellow
// area); lines that this reopens are broken again in later rounds.
//
// The open lines are counted as cells change (greens per line, and a Fenwick tree over the lines
// without one to draw the k-th of them), not found again by a pass over every line each round,
// which made colouring the largest board take tens of seconds.
bool BreakEveryLine(GreenPlacer& placer, Random& random, const std::function<bool()>& stop) {
  const Puzzle& rooms = placer.Rooms;
  Colouring& colours = placer.Colours;
  const SpanLineTable lines = SpanLineTableOf(rooms);
  const int count = lines.Count();
  const FlatLists linesOfCell = LinesOfEachCell(rooms, lines);
  std::vector<int> greens(count, 0);
  OpenLines open(count);
  for (int k = 0; k < count; ++k) {
    for (int v : lines.Cells[k]) greens[k] += colours[v] == csGreen ? 1 : 0;
    if (greens[k] == 0) open.Add(k, 1);
  }
  auto setColour = [&](int v, CellColour colour) {
    if (colours[v] == colour) return;
    colours[v] = colour;
    const int change = colour == csGreen ? 1 : -1;
    for (int k : linesOfCell[v]) {
      if (greens[k] == 0) open.Add(k, -1);
      greens[k] += change;
      if (greens[k] == 0) open.Add(k, 1);
    }
  };
  const int rounds = 50 * count + 100;
  for (int round = 0;; ++round) {
    PollStop(stop);
    if (open.Total() == 0) return true;
    if (round == rounds) return false;
    const std::span<const int> line = lines.Cells[open.Find(random.Below(open.Total()))];
    int best = -1, bestScore = -1;
    for (int v : line) {
      if (!placer.CanTurnGreen(v)) continue;
      int score = random.Below(4);
      for (int k : linesOfCell[v]) score += greens[k] == 0 ? 4 : 0;
      if (score > bestScore) {
        best = v;
        bestScore = score;
      }
    }
    if (best >= 0) {
      setColour(best, csGreen);
      continue;
    }
    const int v = line[random.Below(static_cast<int>(line.size()))];
    for (int w : SideNeighbours(rooms, v))
      if (w >= 0 && colours[w] == csGreen) setColour(w, csYellow);
    if (placer.CanTurnGreen(v)) setColour(v, csGreen);
  }
}

// Adds greens at random cells until the colouring holds target greens or no cell can take one.
void ScatterGreens(GreenPlacer& placer, int target, Random& random, const std::function<bool()>& stop) {
  Colouring& colours = placer.Colours;
  int greens = static_cast<int>(std::count(colours.begin(), colours.end(), csGreen));
  std::vector<int> cells(colours.size());
  for (size_t v = 0; v < cells.size(); ++v) cells[v] = static_cast<int>(v);
  random.Shuffle(cells);
  for (int v : cells) {
    if (greens >= target) return;
    PollStop(stop);
    if (!placer.CanTurnGreen(v)) continue;
    colours[v] = csGreen;
    ++greens;
  }
}

void SetCluesFromSolution(Puzzle& p, const Colouring& solution) {
  for (RoomRect& room : p.Rooms) room.Clue = 0;
  for (int v = 0; v < p.CellCount(); ++v)
    if (solution[v] == csGreen) ++p.Rooms[p.RoomOf[v]].Clue;
}

bool IsDecided(const Colouring& colours) {
  return std::find(colours.begin(), colours.end(), csWhite) == colours.end();
}

// Reasoning alone decides every cell, leaving at most trialBudget cells to trial: plain
// reasoning first, which is much faster, then trial.
bool SolvesByReasoning(const Solver& solver, int trialBudget) {
  Colouring colours;
  if (!solver.Reason(false, colours)) return false;
  if (IsDecided(colours)) return true;
  int deductions = 0;
  return trialBudget > 0 && solver.Reason(true, colours, &deductions, trialBudget) && IsDecided(colours) &&
         deductions <= trialBudget;
}

int CountDecided(const Colouring& known) {
  return static_cast<int>(known.size()) - static_cast<int>(std::count(known.begin(), known.end(), csWhite));
}

// The number of cells reasoning decides, and what it decides: plain reasoning, and once only a
// few cells are left, shallow trial within the budget (trial over many open cells is slow).
constexpr int kFewCellsLeft = 64;

int DecidedCells(const Solver& solver, int trialBudget, Colouring& known) {
  solver.Reason(false, known);
  const int cells = static_cast<int>(known.size()), decided = CountDecided(known);
  if (trialBudget == 0 || decided == cells || cells - decided > kFewCellsLeft) return decided;
  Colouring withTrial;
  int deductions = 0;
  solver.Reason(true, withTrial, &deductions, trialBudget);
  if (deductions > trialBudget) return decided;
  known = std::move(withTrial);
  return CountDecided(known);
}

// A solver that reasons over a whole large board answers the stop test, so that a cancel does
// not wait for it.
void LetStop(Solver& solver, const ComposeOptions& options) {
  if (options.Stop) solver.SetStopTest(options.Stop);
}

int DecidedCells(const Puzzle& p, const ComposeOptions& options, Colouring& known) {
  Solver solver(p, options.Reasoning);
  LetStop(solver, options);
  return DecidedCells(solver, options.TrialBudget, known);
}

// The cells a change touched: where the room (its extent or clue) or the solution differs.
// False when nothing differs.
bool ChangedBounds(const Puzzle& before, const Colouring& beforeSolution, const Puzzle& after,
                   const Colouring& afterSolution, Bounds& changed) {
  changed = {after.Rows, after.Cols, 0, 0};
  auto same = [](const RoomRect& a, const RoomRect& b) {
    return a.Top == b.Top && a.Left == b.Left && a.Height == b.Height && a.Width == b.Width && a.Clue == b.Clue;
  };
  for (int v = 0; v < after.CellCount(); ++v) {
    if (beforeSolution[v] == afterSolution[v] && same(before.Rooms[before.RoomOf[v]], after.Rooms[after.RoomOf[v]]))
      continue;
    const int r = v / after.Cols, c = v % after.Cols;
    changed = {std::min(changed.Top, r), std::min(changed.Left, c), std::max(changed.Bottom, r + 1),
               std::max(changed.Right, c + 1)};
  }
  return changed.Top < changed.Bottom;
}

// Far enough around a change that the rooms there and their neighbours are reasoned afresh: the
// walk only compares estimates with each other and confirms the last one.
constexpr int kMargin = 4;
// Far enough that cells given beyond it rarely decide anything reasoning would not decide
// itself: joins and clue removals are kept on the estimate alone, so it should be near the truth.
constexpr int kJudgeMargin = 16;

// The cells of the box `around`, widened by kMargin on every side within the board.
std::vector<int> CellsNear(const Puzzle& p, const Bounds& around, int margin = kMargin) {
  std::vector<int> cells;
  for (int r = std::max(0, around.Top - margin); r < std::min(p.Rows, around.Bottom + margin); ++r)
    for (int c = std::max(0, around.Left - margin); c < std::min(p.Cols, around.Right + margin); ++c)
      cells.push_back(p.Index(r, c));
  return cells;
}

// An estimate of the cells reasoning decides after a change: only the cells near the change
// are reasoned out again, and those further away keep what reasoning decided before (given as
// the new solution's colours). A change rarely reaches far, and reasoning over the whole board
// for each of thousands of tries is what made composing big boards slow. The estimate can run
// ahead of the truth, so its callers confirm with reasoning over the whole board.
int DecidedNearChange(const Puzzle& before, const Colouring& beforeSolution, const Colouring& beforeKnown,
                      const Puzzle& after, const Colouring& afterSolution, Colouring& afterKnown, Rules rules,
                      int margin = kMargin) {
  Bounds changed;
  if (!ChangedBounds(before, beforeSolution, after, afterSolution, changed)) {
    afterKnown = beforeKnown;
    return CountDecided(afterKnown);
  }
  Colouring start(after.CellCount(), csWhite);
  for (int v = 0; v < after.CellCount(); ++v)
    if (beforeKnown[v] != csWhite) start[v] = afterSolution[v];
  const Solver solver(after, rules);
  if (!solver.ReasonAround(start, CellsNear(after, changed, margin), afterKnown)) return 0;  // givens are a solution's
  return CountDecided(afterKnown);
}

// The cells around room k that judging a change to it reasons over again.
std::vector<int> CellsNearRoom(const Puzzle& p, int k) {
  const RoomRect& room = p.Rooms[k];
  return CellsNear(p, {room.Top, room.Left, room.Top + room.Height, room.Left + room.Width}, kJudgeMargin);
}

// Whether reasoning, estimated near room k, still decides every cell of a solved problem.
bool DecidedNearRoom(const Solver& solver, const Puzzle& p, const Colouring& solution, int k) {
  Colouring known;
  return solver.ReasonAround(solution, CellsNearRoom(p, k), known) && IsDecided(known);
}

// Whether every line of the room (a row or column with the cells just outside at both ends)
// holds a green cell of the colouring, so that no yellow run crosses the room.
bool RoomLinesBroken(const Puzzle& p, const RoomRect& room, const Colouring& colours) {
  const int bottom = room.Top + room.Height, right = room.Left + room.Width;
  auto lineBroken = [&](int r0, int c0, int dr, int dc, int length) {
    for (int k = 0; k < length; ++k)
      if (colours[p.Index(r0 + k * dr, c0 + k * dc)] == csGreen) return true;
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

// Lays new rooms of at most maxCells cells over the rooms around cell v (up to `widest` cells
// away), trying a few layouts until one suits the solution (every new room's lines broken;
// clues, neighbours and connectivity do not change).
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
  std::vector<int> neighbours;
  for (int w : SideNeighbours(p, v))
    if (w >= 0) neighbours.push_back(w);
  const int w = neighbours[random.Below(static_cast<int>(neighbours.size()))];
  candidate[v] = candidate[v] == csGreen ? csYellow : csGreen;
  if (random.Below(2) == 0 && candidate[v] == candidate[w]) candidate[w] = candidate[v] == csGreen ? csYellow : csGreen;
  Puzzle withClues = p;
  SetCluesFromSolution(withClues, candidate);
  std::string why;
  if (!IsSolution(withClues, candidate, why)) return false;
  p = std::move(withClues);
  solution = std::move(candidate);
  return true;
}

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

// The cells within kMargin rows and columns of a cell known leaves open.
std::vector<char> NearOpenCells(const Puzzle& p, const Colouring& known) {
  std::vector<char> near(p.CellCount(), 0);
  for (int v = 0; v < p.CellCount(); ++v)
    if (known[v] == csWhite)
      for (int w : CellsNear(p, {v / p.Cols, v % p.Cols, v / p.Cols + 1, v % p.Cols + 1})) near[w] = 1;
  return near;
}

// Joins are judged near each one (estimated) or over the whole board (exact).
// Rooms with their top-left cell marked in keepApart (when given) stay as they are.
void JoinSmallRooms(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random,
                    bool estimated, const std::vector<char>& keepApart) {
  for (int size : {1, 2}) {
    std::vector<int> corners;
    for (const RoomRect& room : p.Rooms)
      if (room.Size() == size) corners.push_back(p.Index(room.Top, room.Left));
    random.Shuffle(corners);
    for (int v : corners) {
      PollStop(options);
      const int k = p.RoomOf[v];
      if (p.Rooms[k].Size() != size || p.Index(p.Rooms[k].Top, p.Rooms[k].Left) != v) continue;
      if (!keepApart.empty() && keepApart[v]) continue;
      Puzzle candidate = p;
      if (!MergeRoom(candidate, solution, k, random, options.MaxRoomCells)) continue;
      Colouring known;
      const bool keeps = estimated ? DecidedNearChange(p, solution, solution, candidate, solution, known,
                                                       options.Reasoning, kJudgeMargin) == p.CellCount()
                                   : DecidedCells(candidate, options, known) == p.CellCount();
      if (keeps) p = std::move(candidate);
    }
  }
}

// The walk favours small rooms, which carry more information. Joins rooms of one and two cells
// with a neighbour wherever reasoning still decides every cell, for a livelier board.
// Joins small rooms on estimates, which is fast; should the joins together leave cells open,
// they are made again without the joins near those cells, a few times over, and failing that
// (or when trial is wanted, which the estimate leaves out) with every join judged over the
// whole board, which on a large board takes many times as long.
void JoinSmallRooms(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  const Puzzle unjoined = p;
  const Random before = random;
  if (options.TrialBudget == 0) {
    constexpr int kTries = 4;
    std::vector<char> keepApart(p.CellCount(), 0);
    for (int tries = 0; tries < kTries; ++tries) {
      JoinSmallRooms(p, solution, options, random, true, keepApart);
      Colouring known;
      if (DecidedCells(p, options, known) == p.CellCount()) return;
      const std::vector<char> near = NearOpenCells(p, known);
      for (int v = 0; v < p.CellCount(); ++v) keepApart[v] = keepApart[v] || near[v];
      p = unjoined;
      random = before;
    }
  }
  JoinSmallRooms(p, solution, options, random, false, {});
}

// A cell at most two rows and two columns from v.
int CellNear(const Puzzle& p, int v, Random& random) {
  const int r = std::clamp(v / p.Cols + random.Below(5) - 2, 0, p.Rows - 1);
  const int c = std::clamp(v % p.Cols + random.Below(5) - 2, 0, p.Cols - 1);
  return p.Index(r, c);
}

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

using RemovedClues = std::vector<std::pair<int, int>>;  // (room, clue)

// Gives back the clues of pending whose rooms lie near the cells known leaves open, or all of
// them when none does, and moves them from pending to restored.
void GiveBackCluesNearOpenCells(Puzzle& p, const Colouring& known, RemovedClues& pending, RemovedClues& restored) {
  const std::vector<char> near = NearOpenCells(p, known);
  RemovedClues kept, givenBack;
  for (const auto& entry : pending)
    (near[p.Index(p.Rooms[entry.first].Top, p.Rooms[entry.first].Left)] ? givenBack : kept).push_back(entry);
  if (givenBack.empty()) std::swap(givenBack, kept);
  for (const auto& [room, clue] : givenBack) p.Rooms[room].Clue = clue;
  restored.insert(restored.end(), givenBack.begin(), givenBack.end());
  pending = std::move(kept);
}

// Gives back the clues taken away near the cells reasoning leaves open (all of them when none is
// near), until reasoning decides every cell again, as it did with every clue. Then each clue
// given back is taken away once more if reasoning over the whole board allows it, so that the
// estimate's few mistakes cost few clues.
// Returns the number of clues given back.
// Precondition: solver was built for p's rooms (it reads the clues afresh on every run).
int RestoreCluesUntilDecided(Puzzle& p, const Solver& solver, const RemovedClues& removed,
                             const ComposeOptions& options) {
  const int trialBudget = options.TrialBudget;
  RemovedClues pending = removed, restored;
  Colouring known;
  while (!pending.empty() && DecidedCells(solver, trialBudget, known) != p.CellCount()) {
    PollStop(options);
    GiveBackCluesNearOpenCells(p, known, pending, restored);
  }
  int givenBack = 0;
  for (const auto& [room, clue] : restored) {
    PollStop(options);
    p.Rooms[room].Clue = kNoClue;
    if (!SolvesByReasoning(solver, trialBudget)) {
      p.Rooms[room].Clue = clue;
      ++givenBack;
    }
  }
  return givenBack;
}

// Takes clues away in random order, each only if reasoning still finds the whole solution. Each
// removal is judged near its room, and the clues whose removal together left cells open are then
// given back.
void RemoveClues(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  std::vector<int> order(p.Rooms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  random.Shuffle(order);
  const int keepAtLeast = static_cast<int>(p.Rooms.size()) * options.KeepCluePercent / 100;
  int clues = static_cast<int>(p.Rooms.size());
  // Only clues change here, and the solver reads them afresh on every run, so one solver built
  // for the rooms serves every try. It needs no stop test of its own: the loops here poll
  // between its runs, which are short (a few milliseconds on the largest board).
  const Solver solver(p, options.Reasoning);
  // Removals judged apart can still leave cells open together; confirming every few dozen keeps
  // the clues to give back few and near each other.
  constexpr size_t kConfirmEvery = 40;
  RemovedClues removed;
  for (int k : order) {
    PollStop(options);
    if (clues <= keepAtLeast) break;
    const int clue = p.Rooms[k].Clue;
    p.Rooms[k].Clue = kNoClue;
    if (DecidedNearRoom(solver, p, solution, k) ||
        (options.TrialBudget > 0 && SolvesByReasoning(solver, options.TrialBudget))) {
      --clues;
      removed.push_back({k, clue});
    } else {
      p.Rooms[k].Clue = clue;
    }
    if (removed.size() == kConfirmEvery) {
      clues += RestoreCluesUntilDecided(p, solver, removed, options);
      removed.clear();
    }
  }
  RestoreCluesUntilDecided(p, solver, removed, options);
}

// Trial steps one clue taken away in stage 5 may cost: each place where trial is needed stays
// one a player can find.
constexpr int kTrialStepsPerClue = 8;

// Stage 5: takes clues away further, each only if trial decides, near its room, the cells that
// reasoning then leaves open, until trial decides at least options.TrialSteps cells. Like the
// removals of stage 4, those near each other may together leave cells open, so the result is
// confirmed over the whole board and the clues near cells left open are given back. Returns
// whether trial decides enough cells of the finished problem (false when the clues run out).
// Precondition: reasoning with every rule decides every cell of p.
bool RemoveCluesForTrial(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  std::vector<int> order;
  for (int k = 0; k < static_cast<int>(p.Rooms.size()); ++k)
    if (p.Rooms[k].Clue != kNoClue) order.push_back(k);
  random.Shuffle(order);
  Solver solver(p);  // reads the clues afresh on every run
  LetStop(solver, options);
  int steps = 0;     // trial steps of the problem, estimated since the last confirmation
  size_t next = 0;
  for (;;) {
    RemovedClues removed, restored;
    for (; next < order.size() && steps < options.TrialSteps; ++next) {
      PollStop(options);
      const int k = order[next], clue = p.Rooms[k].Clue;
      p.Rooms[k].Clue = kNoClue;
      Colouring known;
      int added = 0;
      if (solver.ReasonAround(solution, CellsNearRoom(p, k), known, kTrialStepsPerClue, &added) && IsDecided(known) &&
          added <= kTrialStepsPerClue) {
        steps += added;
        removed.push_back({k, clue});
      } else {
        p.Rooms[k].Clue = clue;
      }
    }
    Colouring known;
    for (;;) {
      solver.Reason(true, known, &steps);
      if (IsDecided(known) || removed.empty()) break;
      PollStop(options);
      GiveBackCluesNearOpenCells(p, known, removed, restored);
    }
    if (!IsDecided(known)) return false;
    if (steps >= options.TrialSteps || next == order.size()) return steps >= options.TrialSteps;
  }
}

}  // namespace

Puzzle MakeRooms(int rows, int cols, Random& random, int maxCells) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  TileRegion(p, std::vector<char>(rows * cols, 1), Bounds{0, 0, rows, cols}, random, maxCells);
  IndexRooms(p);
  return p;
}

bool MakeColouring(const Puzzle& rooms, int greenPercent, Random& random, Colouring& colours,
                   const std::function<bool()>& stop) {
  colours.assign(rooms.CellCount(), csYellow);
  GreenPlacer placer(rooms, colours);
  if (!BreakEveryLine(placer, random, stop)) return false;
  ScatterGreens(placer, rooms.CellCount() * greenPercent / 100, random, stop);
  return true;
}

ComposeOptions OptionsForLevel(int rows, int cols, Difficulty level, uint64_t seed) {
  ComposeOptions options;
  options.Rows = rows;
  options.Cols = cols;
  options.Seed = seed;
  options.TrialBudget = 0;
  options.Reasoning = level == Difficulty::Easy ? Rules::Local : Rules::All;
  options.MaxRoomCells = level == Difficulty::Easy ? kEasyMaxRoomCells : kMaxRoomCells;
  options.TrialSteps = level == Difficulty::Hard ? std::max(3, rows * cols / 200) : 0;
  options.Level = level;
  return options;
}

bool Compose(const ComposeOptions& options, Composition& result, std::ostream* log) {
  Random random(options.Seed);
  for (int attempt = 1; attempt <= options.MaxAttempts; ++attempt) {
    Puzzle p = MakeRooms(options.Rows, options.Cols, random, options.MaxRoomCells);
    Colouring solution;
    if (!MakeColouring(p, options.GreenPercent, random, solution, options.Stop)) {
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
    RemoveClues(p, solution, options, random);
    if (options.TrialSteps > 0 && !RemoveCluesForTrial(p, solution, options, random)) {
      if (log) *log << "attempt " << attempt << ": trial decides fewer than " << options.TrialSteps << " cells\n";
      continue;
    }
    if (options.OnProgress) options.OnProgress(90);
    Solver solver(p);
    LetStop(solver, options);
    result.Report = solver.Solve();
    if (result.Report.Solutions != 1 || result.Report.Solution != solution) {
      if (log) *log << "attempt " << attempt << ": the solver disagrees with the composed solution\n";
      continue;
    }
    if (options.Level) {
      result.Grade = GradePuzzle(p, options.Stop);
      if (result.Grade.Grade != *options.Level || result.Grade.TrialSteps < options.TrialSteps) {
        if (log) *log << "attempt " << attempt << ": graded " << LevelWord(result.Grade.Grade) << "\n";
        continue;
      }
    }
    result.Problem = std::move(p);
    result.Solution = std::move(solution);
    result.Attempts = attempt;
    return true;
  }
  return false;
}

}  // namespace kabefuda::solve
