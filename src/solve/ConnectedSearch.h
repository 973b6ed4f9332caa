// The complete search: the rules as clauses (RuleClauses.h) in the project's own CDCL solver
// (Cdcl.h), with yellow connectivity (ConnectivityRule.h) and the clues (RoomCountRule.h) as
// theories that take part in every step of the search. Together with reasoning (which fixes
// cells first and so shrinks the problem) this decides every problem: unique, several
// solutions, or none.
//
// Connectivity as a theory is what decides the hard kinds of board: a search that learns it only
// from whole models (cuts after the fact) meets the same closed chains of greens over and over,
// while here a chain is backed out of as it closes, and a cell that would close one is yellow
// before it is tried. Two more steps, each for a kind of board that needs it (see Find): the
// clues wait until the walls alone have had a chance to show there is no solution, and the edge
// chains (WriteEdgeChainClauses) are stated once most conflicts are chains from edge to edge.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solve/Puzzle.h"
#include "solve/RuleClauses.h"

namespace kabefuda::solve {

// What the search answers when asked for a (further) solution.
enum class SearchOutcome { Found, NoneLeft, Stopped };

class Cdcl;
class ConnectivityTheory;
class RoomCountTheory;

class ConnectedSearch {
 public:
  // known: cells fixed beforehand (csWhite where open); stop is polled every few hundred steps.
  ConnectedSearch(const Puzzle& puzzle, const Colouring& known, std::function<bool()> stop);
  ~ConnectedSearch();

  // A colouring obeying every rule.
  SearchOutcome Find(Colouring& solution);

  // From now on every colouring found differs from solution in some cell.
  void Exclude(const Colouring& solution);

  // From now on every colouring found differs from solution in one of cells at least. Asked
  // again with fewer cells, the new demand is the stronger one and the older ones hold with it,
  // so the solver keeps everything it learnt.
  void RequireDifference(const Colouring& solution, const std::vector<int>& cells);

  // The next search tries each of cells first with the colour it does not have in solution, so
  // that a solution it finds tends to differ from solution in many of them.
  void PreferOtherColours(const Colouring& solution, const std::vector<int>& cells);

  // Rules out every chain of greens between two cells of the board's edge at once. Find does
  // this by itself when its conflicts call for it; stating it earlier never changes an answer.
  void StateEdgeChains();

 private:
  ClauseWriter Writer();
  bool MeetsClues(const Colouring& colouring) const;
  void StateCounts();

  static constexpr int64_t kFirstSliceConflicts = 300;
  static constexpr int64_t kSliceConflicts = 2000;
  static constexpr int64_t kConflictsWithoutClues = 20000;
  static constexpr int64_t kEdgeCyclesBeforeChains = 60;
  static constexpr int64_t kEdgeCyclePercent = 70;

  const Puzzle& puzzle_;
  std::unique_ptr<Cdcl> sat_;
  std::unique_ptr<RoomCountTheory> counts_;
  std::unique_ptr<ConnectivityTheory> connectivity_;
  std::function<bool()> stop_;
  bool chainsStated_ = false;
  bool countsStated_ = false;
};

// The complete search's answer to "none, one or several" from known (cells fixed beforehand,
// csWhite where open): 0, 1 or 2 ("two or more"), with the first solution in first and a second
// one in second. The second is the first one's mirror image when the board maps onto itself and
// the image differs (MirrorImage.h), else what the search finds with the first excluded. A known
// that decides every cell is the only candidate and is returned as it is, unsearched: the caller
// holds it to the rules. foundFirst (if given) is told when the first solution is in hand.
// Throws SolveStopped when stop (if given) says so.
int FindUpToTwoSolutions(const Puzzle& puzzle, const Colouring& known, const std::function<bool()>& stop,
                         Colouring& first, Colouring& second, const std::function<void()>& foundFirst = {});

}  // namespace kabefuda::solve
