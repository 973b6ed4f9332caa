// The solver's reasoning: local rules driven by a work list of changed cells, exhaustive
// colourings of single rooms, and the articulation points of the not-green area.
#include "solve/Solver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "solve/ConnectedSearch.h"
#include "solve/SolverState.h"
#include "solve/YellowRunRule.h"

namespace kabefuda::solve {

namespace {
constexpr unsigned kPollsPerStopTest = 64;
// How far beyond the open cells reasoning around them looks at connectivity (see
// PropagateConnectivity): far enough that areas a few rooms across are seen whole.
constexpr int kConnectivityMargin = 8;
}  // namespace

Solver::Solver(const Puzzle& puzzle, Rules rules) : puzzle_(puzzle), rules_(rules) {}

Solver::State Solver::InitialState() const {
  State s;
  s.Cells.assign(puzzle_.CellCount(), csWhite);
  s.Unknown = puzzle_.CellCount();
  s.Window = {0, 0, puzzle_.Rows, puzzle_.Cols};
  s.RoomDirty.assign(puzzle_.Rooms.size(), 0);
  for (int k = 0; k < static_cast<int>(puzzle_.Rooms.size()); ++k) s.MarkRoom(k);
  return s;
}

void Solver::CheckStop() const {
  if (stop_ && ++stopPolls_ % kPollsPerStopTest == 0 && stop_()) throw SolveStopped{};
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
    if (!KeepGreensApart(s, v)) return false;
    s.Current = Rule::YellowRunAcrossThreeRooms;
    RoomLine lines[6];
    const int count = LinesOfCell(puzzle_, v, lines);
    for (int i = 0; i < count; ++i) {
      if (!CheckLine(s, lines[i])) return false;
      s.MarkRoom(lines[i].Room);
    }
    s.MarkRoom(puzzle_.RoomOf[v]);
  }
  return true;
}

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
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const int i = placeOf(r, c);
      if (colour[i] == csYellow) {
        if (root < 0) root = i;
        ++yellows;
      }
      if (touchesOutside[i]) edge.push_back(i);
    }
  if (yellows == 0) return true;
  s.Current = Rule::YellowCutOff;

  // Scratch tables kept between calls: this runs after every round of local rules.
  std::vector<int>& disc = scratch_.Disc;
  std::vector<int>& low = scratch_.Low;
  std::vector<int>& below = scratch_.Below;  // yellow cells in the DFS subtree
  std::vector<char>& mustBeYellow = scratch_.MustBeYellow;
  disc.assign(places + 1, -1);
  low.assign(places + 1, 0);
  below.assign(places + 1, 0);
  mustBeYellow.assign(places + 1, 0);
  // The k-th neighbour of place i that is not green (-1 where there is none, -2 past the last):
  // its side neighbours in the order of SideNeighbours, then the outside; the outside's are edge.
  const int step[4] = {-stride, stride, -1, 1};
  auto neighbour = [&](int i, int k) {
    if (i == outside) return k < static_cast<int>(edge.size()) ? edge[k] : -2;
    if (k < 4) return colour[i + step[k]] != csGreen ? i + step[k] : -1;
    return k == 4 && touchesOutside[i] ? outside : k == 4 ? -1 : -2;
  };
  std::vector<ConnectivityScratch::Frame>& stack = scratch_.Stack;
  stack.clear();
  int time = 0;
  disc[root] = low[root] = time++;
  below[root] = 1;
  stack.push_back({root, -1, 0});
  while (!stack.empty()) {
    ConnectivityScratch::Frame& f = stack.back();
    const int i = f.Cell;
    if (const int j = neighbour(i, f.Next); j != -2) {
      ++f.Next;
      if (j < 0) continue;
      if (disc[j] < 0) {
        disc[j] = low[j] = time++;
        below[j] = (j == outside ? s.YellowOutside : colour[j] == csYellow) ? 1 : 0;
        stack.push_back({j, i, 0});
      } else if (j != f.Parent) {
        low[i] = std::min(low[i], disc[j]);
      }
      continue;
    }
    stack.pop_back();
    if (stack.empty()) break;
    const int p = stack.back().Cell;
    low[p] = std::min(low[p], low[i]);
    below[p] += below[i];
    // Removing p would cut i's subtree, which holds yellow cells, off from the yellow root.
    if (low[i] >= disc[p] && below[i] > 0 && p != outside && colour[p] == csWhite) mustBeYellow[p] = 1;
  }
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

