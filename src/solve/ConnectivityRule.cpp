// Yellow connectivity in its forms (see ConnectivityRule.h): reasoning's articulation points;
// the theory's green forest kept along the trail, the cycles that explain its conflicts and
// implied cells, and its walk over the cells not green for narrow boards and whole models; the
// edge chains' clauses; the check of a finished colouring.
#include "solve/ConnectivityRule.h"

#include <algorithm>

#include "solve/SolverState.h"

namespace kabefuda::solve {

// --- the reasoning step ---

// All yellow cells must end up in one area of not-green cells. So: yellow cells in two such
// areas are a contradiction; an area without yellow must turn green entirely; and an undecided
// cell whose loss would cut yellow cells apart (an articulation point between them) is yellow.
//
// The areas are looked at within the state's window. Outside a window smaller than the board
// (reasoning around a few open cells) the cells that are not green are taken as one area, joined
// to every cell of the window beside them, and holding yellow when a cell outside was yellow
// from the start: then no more is concluded than the whole board allows (a path outside the
// window is a path through that area), only less where two of those cells are joined through
// the window alone. A search of the window instead of the board made reasoning around a change
// on the largest board many times faster.
bool Solver::PropagateConnectivity(State& s) const {
  const auto& box = s.Window;
  const int height = box.Bottom - box.Top, width = box.Right - box.Left, cols = puzzle_.Cols;
  if (height <= 0 || width <= 0) return true;
  // The window's colours on a grid of its own with a green frame around it, so that a cell's
  // side neighbours are i - stride, i + stride, i - 1 and i + 1 with no test for the edges.
  const int stride = width + 2, places = stride * (height + 2), outside = places;
  auto placeOf = [&](int r, int c) { return (r + 1) * stride + c + 1; };  // r, c within the window
  Colouring& colour = scratch_.Colour;
  std::vector<char>& touchesOutside = scratch_.TouchesOutside;  // a not-green cell outside is beside it
  colour.assign(places, csGreen);
  touchesOutside.assign(places, 0);
  for (int r = 0; r < height; ++r)
    std::copy_n(&s.Cells[(box.Top + r) * cols + box.Left], width, &colour[placeOf(r, 0)]);
  auto markOutside = [&](int r, int c, int v) {
    if (s.Cells[v] != csGreen && colour[placeOf(r, c)] != csGreen) touchesOutside[placeOf(r, c)] = 1;
  };
  for (int c = 0; c < width; ++c) {
    if (box.Top > 0) markOutside(0, c, (box.Top - 1) * cols + box.Left + c);
    if (box.Bottom < puzzle_.Rows) markOutside(height - 1, c, box.Bottom * cols + box.Left + c);
  }
  for (int r = 0; r < height; ++r) {
    if (box.Left > 0) markOutside(r, 0, (box.Top + r) * cols + box.Left - 1);
    if (box.Right < cols) markOutside(r, width - 1, (box.Top + r) * cols + box.Right);
  }
  std::vector<int>& edge = scratch_.Edge;  // the places beside the outside
  edge.clear();
  int root = -1, yellows = 0;
  if (s.YellowOutside) {
    root = outside;
    ++yellows;
  }
  // Scratch tables kept between calls: this runs after every round of local rules.
  std::vector<int>& disc = scratch_.Disc;
  // One pass over the places (the frame is green and beside nothing outside, so their order is
  // the window's row by row) finds the yellow root, counts the yellow cells, lists the places
  // beside the outside and readies disc: a green place counts as one the walk has been to, at a
  // time later than any, so that it changes no low point and the walk needs no test of colour.
  disc.resize(places + 1);
  for (int i = 0; i < places; ++i) {
    disc[i] = colour[i] == csGreen ? kNeverEntered : -1;
    if (colour[i] == csYellow) {
      if (root < 0) root = i;
      ++yellows;
    }
    if (touchesOutside[i]) edge.push_back(i);
  }
  disc[outside] = -1;
  if (yellows == 0) return true;
  s.Current = Rule::YellowCutOff;

  std::vector<int>& low = scratch_.Low;
  std::vector<int>& below = scratch_.Below;  // yellow cells in the DFS subtree
  std::vector<char>& mustBeYellow = scratch_.MustBeYellow;
  // Only disc and mustBeYellow are read before the walk writes them: low is set as a place is
  // discovered, below as it is found.
  if (low.size() < static_cast<size_t>(places + 1)) low.resize(places + 1);
  if (below.size() < static_cast<size_t>(places + 1)) below.resize(places + 1);
  mustBeYellow.assign(places + 1, 0);
  // The k-th neighbour of place i (-2 past the last): its side neighbours in the order of
  // SideNeighbours, then the outside (-1 where it is not beside it); the outside's are edge.
  const int step[4] = {-stride, stride, -1, 1};
  auto neighbour = [&](int i, int k) {
    if (i == outside) return k < static_cast<int>(edge.size()) ? edge[k] : -2;
    if (k < 4) return i + step[k];
    return k == 4 && touchesOutside[i] ? outside : -2;
  };
  below[root] = 1;
  WalkLowPoints(
      root, disc, low, scratch_.Stack, neighbour,
      [&](int j, int) { below[j] = (j == outside ? s.YellowOutside : colour[j] == csYellow) ? 1 : 0; },
      [&](int i, int p) {
        below[p] += below[i];
        // Removing p would cut i's subtree, which holds yellow cells, off from the yellow root.
        if (low[i] >= disc[p] && below[i] > 0 && p != outside && colour[p] == csWhite) mustBeYellow[p] = 1;
      });
  if (below[root] != yellows) {
    std::vector<int> cutOff;
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c)
        if (colour[placeOf(r, c)] == csYellow && disc[placeOf(r, c)] < 0) cutOff.push_back((box.Top + r) * cols + box.Left + c);
    return Fail(s.Fault, Rule::YellowCutOff, std::move(cutOff));
  }
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const int i = placeOf(r, c), v = (box.Top + r) * cols + box.Left + c;
      if (disc[i] < 0 && colour[i] == csWhite && !Assign(s, v, csGreen)) return false;
      if (mustBeYellow[i] && !Assign(s, v, csYellow)) return false;
    }
  return true;
}

