// Stage 5 of the maker, for a hard problem only: clues are taken away further where trial decides
// the cells reasoning then leaves open near them, until trial decides the number of cells asked,
// so that trial is a habit of solving the problem and not one lucky spot.
#include "solve/ComposeStages.h"
#include "solve/JudgeAhead.h"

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
  // A removal's verdict: the trial steps it costs, or -1 when trial near its room does not decide
  // every cell within kTrialStepsPerClue of them. Judged several ahead at once (JudgeAhead.h).
  auto judge = [&](Puzzle& copy, const Solver& near, int k) {
    const int clue = copy.Rooms[k].Clue;
    copy.Rooms[k].Clue = kNoClue;
    Colouring known;
    int added = 0;
    const bool decided = near.ReasonAround(solution, CellsNearRoom(copy, k), known, kTrialStepsPerClue, &added) &&
                         IsDecided(known) && added <= kTrialStepsPerClue;
    copy.Rooms[k].Clue = clue;
    return decided ? added : -1;
  };
  for (;;) {
    RemovedClues removed, restored;
    auto commit = [&](size_t, int k, int added) {
      if (steps >= options.TrialSteps) return Committed::Finished;
      PollStop(options);
      if (added < 0) return Committed::Unchanged;
      steps += added;
      removed.push_back({k, p.Rooms[k].Clue});
      p.Rooms[k].Clue = kNoClue;
      return Committed::RoomChanged;
    };
    next = JudgeInOrder(p, Rules::All, order, next, judge, commit);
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