bool Solver::Propagate(State& s) const {
  for (;;) {
    if (!ProcessPending(s)) return false;
    if (rules_ == Rules::All && !PropagateConnectivity(s)) return false;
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
bool Solver::ReasonAround(const Colouring& start, const std::vector<int>& open, Colouring& colours,
                          int maxTrialDeductions, int* trialDeductions) const {
  State s;
  s.Cells = start;
  for (int v : open) s.Cells[v] = csWhite;
  s.Unknown = static_cast<int>(std::count(s.Cells.begin(), s.Cells.end(), csWhite));
  s.RoomDirty.assign(puzzle_.Rooms.size(), 0);
  s.Window = {puzzle_.Rows, puzzle_.Cols, 0, 0};
  for (int v : open)
    s.Window = {std::min(s.Window.Top, std::max(0, v / puzzle_.Cols - kConnectivityMargin)),
                std::min(s.Window.Left, std::max(0, v % puzzle_.Cols - kConnectivityMargin)),
                std::max(s.Window.Bottom, std::min(puzzle_.Rows, v / puzzle_.Cols + 1 + kConnectivityMargin)),
                std::max(s.Window.Right, std::min(puzzle_.Cols, v % puzzle_.Cols + 1 + kConnectivityMargin))};
  if (open.empty()) s.Window = {0, 0, 0, 0};
  for (int v = 0; v < puzzle_.CellCount() && !s.YellowOutside; ++v) {
    const int r = v / puzzle_.Cols, c = v % puzzle_.Cols;
    const bool inWindow = r >= s.Window.Top && r < s.Window.Bottom && c >= s.Window.Left && c < s.Window.Right;
    s.YellowOutside = !inWindow && s.Cells[v] == csYellow;
  }
  bool consistent = true;
  s.Current = Rule::YellowRunAcrossThreeRooms;
  for (int v : open) {
    s.MarkRoom(puzzle_.RoomOf[v]);
    RoomLine lines[6];
    const int count = LinesOfCell(puzzle_, v, lines);
    for (int i = 0; i < count; ++i) {
      s.MarkRoom(lines[i].Room);
      consistent = consistent && CheckLine(s, lines[i]);
    }
    for (int w : SideNeighbours(puzzle_, v))
      if (w >= 0 && s.Cells[w] == csGreen) s.Pending.push_back(w);
  }
  consistent = consistent && Propagate(s);
  int deductions = 0;
  if (consistent && maxTrialDeductions > 0 && s.Unknown > 0) consistent = TryCells(s, deductions, maxTrialDeductions);
  if (trialDeductions) *trialDeductions = deductions;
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
  for (int v = 0; v < n; ++v) KeepGreensApart(s, v);
  if (Deduction d = CollectNew(base, s, Rule::GreensSideBySide); !d.Cells.empty()) return d;

  s = base;
  for (int room = 0; room < static_cast<int>(puzzle_.Rooms.size()); ++room)
    ForEachLineOfRoom(puzzle_, room, [&](const RoomLine& line) { CheckLine(s, line); });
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
  if (rules_ != Rules::All) throw std::logic_error("the search needs every rule");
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
  report.Solutions = FindUpToTwoSolutions(puzzle_, s.Cells, stop_, report.Solution, report.OtherSolution);
  std::string why;
  for (int k = 0; k < report.Solutions; ++k)
    if (!IsSolution(puzzle_, k == 0 ? report.Solution : report.OtherSolution, why))
      throw std::logic_error("solver accepted a non-solution: " + why);
  return report;
}

}  // namespace kabefuda::solve