// --- the check of a finished colouring ---

std::vector<std::vector<int>> YellowAreas(const Puzzle& puzzle, const Colouring& colours) {
  const int n = puzzle.CellCount();
  std::vector<char> seen(n, 0);
  std::vector<std::vector<int>> areas;
  for (int start = 0; start < n; ++start) {
    if (colours[start] != csYellow || seen[start]) continue;
    std::vector<int> cells{start};
    seen[start] = 1;
    for (size_t k = 0; k < cells.size(); ++k)
      for (int w : SideNeighbours(puzzle, cells[k]))
        if (w >= 0 && colours[w] == csYellow && !seen[w]) {
          seen[w] = 1;
          cells.push_back(w);
        }
    areas.push_back(std::move(cells));
  }
  return areas;
}

// One flood from the first yellow cell, which must reach them all: the check runs on every
// solution the search reports and every change the maker tries, so it lists no areas.
bool AreYellowsConnected(const Puzzle& puzzle, const Colouring& colours) {
  const int n = puzzle.CellCount();
  const auto first = std::find(colours.begin(), colours.end(), csYellow);
  if (first == colours.end()) return true;
  const int yellows = static_cast<int>(std::count(first, colours.end(), csYellow));
  std::vector<char> seen(n, 0);
  std::vector<int> reached{static_cast<int>(first - colours.begin())};
  reached.reserve(yellows);
  seen[reached[0]] = 1;
  for (size_t k = 0; k < reached.size(); ++k)
    for (int w : SideNeighbours(puzzle, reached[k]))
      if (w >= 0 && colours[w] == csYellow && !seen[w]) {
        seen[w] = 1;
        reached.push_back(w);
      }
  return static_cast<int>(reached.size()) == yellows;
}

// --- the edge chains' clauses ---

