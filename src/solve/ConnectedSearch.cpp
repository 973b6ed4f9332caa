// The search's set-up and its course: clauses and theories into the CDCL solver, the clues
// held back at first, the edge chains stated when called for.
#include "solve/ConnectedSearch.h"

#include <algorithm>

#include "solve/Cdcl.h"
#include "solve/ConnectivityRule.h"
#include "solve/MirrorImage.h"
#include "solve/RoomCountRule.h"
#include "solve/StopTest.h"

namespace kabefuda::solve {

ConnectedSearch::ConnectedSearch(const Puzzle& puzzle, const Colouring& known, std::function<bool()> stop)
    : puzzle_(puzzle), sat_(std::make_unique<Cdcl>()), counts_(std::make_unique<RoomCountTheory>(puzzle)),
      connectivity_(std::make_unique<ConnectivityTheory>(puzzle)), stop_(std::move(stop)) {
  for (int v = 0; v < puzzle.CellCount(); ++v) sat_->NewVar();  // yellow first
  WriteRuleClauses(puzzle, known, Writer());
  for (const RoomRect& room : puzzle.Rooms)
    if (room.Clue > room.Size()) sat_->AddClause({});  // the count's theory takes none such
  sat_->AddTheory(connectivity_.get());
  sat_->SetStopTest(stop_);
}

ConnectedSearch::~ConnectedSearch() = default;

// Only cells are branched on: the edge chains' variables follow from them, and a restart on a
// large board would otherwise decide tens of thousands of them again.
ClauseWriter ConnectedSearch::Writer() {
  return {[this] { return sat_->NewVar(false, false) + 1; },
          [this](const std::vector<int>& literals) {
            std::vector<Lit> clause;
            clause.reserve(literals.size());
            for (int lit : literals) clause.push_back(lit > 0 ? PositiveLit(lit - 1) : NegativeLit(-lit - 1));
            sat_->AddClause(std::move(clause));
          }};
}

void ConnectedSearch::StateEdgeChains() {
  if (chainsStated_) return;
  chainsStated_ = true;
  WriteEdgeChainClauses(puzzle_, Writer(), stop_);
}

bool ConnectedSearch::MeetsClues(const Colouring& colouring) const {
  int room = 0;
  return !FindRoomOffItsClue(puzzle_, colouring, room);
}

// The clues are left out at first: a board without a solution often has none for its walls
// alone, and that proof is found far sooner without them (on whole-column boards thousands of
// conflicts against hundreds of thousands). A model that happens to meet the clues is a
// solution as it is; otherwise the clues join in and the search goes on with what it learnt.
//
// The search runs in slices of conflicts so that it can change course between them: when most
// of the cycles it meets run through the board's edge, the edge chains are stated. Whole-row
// boards are then decided in a tenth of a second, and not at all without them; on boards that
// meet few such cycles they cost up to ten times the search. The first slice is short, as the
// whole-row boards show their kind within a few hundred conflicts.
SearchOutcome ConnectedSearch::Find(Colouring& solution) {
  for (int64_t spent = 0, slice = kFirstSliceConflicts;; spent += slice, slice = kSliceConflicts) {
    if (!countsStated_ && spent >= kConflictsWithoutClues) StateCounts();
    const int64_t edgeCycles = connectivity_->EdgeCycles();
    if (!chainsStated_ && edgeCycles >= kEdgeCyclesBeforeChains &&
        100 * edgeCycles >= kEdgeCyclePercent * connectivity_->Cycles())
      StateEdgeChains();
    const Cdcl::Result result = sat_->Solve(slice);
    if (result == Cdcl::Result::Unsatisfiable) return SearchOutcome::NoneLeft;
    if (result == Cdcl::Result::Stopped) return SearchOutcome::Stopped;
    if (result != Cdcl::Result::Satisfiable) continue;
    solution.assign(puzzle_.CellCount(), csYellow);
    for (int v = 0; v < puzzle_.CellCount(); ++v)
      if (sat_->ModelValue(v)) solution[v] = csGreen;
    const bool found = countsStated_ || MeetsClues(solution);
    StateCounts();
    if (found) return SearchOutcome::Found;
  }
}

void ConnectedSearch::StateCounts() {
  if (countsStated_) return;
  countsStated_ = true;
  sat_->AddTheory(counts_.get());
}

void ConnectedSearch::Exclude(const Colouring& solution) {
  std::vector<int> every(puzzle_.CellCount());
  for (int v = 0; v < puzzle_.CellCount(); ++v) every[v] = v;
  RequireDifference(solution, every);
}

void ConnectedSearch::RequireDifference(const Colouring& solution, const std::vector<int>& cells) {
  std::vector<Lit> clause;
  clause.reserve(cells.size());
  for (int v : cells) clause.push_back(solution[v] == csGreen ? NegativeLit(v) : PositiveLit(v));
  sat_->AddClause(std::move(clause));
}

void ConnectedSearch::PreferOtherColours(const Colouring& solution, const std::vector<int>& cells) {
  for (int v : cells) sat_->SetPhase(v, solution[v] != csGreen);
}

int FindUpToTwoSolutions(const Puzzle& puzzle, const Colouring& known, const std::function<bool()>& stop,
                         Colouring& first, Colouring& second, const std::function<void()>& foundFirst) {
  if (std::find(known.begin(), known.end(), csWhite) == known.end()) {
    first = known;
    return 1;
  }
  ConnectedSearch search(puzzle, known, stop);
  SearchOutcome outcome = search.Find(first);
  if (outcome == SearchOutcome::Stopped) throw SolveStopped{};
  if (outcome == SearchOutcome::NoneLeft) return 0;
  if (foundFirst) foundFirst();
  if (DifferentMirrorImage(puzzle, first, second)) return 2;
  search.Exclude(first);
  outcome = search.Find(second);
  if (outcome == SearchOutcome::Stopped) throw SolveStopped{};
  return outcome == SearchOutcome::Found ? 2 : 1;
}

}  // namespace kabefuda::solve
