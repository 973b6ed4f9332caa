// The solver's reasoning: the rules driven by a work list of changed cells, trial, the next step
// for a hint, and the hand-over to the complete search. The steps of the room (RoomCountRule.cpp)
// and of connectivity (ConnectivityRule.cpp) are in their rules' files.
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

// The greens-apart rule's step (GreensApartRule.h).
bool Solver::KeepGreensApart(State& s, int v) const {
  s.Current = Rule::GreensSideBySide;
  if (s.Cells[v] == csGreen)
    for (int w : SideNeighbours(puzzle_, v))
      if (w >= 0 && !Assign(s, w, csYellow)) return false;
  return true;
}

// The yellow-run rule's step on one line (StepOnLine, YellowRunRule.h).
bool Solver::CheckLine(State& s, const RoomLine& line) const {
  int cell = -1;
  switch (StepOnLine(s.Cells, line, cell)) {
    case LineStep::Holds: break;
    case LineStep::Broken: return Fail(s.Fault, Rule::YellowRunAcrossThreeRooms, line.Cells());
    case LineStep::Forced: return Assign(s, cell, csGreen);
  }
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
    if (!KeepGreensApart(s, v)) return false;
    s.Current = Rule::YellowRunAcrossThreeRooms;
    RoomLine lines[6];
    const int count = LinesOfCell(puzzle_, v, lines);
    // A green cell holds every line through it, so only a yellow one can leave a line short.
    const bool mayLeaveShort = s.Cells[v] != csGreen;
    for (int i = 0; i < count; ++i) {
      if (mayLeaveShort && !CheckLine(s, lines[i])) return false;
      s.MarkRoom(lines[i].Room);
    }
    s.MarkRoom(puzzle_.RoomOf[v]);
  }
  return true;
}

// Connectivity looks at the whole board (or window), so it runs only once the local rules have
// drawn everything, and not again when they drew nothing from what it decided itself: the cells
// it makes green lie outside the yellow cells' area and change nothing within it, and the cells it
// makes yellow are the open ones that part two yellow cells, and making them yellow parts no more
// (an open cell that parted one of them from the others would have parted two yellow cells
// before). Each cell decided adds one to Order, which so tells whether the local rules drew more.
bool Solver::Propagate(State& s) const {
  size_t decidedAtConnectivity = static_cast<size_t>(-1);
  for (;;) {
    if (!ProcessPending(s)) return false;
    if (rules_ != Rules::All || s.Order.size() == decidedAtConnectivity) return true;
    if (!PropagateConnectivity(s)) return false;
    decidedAtConnectivity = s.Order.size();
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
  for (int r = 0; r < puzzle_.Rows && !s.YellowOutside; ++r) {
    const Colouring::const_iterator row = s.Cells.begin() + r * puzzle_.Cols;
    const bool rowInWindow = r >= s.Window.Top && r < s.Window.Bottom;
    auto anyYellow = [](auto from, auto to) { return std::find(from, to, csYellow) != to; };
    s.YellowOutside = rowInWindow ? anyYellow(row, row + s.Window.Left) ||
                                        anyYellow(row + std::max(s.Window.Left, s.Window.Right), row + puzzle_.Cols)
                                  : anyYellow(row, row + puzzle_.Cols);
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
