// Stage 5 of the maker, for a hard problem only: clues are taken away further where trial decides
// the cells reasoning then leaves open near them, until trial decides the number of cells asked,
// so that trial is a habit of solving the problem and not one lucky spot.
#include "solve/ComposeStages.h"

namespace kabefuda::solve::composing {

namespace {

// Trial steps one clue taken away in stage 5 may cost: each place where trial is needed stays
// one a player can find.
constexpr int kTrialStepsPerClue = 8;

}  // namespace

// Stage 5: takes clues away further, each only if trial decides, near its room, the cells that
// reasoning then leaves open, until trial decides at least options.TrialSteps cells. Like the
// removals of stage 4, those near each other may together leave cells open, so the result is
// confirmed over the whole board and the clues near cells left open are given back. Returns
// whether trial decides enough cells of the finished problem (false when the clues run out).
// Precondition: reasoning with every rule decides every cell of p.
bool RemoveCluesForTrial(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  std::vector<int> order;
  for (int k = 0; k < static_cast<int>(p.Rooms.size()); ++k)
    if (p.Rooms[k].Clue != kNoClue) order.push_back(k);
  random.Shuffle(order);
  Solver solver(p);  // reads the clues afresh on every run
  LetStop(solver, options);
  int steps = 0;     // trial steps of the problem, estimated since the last confirmation
  size_t next = 0;
  for (;;) {
    RemovedClues removed, restored;
    for (; next < order.size() && steps < options.TrialSteps; ++next) {
      PollStop(options);
      const int k = order[next], clue = p.Rooms[k].Clue;
      p.Rooms[k].Clue = kNoClue;
      Colouring known;
      int added = 0;
      if (solver.ReasonAround(solution, CellsNearRoom(p, k), known, kTrialStepsPerClue, &added) && IsDecided(known) &&
          added <= kTrialStepsPerClue) {
        steps += added;
        removed.push_back({k, clue});
      } else {
        p.Rooms[k].Clue = clue;
      }
    }
    Colouring known;
    for (;;) {
      solver.Reason(true, known, &steps);
      if (IsDecided(known) || removed.empty()) break;
      PollStop(options);
      GiveBackCluesNearOpenCells(p, known, removed, restored);
    }
    if (!IsDecided(known)) return false;
    if (steps >= options.TrialSteps || next == order.size()) return steps >= options.TrialSteps;
  }
}

}  // namespace kabefuda::solve::composing
