// A solver for the room-division puzzle that works the way a careful person does: it draws
// conclusions from the rules (room counts, no two greens side by side, no yellow run across
// three rooms, yellow connectivity) until nothing more follows, may then try single cells one
// colour at a time to see whether that breaks a rule at once (shallow trial), and only hands
// over to the complete search (ConnectedSearch.h) to tell "unique" from "several solutions"
// when reasoning stops short.
//
// Every conclusion is sound, so a colouring that reasoning completes is the only solution.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "solve/ArticulationWalk.h"
#include "solve/Judge.h"
#include "solve/Puzzle.h"
#include "solve/StopTest.h"

namespace kabefuda::solve {

struct RoomLine;  // YellowRunRule.h

// Where reasoning met a contradiction: the rule and the cells it concerned.
struct Contradiction {
  Rule Broken = Rule::None;
  std::vector<int> Cells;
};

// One step of reasoning from a partly coloured board: the cells one rule decides at once.
struct Deduction {
  Rule By = Rule::None;
  CellColour Colour = csWhite;
  std::vector<int> Cells;  // empty when no single rule decides anything
  bool ByTrial = false;    // found by trying a colour and meeting a contradiction
};

// The rules reasoning draws on. The local rules each look at one room (its number, its greens
// apart, the runs that would cross it), one pair of side neighbours or one run at a time;
// connectivity looks at the yellow cells as a whole. Trial reasons with the same rules.
enum class Rules : uint8_t { Local, All };

struct SolveOptions {
  bool AllowTrial = true;         // try single cells when plain reasoning stops
  bool ProveUniqueness = true;    // search when reasoning stops short of a full colouring
};

struct SolveReport {
  int Solutions = 0;             // 0, 1, or 2 meaning "two or more"
  bool SearchComplete = true;    // false when reasoning stopped short and no search was asked for
                                 // (ProveUniqueness off): Solutions is then a lower bound
  bool WithoutTrial = false;     // plain reasoning decided every cell
  bool ByReasoning = false;      // plain reasoning plus shallow trial decided every cell
  int TrialDeductions = 0;       // cells that needed a trial
  int DecidedByReasoning = 0;    // cells decided before any search
  Colouring Solution;            // the solution (the first one found when there are several)
  Colouring OtherSolution;       // a second solution when there are several
  std::vector<int> DeductionOrder;  // cells in the order reasoning decided them
};

class Solver {
 public:
  // Precondition: puzzle is indexed (IndexRooms) and its rooms tile the grid. With the local
  // rules only, a colouring reasoning completes is the only solution when the puzzle has one,
  // but need not be a solution itself: the yellow cells are not looked at as a whole.
  explicit Solver(const Puzzle& puzzle, Rules rules = Rules::All);

  // Reasoning, then the complete search from what it decided. Throws std::logic_error should a
  // solution found break a rule. Precondition: the solver reasons with every rule.
  SolveReport Solve(const SolveOptions& options = {}) const;

  // Reasoning only (no search): the partly decided colouring, csWhite where it stopped.
  // Trial stops once it has decided more than maxTrialDeductions cells. Returns false when the
  // clues contradict each other.
  bool Reason(bool allowTrial, Colouring& colours, int* trialDeductions = nullptr,
              int maxTrialDeductions = kUnlimited, Contradiction* contradiction = nullptr) const;

  // Reasoning from the given cells (csWhite where open): true when no rule is broken, with the
  // decided colouring in colours.
  bool ReasonFrom(const Colouring& start, Colouring& colours, Contradiction* contradiction = nullptr) const;

  // The same as ReasonFrom for a start that is a solution's colours with the open cells taken
  // back: only the rules around the open cells are looked at again, so reasoning after a small
  // change costs little more than the change. Precondition: start's decided cells break no rule.
  // With maxTrialDeductions above 0, trial follows where reasoning stops, until it has decided
  // more than that many cells; their number goes to trialDeductions (if given).
  bool ReasonAround(const Colouring& start, const std::vector<int>& open, Colouring& colours,
                    int maxTrialDeductions = 0, int* trialDeductions = nullptr) const;

  // The next step a person would take from known (cells assumed right): the first rule, in the
  // order side by side, three rooms, room count, cut off, that decides cells at once; failing
  // those, a single cell whose other colour leads to a contradiction.
  Deduction NextDeduction(const Colouring& known) const;

  // A test polled during long work; when it returns true the call throws SolveStopped.
  void SetStopTest(std::function<bool()> stop) { stop_ = std::move(stop); }

  static constexpr int kUnlimited = 1 << 30;

 private:
  struct State;

  bool Assign(State& s, int v, CellColour colour) const;
  bool Propagate(State& s) const;
  bool ProcessPending(State& s) const;

  // The rules' reasoning steps, each described in its rule's file (GreensApartRule.h,
  // YellowRunRule.h, RoomCountRule.h, ConnectivityRule.h); the room's and connectivity's are
  // defined there, the two that run for every cell decided here, where they are inlined.
  bool KeepGreensApart(State& s, int v) const;
  bool CheckLine(State& s, const RoomLine& line) const;
  bool EnumerateRoom(State& s, int room) const;
  bool CountRoom(State& s, const std::vector<int>& open, int need) const;
  bool PropagateConnectivity(State& s) const;
  bool TryCells(State& s, int& deductions, int maxDeductions) const;
  State InitialState() const;
  State StateFrom(const Colouring& known) const;
  void CheckStop() const;
  Deduction CollectNew(const State& before, const State& after, Rule rule) const;

  const Puzzle& puzzle_;
  Rules rules_;
  std::function<bool()> stop_;
  // Tables the reasoning steps keep between calls: they run thousands of times on a large board.
  struct Scratch {
    std::vector<int> Disc, Low, Below, Edge;
    Colouring Colour;
    std::vector<char> MustBeYellow, TouchesOutside;
    std::vector<WalkFrame> Stack;
    std::vector<uint32_t> MustBreak, BitOfPlace;  // EnumerateRoom's lines to break, open cells' bits
  };
  mutable Scratch scratch_;  // a Solver is used by one thread at a time
  mutable unsigned stopPolls_ = 0;
};

}  // namespace kabefuda::solve
