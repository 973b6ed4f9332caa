// The solver's reasoning: local rules driven by a work list of changed cells, exhaustive
// colourings of single rooms, and the articulation points of the not-green area.
#include "solve/Solver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kabefuda::solve {

namespace {
constexpr int kMaxEnumerated = 24;  // undecided cells of one room tried exhaustively
constexpr unsigned kPollsPerStopTest = 64;
}  // namespace

struct Solver::State {
  Colouring Cells;
  int Unknown = 0;
  std::vector<int> Order;         // cells in the order they were decided
  std::vector<int> Pending;       // decided cells whose consequences are not drawn yet
  std::vector<char> RoomDirty;
  std::vector<int> DirtyRooms;    // rooms whose cells or surroundings changed
  Rule Current = Rule::None;      // the rule being applied, named when an assignment fails
  Contradiction Fault;            // the first contradiction met

  void MarkRoom(int room) {
    if (RoomDirty[room]) return;
    RoomDirty[room] = 1;
    DirtyRooms.push_back(room);
  }
};

Solver::Solver(const Puzzle& puzzle) : puzzle_(puzzle), lines_(SpanLinesOf(puzzle)) {
  const int n = puzzle.CellCount();
  linesOfCell_.resize(n);
  for (int k = 0; k < static_cast<int>(lines_.size()); ++k)
    for (int v : lines_[k].Cells) linesOfCell_[v].push_back(k);
  roomCells_.resize(puzzle.Rooms.size());
  roomLines_.resize(puzzle.Rooms.size());
  for (int v = 0; v < n; ++v) roomCells_[puzzle.RoomOf[v]].push_back(v);
  for (int k = 0; k < static_cast<int>(lines_.size()); ++k) roomLines_[lines_[k].Room].push_back(k);
  neighbours_.resize(n);
  for (int v = 0; v < n; ++v)
    for (int w : SideNeighbours(puzzle, v))
      if (w >= 0) neighbours_[v].push_back(w);
}

Solver::State Solver::InitialState() const {
  State s;
  s.Cells.assign(puzzle_.CellCount(), csWhite);
  s.Unknown = puzzle_.CellCount();
  s.RoomDirty.assign(puzzle_.Rooms.size(), 0);
  for (int k = 0; k < static_cast<int>(puzzle_.Rooms.size()); ++k) s.MarkRoom(k);
  return s;
}

namespace {
bool Fail(Contradiction& fault, Rule rule, std::vector<int> cells) {
  if (fault.Broken == Rule::None) fault = {rule, std::move(cells)};
  return false;
}
}  // namespace

void Solver::CheckStop() const {
  if (stop_ && ++stopPolls_ % kPollsPerStopTest == 0 && stop_()) throw SolveStopped{};
}

bool Solver::Assign(State& s, int v, CellColour colour) const {
  if (s.Cells[v] == colour) return true;
  if (s.Cells[v] != csWhite) return Fail(s.Fault, s.Current, {v});
  s.Cells[v] = colour;
  --s.Unknown;
  s.Order.push_back(v);
  s.Pending.push_back(v);
  return true;
}

// A line with no green cell yet needs one among its undecided cells.
bool Solver::CheckLine(State& s, int line) const {
  int undecided = 0, last = -1;
  for (int v : lines_[line].Cells) {
    if (s.Cells[v] == csGreen) return true;
    if (s.Cells[v] == csWhite) {
      ++undecided;
      last = v;
    }
  }
  if (undecided == 0) return Fail(s.Fault, Rule::YellowRunAcrossThreeRooms, lines_[line].Cells);
  if (undecided == 1) return Assign(s, last, csGreen);
  return true;
}