// Greens never touch by a side, so greens that hang together do so corner to corner, as a
// chain. A chain that joins two different cells of the board's edge parts the yellow cells: the
// edge cells beside either end are yellow, and they lie on different sides of the chain. A board
// can hold exponentially many such chains, so they are ruled out at once: a variable per cell and
// edge is true when the cell is green and a chain joins it to that edge, and being true on
// another edge cell is a contradiction. Three edges suffice: any two different edges include the
// left, the top or the bottom one. (Chains from an edge back to the same edge are left out.)
bool WriteEdgeChainClauses(const Puzzle& puzzle, const ClauseWriter& out, const std::function<bool()>& stop) {
  const int rows = puzzle.Rows, cols = puzzle.Cols;
  if (rows < 2 || cols < 2) return true;
  const std::function<bool(int, int)> edges[] = {
      [](int, int c) { return c == 0; },
      [](int r, int) { return r == 0; },
      [rows](int r, int) { return r == rows - 1; },
  };
  for (const auto& fromEdge : edges) {
    std::vector<int> joined(rows * cols);
    for (int& var : joined) var = out.NewVar();
    for (int r = 0; r < rows; ++r) {
      // A large board takes a while (a variable and about six clauses a cell and edge).
      if (stop && stop()) return false;
      for (int c = 0; c < cols; ++c) {
        const int v = r * cols + c;
        out.Add({-joined[v], CellVariable(v)});
        if (fromEdge(r, c))
          out.Add({-CellVariable(v), joined[v]});
        else if (puzzle.IsOnEdge(v))
          out.Add({-joined[v]});
        for (int w : CornerNeighbours(puzzle, v))
          if (w >= 0) out.Add({-joined[v], -CellVariable(w), joined[w]});
      }
    }
  }
  return true;
}

// --- the theory ---


ConnectivityTheory::ConnectivityTheory(const Puzzle& puzzle)
    : cells_(puzzle.CellCount()), edgeNode_(puzzle.CellCount()),
      forestHolds_(puzzle.Rows >= 2 && puzzle.Cols >= 2), sides_(4 * static_cast<size_t>(cells_)),
      corners_(4 * static_cast<size_t>(cells_)), onEdge_(cells_), parent_(cells_ + 1), size_(cells_ + 1, 1),
      next_(cells_ + 1), inForest_(cells_ + 1, 0), disc_(cells_), low_(cells_), cameFrom_(cells_ + 1),
      mark_(cells_ + 1, 0) {
  for (int v = 0; v < cells_; ++v) {
    std::copy_n(SideNeighbours(puzzle, v).begin(), 4, &sides_[4 * v]);
    std::copy_n(CornerNeighbours(puzzle, v).begin(), 4, &corners_[4 * v]);
    onEdge_[v] = puzzle.IsOnEdge(v);
  }
  for (int node = 0; node <= cells_; ++node) parent_[node] = next_[node] = node;
  // The edge is never the smaller side of a union, so its tree is never listed (it holds no
  // corners to look around).
  size_[edgeNode_] = cells_ + 1;
  inForest_[edgeNode_] = 1;
}

int ConnectivityTheory::Find(int node) const {
  while (parent_[node] != node) node = parent_[node];
  return node;
}

void ConnectivityTheory::Unite(int a, int b, int trailIndex) {
  int root = Find(a), child = Find(b);
  if (size_[root] < size_[child]) std::swap(root, child);
  parent_[child] = root;
  size_[root] += size_[child];
  std::swap(next_[root], next_[child]);  // splices the two rings into one
  unions_.push_back({trailIndex, child, root});
}

void ConnectivityTheory::Backtracked(int trailSize) {
  while (!unions_.empty() && unions_.back().TrailIndex >= trailSize) {
    const Union& u = unions_.back();
    std::swap(next_[u.Root], next_[u.Child]);
    size_[u.Root] -= size_[u.Child];
    parent_[u.Child] = u.Child;
    unions_.pop_back();
  }
  while (!forestGreens_.empty() && forestGreens_.back() >= trailSize) {
    inForest_[forestCells_.back()] = 0;
    forestGreens_.pop_back();
    forestCells_.pop_back();
  }
  processed_ = std::min(processed_, trailSize);
}

