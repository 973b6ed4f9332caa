// The green forest kept along the trail, the cycles that explain its conflicts and implied
// cells, and the walk over the cells not green for narrow boards and whole models.
#include "solve/ConnectivityTheory.h"

#include <algorithm>

namespace kabefuda::solve {

namespace {

// The corner neighbours of cell v: above left, above right, below left, below right.
void CornerNeighbours(const Puzzle& puzzle, int v, int* out) {
  const int cols = puzzle.Cols, r = v / cols, c = v % cols;
  int k = 0;
  for (int dr : {-1, 1})
    for (int dc : {-1, 1}) {
      const int r2 = r + dr, c2 = c + dc;
      out[k++] = r2 >= 0 && r2 < puzzle.Rows && c2 >= 0 && c2 < cols ? r2 * cols + c2 : -1;
    }
}

}  // namespace

ConnectivityTheory::ConnectivityTheory(const Puzzle& puzzle)
    : cells_(puzzle.CellCount()), edgeNode_(puzzle.CellCount()),
      forestHolds_(puzzle.Rows >= 2 && puzzle.Cols >= 2), sides_(4 * static_cast<size_t>(cells_)),
      corners_(4 * static_cast<size_t>(cells_)), onEdge_(cells_), parent_(cells_ + 1), size_(cells_ + 1, 1),
      next_(cells_ + 1), inForest_(cells_ + 1, 0), disc_(cells_), low_(cells_), cameFrom_(cells_ + 1),
      mark_(cells_ + 1, 0) {
  for (int v = 0; v < cells_; ++v) {
    std::copy_n(SideNeighbours(puzzle, v).begin(), 4, &sides_[4 * v]);
    CornerNeighbours(puzzle, v, &corners_[4 * v]);
    const int r = v / puzzle.Cols, c = v % puzzle.Cols;
    onEdge_[v] = r == 0 || c == 0 || r == puzzle.Rows - 1 || c == puzzle.Cols - 1;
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
  int time = 0, rootChildren = 0;
  disc_[root] = low_[root] = time++;
  stack_.assign(1, {root, kNone, 0});
  while (!stack_.empty()) {
    Frame& f = stack_.back();
    const int v = f.Cell;
    if (f.Next < 4) {
      const int w = sides_[4 * v + f.Next++];
      if (w < 0 || IsGreen(solver, w)) continue;
      if (disc_[w] < 0) {
        disc_[w] = low_[w] = time++;
        if (v == root) ++rootChildren;
        stack_.push_back({w, v, 0});
      } else if (w != f.Parent) {
        low_[v] = std::min(low_[v], disc_[w]);
      }
      continue;
    }
    stack_.pop_back();
    if (stack_.empty()) break;
    const int parent = stack_.back().Cell;
    low_[parent] = std::min(low_[parent], low_[v]);
    if (parent != root && low_[v] >= disc_[parent]) articulations_.push_back(parent);
  }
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
  // A whole model is walked once more: the forest's argument is the whole of the rule, and the
  // walk costs little beside the search that made the model.
  if (solver.TrailSize() == solver.VarCount()) return WalkOpenCells(solver);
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