// Tries every colouring of the room's undecided cells that keeps its count, keeps greens apart
// and breaks every line whose outside cells are already yellow; a cell that takes the same
// colour in all of them is decided. Rooms are small (at most 15 cells), so this stays cheap.
bool Solver::EnumerateRoom(State& s, int room) const {
  const std::vector<int>& cells = roomCells_[room];
  s.Current = Rule::RoomCount;
  auto fail = [&] { return Fail(s.Fault, Rule::RoomCount, cells); };
  const int clue = puzzle_.Rooms[room].Clue;
  std::vector<int> open;  // undecided cells of the room
  int greens = 0;
  for (int v : cells) {
    if (s.Cells[v] == csGreen) ++greens;
    if (s.Cells[v] == csWhite) open.push_back(v);
  }
  const int u = static_cast<int>(open.size());
  const int need = clue == kNoClue ? -1 : clue - greens;
  if (clue != kNoClue && (need < 0 || need > u)) return fail();
  if (u == 0) return true;
  if (u > kMaxEnumerated) return CountRoom(s, open, need);

  auto bitOf = [&](int v) {
    const auto it = std::find(open.begin(), open.end(), v);
    return it == open.end() ? 0u : 1u << (it - open.begin());
  };
  std::vector<uint32_t> touching(u, 0);
  for (int i = 0; i < u; ++i)
    for (int w : neighbours_[open[i]]) touching[i] |= bitOf(w);
  std::vector<uint32_t> mustBreak;  // each needs one green among these undecided cells
  for (int line : roomLines_[room]) {
    const std::vector<int>& lineCells = lines_[line].Cells;
    if (s.Cells[lineCells.front()] != csYellow || s.Cells[lineCells.back()] != csYellow) continue;
    uint32_t mask = 0;
    bool broken = false;
    for (size_t i = 1; i + 1 < lineCells.size(); ++i) {
      broken = broken || s.Cells[lineCells[i]] == csGreen;
      mask |= bitOf(lineCells[i]);
    }
    if (broken) continue;
    if (mask == 0) return Fail(s.Fault, Rule::YellowRunAcrossThreeRooms, lineCells);
    mustBreak.push_back(mask);
  }
  if (clue == kNoClue && mustBreak.empty()) return true;  // all yellow, or any single green, fits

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

bool Solver::ProcessPending(State& s) const {
  while (!s.Pending.empty() || !s.DirtyRooms.empty()) {
    CheckStop();
    if (s.Pending.empty()) {
      const int room = s.DirtyRooms.back();
      s.DirtyRooms.pop_back();
      s.RoomDirty[room] = 0;
      if (!EnumerateRoom(s, room)) return false;
      continue;
    }
    const int v = s.Pending.back();
    s.Pending.pop_back();
    s.Current = Rule::GreensSideBySide;
    if (s.Cells[v] == csGreen)
      for (int w : neighbours_[v])
        if (!Assign(s, w, csYellow)) return false;
    s.Current = Rule::YellowRunAcrossThreeRooms;
    for (int line : linesOfCell_[v]) {
      if (!CheckLine(s, line)) return false;
      s.MarkRoom(lines_[line].Room);
    }
    s.MarkRoom(puzzle_.RoomOf[v]);
  }
  return true;
}

// All yellow cells must end up in one area of not-green cells. So: yellow cells in two such
// areas are a contradiction; an area without yellow must turn green entirely; and an undecided
// cell whose loss would cut yellow cells apart (an articulation point between them) is yellow.
bool Solver::PropagateConnectivity(State& s) const {
  const int n = puzzle_.CellCount();
  int root = -1, yellows = 0;
  for (int v = 0; v < n; ++v)
    if (s.Cells[v] == csYellow) {
      if (root < 0) root = v;
      ++yellows;
    }
  if (yellows == 0) return true;
  s.Current = Rule::YellowCutOff;

  // Scratch tables kept between calls: this runs after every round of local rules.
  std::vector<int>& disc = scratch_.Disc;
  std::vector<int>& low = scratch_.Low;
  std::vector<int>& below = scratch_.Below;  // yellow cells in the DFS subtree
  std::vector<char>& mustBeYellow = scratch_.MustBeYellow;
  disc.assign(n, -1);
  low.assign(n, 0);
  below.assign(n, 0);
  mustBeYellow.assign(n, 0);
  std::vector<ConnectivityScratch::Frame>& stack = scratch_.Stack;
  stack.clear();
  int time = 0;
  disc[root] = low[root] = time++;
  below[root] = 1;
  stack.push_back({root, -1, 0});
  while (!stack.empty()) {
    ConnectivityScratch::Frame& f = stack.back();
    const int v = f.Cell;
    if (f.Next < neighbours_[v].size()) {
      const int w = neighbours_[v][f.Next++];
      if (s.Cells[w] == csGreen) continue;
      if (disc[w] < 0) {
        disc[w] = low[w] = time++;
        below[w] = s.Cells[w] == csYellow ? 1 : 0;
        stack.push_back({w, v, 0});
      } else if (w != f.Parent) {
        low[v] = std::min(low[v], disc[w]);
      }
      continue;
    }
    stack.pop_back();
    if (stack.empty()) break;
    const int p = stack.back().Cell;
    low[p] = std::min(low[p], low[v]);
    below[p] += below[v];
    // Removing p would cut v's subtree, which holds yellow cells, off from the yellow root.
    if (low[v] >= disc[p] && below[v] > 0 && s.Cells[p] == csWhite) mustBeYellow[p] = 1;
  }
  if (below[root] != yellows) {
    std::vector<int> cutOff;
    for (int v = 0; v < n; ++v)
      if (s.Cells[v] == csYellow && disc[v] < 0) cutOff.push_back(v);
    return Fail(s.Fault, Rule::YellowCutOff, std::move(cutOff));
  }
  for (int v = 0; v < n; ++v) {
    if (disc[v] < 0 && s.Cells[v] == csWhite && !Assign(s, v, csGreen)) return false;
    if (mustBeYellow[v] && !Assign(s, v, csYellow)) return false;
  }
  return true;
}

bool Solver::Propagate(State& s) const {
  for (;;) {
    if (!ProcessPending(s)) return false;
    if (!PropagateConnectivity(s)) return false;
    if (s.Pending.empty() && s.DirtyRooms.empty()) return true;
  }
}

// Shallow trial: give one undecided cell a colour and reason; if that breaks a rule, the cell
// has the other colour. Repeats over all cells until a full sweep finds nothing.
bool Solver::TryCells(State& s, int& deductions, int maxDeductions) const {
  bool progress = true;
  while (progress && s.Unknown > 0 && deductions <= maxDeductions) {
    progress = false;
    for (int v = 0; v < puzzle_.CellCount(); ++v) {
      if (s.Cells[v] != csWhite) continue;
      CheckStop();
      for (CellColour colour : {csGreen, csYellow}) {
        State trial = s;
        if (Assign(trial, v, colour) && Propagate(trial)) continue;
        if (!Assign(s, v, colour == csGreen ? csYellow : csGreen) || !Propagate(s)) return false;
        ++deductions;
        progress = true;
        break;
      }
    }
  }
  return true;
}

// Branch where the most is known: an undecided cell with the most decided side neighbours.
int Solver::ChooseBranchCell(const State& s) const {
  int best = -1, bestScore = -1;
  for (int v = 0; v < puzzle_.CellCount(); ++v) {
    if (s.Cells[v] != csWhite) continue;
    int score = 0;
    for (int w : neighbours_[v]) score += s.Cells[w] != csWhite ? 2 : 0;
    score += static_cast<int>(4 - neighbours_[v].size());
    if (score > bestScore) {
      best = v;
      bestScore = score;
    }
  }
  return best;
}

void Solver::Search(State& s, SolveReport& report, int64_t& nodes, int64_t limit) const {
  if (report.Solutions >= 2 || !report.SearchComplete) return;
  CheckStop();
  if (++nodes > limit) {
    report.SearchComplete = false;
    return;
  }
  if (!Propagate(s)) return;
  if (s.Unknown == 0) {
    std::string why;
    if (!IsSolution(puzzle_, s.Cells, why)) throw std::logic_error("solver accepted a non-solution: " + why);
    (report.Solutions == 0 ? report.Solution : report.OtherSolution) = s.Cells;
    ++report.Solutions;
    return;
  }
  const int v = ChooseBranchCell(s);
  for (CellColour colour : {csGreen, csYellow}) {
    State branch = s;
    if (Assign(branch, v, colour)) Search(branch, report, nodes, limit);
    if (report.Solutions >= 2 || !report.SearchComplete) return;
  }
}

bool Solver::Reason(bool allowTrial, Colouring& colours, int* trialDeductions, int maxTrialDeductions,
                    Contradiction* contradiction) const {
  State s = InitialState();
  int deductions = 0;
  const bool consistent =
      Propagate(s) && (!allowTrial || s.Unknown == 0 || TryCells(s, deductions, maxTrialDeductions));
  colours = s.Cells;
  if (trialDeductions) *trialDeductions = deductions;
  if (contradiction) *contradiction = s.Fault;
  return consistent;
}

Solver::State Solver::StateFrom(const Colouring& known) const {
  State s = InitialState();
  for (int v = 0; v < puzzle_.CellCount(); ++v)
    if (known[v] != csWhite) {
      s.Cells[v] = known[v];
      --s.Unknown;
      s.Pending.push_back(v);
    }
  return s;
}

bool Solver::ReasonFrom(const Colouring& start, Colouring& colours, Contradiction* contradiction) const {
  State s = StateFrom(start);
  const bool consistent = Propagate(s);
  colours = s.Cells;
  if (contradiction) *contradiction = s.Fault;
  return consistent;
}

// The decided cells are consistent, so a rule can only act where it touches an open cell: the
// open cells' rooms and the rooms their lines cross, their lines, and their green neighbours.
bool Solver::ReasonAround(const Colouring& start, const std::vector<int>& open, Colouring& colours) const {
  State s;
  s.Cells = start;
  for (int v : open) s.Cells[v] = csWhite;
  s.Unknown = static_cast<int>(std::count(s.Cells.begin(), s.Cells.end(), csWhite));
  s.RoomDirty.assign(puzzle_.Rooms.size(), 0);
  bool consistent = true;
  s.Current = Rule::YellowRunAcrossThreeRooms;
  for (int v : open) {
    s.MarkRoom(puzzle_.RoomOf[v]);
    for (int line : linesOfCell_[v]) {
      s.MarkRoom(lines_[line].Room);
      consistent = consistent && CheckLine(s, line);
    }
    for (int w : neighbours_[v])
      if (s.Cells[w] == csGreen) s.Pending.push_back(w);
  }
  consistent = consistent && Propagate(s);
  colours = std::move(s.Cells);
  return consistent;
}

Deduction Solver::CollectNew(const State& before, const State& after, Rule rule) const {
  Deduction d;
  d.By = rule;
  for (int v = 0; v < puzzle_.CellCount(); ++v) {
    if (before.Cells[v] != csWhite || after.Cells[v] == csWhite) continue;
    if (d.Cells.empty()) d.Colour = after.Cells[v];
    if (after.Cells[v] == d.Colour) d.Cells.push_back(v);
  }
  if (d.Cells.empty()) d.By = Rule::None;
  return d;
}

// Each rule is applied once to the given cells, without following up what it decides, so that
// the step shown is one a person takes by looking at a single rule.
Deduction Solver::NextDeduction(const Colouring& known) const {
  const int n = puzzle_.CellCount();
  State base = InitialState();
  for (int v = 0; v < n; ++v)
    if (known[v] != csWhite) {
      base.Cells[v] = known[v];
      --base.Unknown;
    }
  base.DirtyRooms.clear();
  std::fill(base.RoomDirty.begin(), base.RoomDirty.end(), 0);

  State s = base;
  s.Current = Rule::GreensSideBySide;
  for (int v = 0; v < n; ++v)
    if (base.Cells[v] == csGreen)
      for (int w : neighbours_[v]) Assign(s, w, csYellow);
  if (Deduction d = CollectNew(base, s, Rule::GreensSideBySide); !d.Cells.empty()) return d;

  s = base;
  for (int line = 0; line < static_cast<int>(lines_.size()); ++line) CheckLine(s, line);
  if (Deduction d = CollectNew(base, s, Rule::YellowRunAcrossThreeRooms); !d.Cells.empty()) return d;

  s = base;
  for (int room = 0; room < static_cast<int>(puzzle_.Rooms.size()); ++room) {
    CheckStop();
    EnumerateRoom(s, room);
  }
  if (Deduction d = CollectNew(base, s, Rule::RoomCount); !d.Cells.empty()) return d;

  s = base;
  PropagateConnectivity(s);
  if (Deduction d = CollectNew(base, s, Rule::YellowCutOff); !d.Cells.empty()) return d;

  State full = StateFrom(known);
  if (!Propagate(full)) return {};
  for (int v = 0; v < n; ++v) {
    if (full.Cells[v] != csWhite) continue;
    CheckStop();
    for (CellColour colour : {csGreen, csYellow}) {
      State trial = full;
      if (Assign(trial, v, colour) && Propagate(trial)) continue;
      Deduction d;
      d.By = trial.Fault.Broken;
      d.Colour = colour == csGreen ? csYellow : csGreen;
      d.Cells = {v};
      d.ByTrial = true;
      return d;
    }
  }
  return {};
}

SolveReport Solver::Solve(const SolveOptions& options) const {
  SolveReport report;
  State s = InitialState();
  if (!Propagate(s)) return report;
  report.WithoutTrial = s.Unknown == 0;
  if (s.Unknown > 0 && options.AllowTrial && !TryCells(s, report.TrialDeductions, kUnlimited)) return report;
  report.ByReasoning = s.Unknown == 0;
  report.DecidedByReasoning = puzzle_.CellCount() - s.Unknown;
  report.DeductionOrder = s.Order;
  if (s.Unknown > 0 && !options.ProveUniqueness) {
    report.SearchComplete = false;
    return report;
  }
  int64_t nodes = 0;
  Search(s, report, nodes, options.SearchNodeLimit);
  return report;
}

}  // namespace kabefuda::solve