// Takes green g into the forest. A corner neighbour or the edge already in g's tree closes a
// cycle: the conflict is that cycle. Otherwise the trees are joined, and the cells that may now
// touch one tree twice are listed: g's corner neighbours, and those of the smaller tree joined.
bool ConnectivityTheory::AddGreen(int g, int trailIndex, std::vector<int>& candidates, std::vector<Lit>& conflict) {
  inForest_[g] = 1;
  forestGreens_.push_back(trailIndex);
  forestCells_.push_back(g);
  int attachments[5], count = 0;
  for (int i = 0; i < 4; ++i) {
    const int w = corners_[4 * g + i];
    if (w >= 0 && inForest_[w]) attachments[count++] = w;
  }
  if (OnEdge(g)) attachments[count++] = edgeNode_;
  for (int i = 0; i < count; ++i) {
    const int a = attachments[i];
    const int rootG = Find(g), rootA = Find(a);
    if (rootG == rootA) {
      auto inForest = [&](int node) { return inForest_[node] != 0; };
      CycleThrough(g, inForest, path_);
      ++cycles_;
      if (cycleThroughEdge_) ++edgeCycles_;
      conflict.assign(1, NegativeLit(g));
      for (int c : path_) conflict.push_back(NegativeLit(c));
      return false;
    }
    const int smaller = size_[rootG] <= size_[rootA] ? rootG : rootA;
    if (size_[smaller] > 1 || smaller != rootG) {
      int node = smaller;
      do {
        if (node < cells_)
          for (int k = 0; k < 4; ++k)
            if (corners_[4 * node + k] >= 0) candidates.push_back(corners_[4 * node + k]);
        node = next_[node];
      } while (node != smaller);
    }
    Unite(g, a, trailIndex);
  }
  for (int k = 0; k < 4; ++k)
    if (corners_[4 * g + k] >= 0) candidates.push_back(corners_[4 * g + k]);
  return true;
}

// Whether open cell p touches one tree twice (counting the edge as a node of its tree).
bool ConnectivityTheory::ClosesCycle(int p) const {
  int roots[5], count = 0;
  for (int i = 0; i < 4; ++i) {
    const int w = corners_[4 * p + i];
    if (w >= 0 && inForest_[w]) roots[count++] = Find(w);
  }
  if (OnEdge(p)) roots[count++] = Find(edgeNode_);
  for (int i = 1; i < count; ++i)
    for (int j = 0; j < i; ++j)
      if (roots[i] == roots[j]) return true;
  return false;
}

// The cells of a cycle that p closes: p touches a tree of greens (isNode) at two corners, or at
// a corner and the edge. From each corner neighbour a search over green cells (never p, never
// across the edge node, which would fan out over every green edge cell) stops at another corner
// neighbour, closing a cycle without the edge, or at a cell of the edge. Two searches ending at
// the edge (or one, when p lies on the edge) close a cycle through it; should the two searches
// overlap, their cells still hold such a cycle. False when p closes none.
template <typename IsNode>
bool ConnectivityTheory::CycleThrough(int p, const IsNode& isNode, std::vector<int>& path) {
  int corners[4], count = 0;
  for (int i = 0; i < 4; ++i) {
    const int w = corners_[4 * p + i];
    if (w >= 0 && isNode(w)) corners[count++] = w;
  }
  path.clear();
  cycleThroughEdge_ = false;
  int edgeSearches = OnEdge(p) ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    const int from = corners[i];
    auto isOtherCorner = [&](int w) { return std::find(corners, corners + count, w) != corners + count && w != from; };
    const unsigned seen = ++stamp_;
    queue_.assign(1, from);
    cameFrom_[from] = kNone;
    mark_[from] = seen;
    int end = OnEdge(from) ? from : kNone;
    bool closed = false;
    for (size_t k = 0; k < queue_.size() && end == kNone; ++k)
      for (int j = 0; j < 4; ++j) {
        const int w = corners_[4 * queue_[k] + j];
        if (w < 0 || w == p || mark_[w] == seen || !isNode(w)) continue;
        cameFrom_[w] = queue_[k];
        mark_[w] = seen;
        queue_.push_back(w);
        closed = isOtherCorner(w);
        if (closed || OnEdge(w)) {
          end = w;
          break;
        }
      }
    if (end == kNone) continue;
    if (closed) path.clear();
    for (int at = end; at != kNone; at = cameFrom_[at]) path.push_back(at);
    if (closed) return true;
    if (++edgeSearches == 2) {
      cycleThroughEdge_ = true;
      return true;
    }
  }
  return false;
}

