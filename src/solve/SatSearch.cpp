// The clauses of the rules and the loop of models and connectivity cuts.
#include "solve/SatSearch.h"

#include <algorithm>
#include <cadical.hpp>

namespace kabefuda::solve {

struct SatSearch::Stopper : CaDiCaL::Terminator {
  std::function<bool()> Stop;
  bool terminate() override { return Stop && Stop(); }
};

SatSearch::SatSearch(const Puzzle& puzzle, const Colouring& known, std::function<bool()> stop, bool clueSwitches)
    : puzzle_(puzzle), sat_(std::make_unique<CaDiCaL::Solver>()), stopper_(std::make_unique<Stopper>()) {
  stopper_->Stop = std::move(stop);
  sat_->set("quiet", 1);
  sat_->set("lucky", 0);  // its forward passes cost much on long clauses and find little here
  // Edge chains (see StateEdgeChains) are refuted cell by cell by probing a chain variable and
  // failing at once; eliminating those variables buries that in long resolvents, and frequent
  // probing finds the failures early. Boards without such chains run as fast either way.
  sat_->set("elim", 0);
  sat_->set("probeint", 100);
  // A cancel should stop the search within a tenth of a second. The stop test is asked at every
  // point the solver checks, not every tenth (it costs a few nanoseconds). Compacting variables
  // and ternary resolution each ran for over 100 ms without a check on the largest boards, once
  // the edge chains are stated; without them no benchmark board was slower.
  sat_->set("terminateint", 0);
  sat_->set("compact", 0);
  sat_->set("ternary", 0);
  sat_->connect_terminator(stopper_.get());
  const int n = puzzle.CellCount();
  vars_ = n;
  for (int v = 0; v < n; ++v) {
    // Yellow first: few greens rarely cut the yellow cells apart, so few cuts are needed.
    sat_->phase(-CellVar(v));
    if (known[v] == csGreen) AddClause({CellVar(v)});
    if (known[v] == csYellow) AddClause({-CellVar(v)});
    const int r = v / puzzle.Cols, c = v % puzzle.Cols;
    if (c + 1 < puzzle.Cols) AddClause({-CellVar(v), -CellVar(v + 1)});
    if (r + 1 < puzzle.Rows) AddClause({-CellVar(v), -CellVar(v + puzzle.Cols)});
  }
  for (const SpanLine& line : SpanLinesOf(puzzle)) {
    std::vector<int> clause;
    for (int v : line.Cells) clause.push_back(CellVar(v));
    AddClause(clause);
  }
  std::vector<std::vector<int>> roomCells(puzzle.Rooms.size());
  for (int v = 0; v < n; ++v) roomCells[puzzle.RoomOf[v]].push_back(v);
  switches_.assign(puzzle.Rooms.size(), 0);
  for (size_t k = 0; k < puzzle.Rooms.size(); ++k) {
    if (puzzle.Rooms[k].Clue == kNoClue) continue;
    if (clueSwitches) switches_[k] = NewVar();
    AddCounter(roomCells[k], puzzle.Rooms[k].Clue, switches_[k]);
  }
}

SatSearch::~SatSearch() { sat_->disconnect_terminator(); }

void SatSearch::AddClause(const std::vector<int>& literals) {
  for (int lit : literals) sat_->add(lit);
  sat_->add(0);
}

// count[i][j] (j = 1..clue+1) is true exactly when at least j of the first i cells are green.
// The clue holds when count[size][clue] is true and count[size][clue+1] false; with a switch,
// both only while the switch is true.
void SatSearch::AddCounter(const std::vector<int>& cells, int clue, int switchVar) {
  const int size = static_cast<int>(cells.size());
  auto guarded = [&](std::vector<int> clause) {
    if (switchVar) clause.push_back(-switchVar);
    AddClause(clause);
  };
  if (clue > size) {
    guarded({});
    return;
  }
  const int top = clue + 1;
  // prev[j]: the variable of "at least j among the cells so far"; 0 stands for false, j = 0 true.
  std::vector<int> prev(top + 1, 0);
  for (int i = 0; i < size; ++i) {
    const int x = CellVar(cells[i]);
    std::vector<int> next(top + 1, 0);
    for (int j = 1; j <= std::min(top, i + 1); ++j) {
      const int s = NewVar();
      next[j] = s;
      const int before = prev[j];                       // 0: false
      const int beforeLess = j == 1 ? 0 : prev[j - 1];  // j-1 == 0: true
      const bool lessTrue = j == 1;
      if (before) AddClause({-before, s});
      if (lessTrue) AddClause({-x, s});
      else if (beforeLess) AddClause({-x, -beforeLess, s});
      // s only when before, or x with at least j-1 so far.
      std::vector<int> viaBefore{-s, x};
      if (before) viaBefore.push_back(before);
      AddClause(viaBefore);
      if (!lessTrue) {
        std::vector<int> viaLess{-s};
        if (before) viaLess.push_back(before);
        if (beforeLess) viaLess.push_back(beforeLess);
        AddClause(viaLess);
      }
    }
    prev = std::move(next);
  }
  if (clue > 0) {
    if (prev[clue]) guarded({prev[clue]});
    else guarded({});
  }
  if (prev[top]) guarded({-prev[top]});
}

namespace {

bool IsOnEdge(const Puzzle& puzzle, int v) {
  const int r = v / puzzle.Cols, c = v % puzzle.Cols;
  return r == 0 || c == 0 || r == puzzle.Rows - 1 || c == puzzle.Cols - 1;
}

}  // namespace

// Greens never touch by a side, so greens that hang together do so corner to corner, as a
// chain. A chain that joins two different cells of the board's edge parts the yellow cells: the
// edge cells beside either end are yellow, and they lie on different sides of the chain. Cuts
// learn this one chain at a time, and a board can hold exponentially many; on boards of rooms
// that run the board's width the search never ends that way. So it is stated once, with a
// variable per cell and edge that is true when the cell is green and a chain joins it to that
// edge; being true on another edge cell is a contradiction. Three edges suffice: any two
// different edges include the left, the top or the bottom one. (Chains from an edge back to the
// same edge are left to the cuts.)
void SatSearch::StateEdgeChains() {
  const int rows = puzzle_.Rows, cols = puzzle_.Cols;
  if (chainsStated_ || rows < 2 || cols < 2) return;
  chainsStated_ = true;
  const std::function<bool(int, int)> edges[] = {
      [](int, int c) { return c == 0; },
      [](int r, int) { return r == 0; },
      [rows](int r, int) { return r == rows - 1; },
  };
  for (const auto& fromEdge : edges) {
    const int first = vars_ + 1;
    vars_ += rows * cols;
    auto joined = [&](int r, int c) { return first + r * cols + c; };
    for (int r = 0; r < rows; ++r) {
      // A large board takes a while (a variable and about six clauses a cell and edge), so the
      // stop test is asked row by row. A stopped search ends, so what is left unsaid never counts.
      if (stopper_->terminate()) return;
      for (int c = 0; c < cols; ++c) {
        const int v = r * cols + c;
        AddClause({-joined(r, c), CellVar(v)});
        if (fromEdge(r, c))
          AddClause({-CellVar(v), joined(r, c)});
        else if (IsOnEdge(puzzle_, v))
          AddClause({-joined(r, c)});
        for (int dr : {-1, 1})
          for (int dc : {-1, 1}) {
            const int r2 = r + dr, c2 = c + dc;
            if (r2 >= 0 && r2 < rows && c2 >= 0 && c2 < cols)
              AddClause({-joined(r, c), -CellVar(r2 * cols + c2), joined(r2, c2)});
          }
      }
    }
  }
}

// The green cells that part yellow area `inner` from the cell `outside`: the greens bordering
// the area that can be reached from `outside` without entering the area or crossing another of
// its bordering greens. Greens that only dent the area from within are left out, which keeps
// the cut short. Every path from the area to `outside` passes one of these cells, and each of
// them, when green, has yellow side neighbours on both sides (greens never touch by a side), so
// "not all of them green" holds in every solution.
std::vector<int> SatSearch::Separator(const Colouring& model, const std::vector<int>& inner, int outside,
                                      std::vector<int>& mark, int& stamp) const {
  const int inArea = ++stamp, border = ++stamp, reached = ++stamp;
  for (int v : inner) mark[v] = inArea;
  std::vector<int> bordering;
  for (int v : inner)
    for (int w : SideNeighbours(puzzle_, v))
      if (w >= 0 && model[w] == csGreen && mark[w] != border) {
        mark[w] = border;
        bordering.push_back(w);
      }
  std::vector<int> queue{outside};
  mark[outside] = reached;
  std::vector<int> separator;
  for (size_t k = 0; k < queue.size(); ++k)
    for (int w : SideNeighbours(puzzle_, queue[k])) {
      if (w < 0 || mark[w] == reached || mark[w] == inArea || mark[w] == reached + 1) continue;
      if (mark[w] == border) {
        mark[w] = reached + 1;  // counted once
        separator.push_back(w);
        continue;
      }
      mark[w] = reached;
      queue.push_back(w);
    }
  ++stamp;
  return separator;
}

// Adds a cut for every yellow area but the largest, made of the greens hugging that area on the
// largest one's side; false when the yellows are connected. (Cutting along the largest area's
// side as well doubled the clauses and made the search slower, not faster.)
bool SatSearch::CutApart(const Colouring& model) {
  const std::vector<std::vector<int>> areas = YellowAreas(puzzle_, model);
  if (areas.size() <= 1) return false;
  size_t largest = 0;
  for (size_t k = 1; k < areas.size(); ++k)
    if (areas[k].size() > areas[largest].size()) largest = k;
  std::vector<int> mark(puzzle_.CellCount(), 0);
  int stamp = 0;
  auto addCut = [&](const std::vector<int>& separator) {
    std::vector<int> clause;
    for (int g : separator) clause.push_back(-CellVar(g));
    AddClause(clause);
    ++cuts_;
    const auto edgeCells = std::count_if(separator.begin(), separator.end(), [&](int g) { return IsOnEdge(puzzle_, g); });
    if (edgeCells >= 2) ++edgeCuts_;
  };
  // Each separator walks the board, so a model split into hundreds of areas takes a while: the
  // stop test is asked between them (the cuts made so far are sound on their own).
  for (size_t k = 0; k < areas.size() && !stopper_->terminate(); ++k)
    if (k != largest) addCut(Separator(model, areas[k], areas[largest].front(), mark, stamp));
  // Most cuts running from edge to edge means the search is learning edge chains one by one.
  // Stating them all costs boards that need few of them, so only then.
  if (edgeCuts_ >= kEdgeCutsBeforeChains && 2 * edgeCuts_ >= cuts_) StateEdgeChains();
  return true;
}

SatSearch::Outcome SatSearch::Find(Colouring& solution, const std::vector<int>& clueRooms) {
  const int n = puzzle_.CellCount();
  for (;;) {
    for (int k : clueRooms)
      if (switches_[k]) sat_->assume(switches_[k]);
    const int result = sat_->solve();
    if (result == 20) return Outcome::NoneLeft;
    if (result != 10) return Outcome::Stopped;
    solution.assign(n, csYellow);
    for (int v = 0; v < n; ++v)
      if (sat_->val(CellVar(v)) > 0) solution[v] = csGreen;
    if (!CutApart(solution)) return Outcome::Found;
    if (stopper_->terminate()) return Outcome::Stopped;
  }
}

void SatSearch::Exclude(const Colouring& solution) {
  std::vector<int> clause;
  for (int v = 0; v < puzzle_.CellCount(); ++v) clause.push_back(solution[v] == csGreen ? -CellVar(v) : CellVar(v));
  AddClause(clause);
}

}  // namespace kabefuda::solve
