// Stage 1 of the maker, the solution: a random colouring of the rooms that obeys every rule but
// the clues (each room's clue is then its count of greens). Every line that would let a yellow
// run cross a room is broken first, then greens are scattered up to the share asked, each kept
// apart from the others and placed only where the yellow cells stay connected.
#include "solve/ComposeStages.h"
#include "solve/GreensApartRule.h"
#include "solve/YellowRunRule.h"

#include <algorithm>
#include <bit>

namespace kabefuda::solve {

namespace composing {

namespace {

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

}  // namespace

}  // namespace composing

using namespace composing;

bool MakeColouring(const Puzzle& rooms, int greenPercent, Random& random, Colouring& colours,
                   const std::function<bool()>& stop) {
  colours.assign(rooms.CellCount(), csYellow);
  GreenPlacer placer(rooms, colours);
  if (!BreakEveryLine(placer, random, stop)) return false;
  ScatterGreens(placer, rooms.CellCount() * greenPercent / 100, random, stop);
  return true;
}

}  // namespace kabefuda::solve