// The cells reached from start without entering a blocked cell, up to cap of them (all when the
// area is smaller). Marks them with the current stamp.
template <typename Blocked>
void ConnectivityTheory::Area(int start, const Blocked& blocked, size_t cap, std::vector<int>& area) {
  area.assign(1, start);
  mark_[start] = stamp_;
  for (size_t k = 0; k < area.size() && area.size() <= cap; ++k)
    for (int i = 0; i < 4; ++i) {
      const int w = sides_[4 * area[k] + i];
      if (w < 0 || mark_[w] == stamp_ || blocked(w)) continue;
      mark_[w] = stamp_;
      area.push_back(w);
    }
}

// The blocked (green) cells bordering `area`, an area of open cells, that `outside` reaches
// without entering the area or crossing another of them. Greens that only dent the area from
// within are left out, which keeps the clause short. The cells `outside` reaches border only
// the area's own cells or these, and the area borders no open cell beyond itself; so every path
// from the area to `outside` passes one of them. Each of them, when green, has yellow side
// neighbours on both sides (greens never touch by a side), so with all of them green yellow
// cells are parted.
template <typename Blocked>
void ConnectivityTheory::Separator(const std::vector<int>& area, int outside, const Blocked& blocked,
                                   std::vector<int>& separator) {
  const unsigned inArea = ++stamp_, border = ++stamp_, reached = ++stamp_, counted = ++stamp_;
  for (int v : area) mark_[v] = inArea;
  for (int v : area)
    for (int i = 0; i < 4; ++i) {
      const int w = sides_[4 * v + i];
      if (w >= 0 && mark_[w] != inArea && blocked(w)) mark_[w] = border;
    }
  separator.clear();
  queue_.assign(1, outside);
  mark_[outside] = reached;
  for (size_t k = 0; k < queue_.size(); ++k)
    for (int i = 0; i < 4; ++i) {
      const int w = sides_[4 * queue_[k] + i];
      if (w < 0 || mark_[w] == reached || mark_[w] == inArea || mark_[w] == counted) continue;
      if (mark_[w] == border) {
        mark_[w] = counted;
        separator.push_back(w);
        continue;
      }
      mark_[w] = reached;
      queue_.push_back(w);
    }
}

// One depth-first walk over the cells not green: when it misses some, they are parted (a
// conflict, explained by the greens around the smaller side); its articulation points are
// yellow.
bool ConnectivityTheory::WalkOpenCells(Cdcl& solver) {
  int root = kNone, open = 0;
  for (int v = 0; v < cells_; ++v)
    if (!IsGreen(solver, v)) {
      if (root < 0) root = v;
      ++open;
    }
  if (root < 0) return true;
  std::fill(disc_.begin(), disc_.end(), -1);
  articulations_.clear();
  int rootChildren = 0;
  auto neighbour = [&](int v, int k) {
    if (k == 4) return -2;
    const int w = sides_[4 * v + k];
    return w < 0 || IsGreen(solver, w) ? -1 : w;
  };
  const int time = WalkLowPoints(
      root, disc_, low_, stack_, neighbour, [&](int, int from) { rootChildren += from == root; },
      [&](int v, int parent) {
        if (parent != root && low_[v] >= disc_[parent]) articulations_.push_back(parent);
      });
  if (rootChildren >= 2) articulations_.push_back(root);
  auto green = [&](int w) { return IsGreen(solver, w); };
  if (time < open) {
    int outside = 0;
    while (disc_[outside] >= 0 || IsGreen(solver, outside)) ++outside;
    ++stamp_;
    if (2 * time <= open) {  // the smaller side makes the shorter clause
      area_.clear();
      for (int v = 0; v < cells_; ++v)
        if (disc_[v] >= 0) area_.push_back(v);
    } else {
      Area(outside, green, cells_, area_);
      outside = root;
    }
    Separator(area_, outside, green, separator_);
    std::vector<Lit> clause;
    for (int g : separator_) clause.push_back(NegativeLit(g));
    solver.Conflict(std::move(clause));
    return false;
  }
  for (int v : articulations_)
    if (!solver.IsAssigned(v)) solver.Imply(NegativeLit(v));
  return true;
}

// One flood of the cells not green from the first of them, which must reach them all.
bool ConnectivityTheory::OpenCellsHangTogether(const Cdcl& solver) {
  int open = 0, start = kNone;
  for (int v = 0; v < cells_; ++v)
    if (!IsGreen(solver, v)) {
      if (start < 0) start = v;
      ++open;
    }
  if (start < 0) return true;
  const unsigned seen = ++stamp_;
  queue_.assign(1, start);
  mark_[start] = seen;
  for (size_t k = 0; k < queue_.size(); ++k)
    for (int i = 0; i < 4; ++i) {
      const int w = sides_[4 * queue_[k] + i];
      if (w < 0 || mark_[w] == seen || IsGreen(solver, w)) continue;
      mark_[w] = seen;
      queue_.push_back(w);
    }
  return static_cast<int>(queue_.size()) == open;
}

bool ConnectivityTheory::Propagate(Cdcl& solver) {
  bool newGreen = false;
  candidates_.clear();
  std::vector<Lit> conflict;
  while (processed_ < solver.TrailSize()) {
    const int index = processed_++;
    const Lit lit = solver.TrailAt(index);
    if ((lit & 1u) || VarOf(lit) >= cells_) continue;
    newGreen = true;
    if (forestHolds_ && !AddGreen(VarOf(lit), index, candidates_, conflict)) {
      solver.Conflict(std::move(conflict));
      return false;
    }
  }
  if (!forestHolds_) return !newGreen || WalkOpenCells(solver);
  for (int p : candidates_)
    if (!solver.IsAssigned(p) && ClosesCycle(p)) solver.Imply(NegativeLit(p));
  // A whole model is looked at once more: the forest's argument is the whole of the rule, and
  // the look costs little beside the search that made the model. Every cell is decided, so the
  // walk would imply nothing; it runs only to explain the cells parted, should any be.
  if (solver.TrailSize() == solver.VarCount() && !OpenCellsHangTogether(solver)) return WalkOpenCells(solver);
  return true;
}

// p was implied yellow when it touched a tree of greens twice; the cycle it would close, of
// greens placed before it, is the reason. On narrow boards the walk's reason: the side of p
// searched out first (by searches of growing reach) and the greens parting it.
void ConnectivityTheory::Explain(const Cdcl& solver, Lit implied, std::vector<Lit>& reason) {
  const int p = VarOf(implied), when = solver.TrailIndex(p);
  auto placedBefore = [&](int node) {
    return node == edgeNode_ || (IsGreen(solver, node) && solver.TrailIndex(node) < when);
  };
  reason.clear();
  if (forestHolds_) {
    if (CycleThrough(p, placedBefore, path_)) {
      for (int c : path_) reason.push_back(NegativeLit(c));
      return;
    }
  } else {
    auto blocked = [&](int w) { return w == p || placedBefore(w); };
    int sides[4], count = 0;
    for (int i = 0; i < 4; ++i) {
      const int w = sides_[4 * p + i];
      if (w >= 0 && !blocked(w)) sides[count++] = w;
    }
    for (size_t cap = 64; cap < 8 * static_cast<size_t>(cells_); cap *= 8)
      for (int i = 0; i < count; ++i) {
        ++stamp_;
        Area(sides[i], blocked, cap, area_);
        if (area_.size() > cap) continue;
        int outside = kNone;
        for (int j = 0; j < count; ++j)
          if (mark_[sides[j]] != stamp_) outside = sides[j];
        if (outside < 0) continue;
        Separator(area_, outside, blocked, separator_);
        for (int g : separator_)
          if (g != p) reason.push_back(NegativeLit(g));
        return;
      }
  }
  // Not reached while p was implied rightly; every earlier green is a reason all the same.
  for (int v = 0; v < cells_; ++v)
    if (v != p && placedBefore(v)) reason.push_back(NegativeLit(v));
}

}  // namespace kabefuda::solve
