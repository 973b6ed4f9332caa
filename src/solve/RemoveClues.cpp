// Stage 4 of the maker: clues are taken away in random order while reasoning still decides every
// cell. Each removal is judged near its room; every few dozen, reasoning over the whole board
// confirms them together and the clues near cells left open are given back.
#include "solve/ComposeStages.h"
#include "solve/JudgeAhead.h"

namespace kabefuda::solve::composing {

// Gives back the clues of pending whose rooms lie near the cells known leaves open, or all of
// them when none does, and moves them from pending to restored.
void GiveBackCluesNearOpenCells(Puzzle& p, const Colouring& known, RemovedClues& pending, RemovedClues& restored) {
  const std::vector<char> near = NearOpenCells(p, known);
  RemovedClues kept, givenBack;
  for (const auto& entry : pending)
    (near[p.Index(p.Rooms[entry.first].Top, p.Rooms[entry.first].Left)] ? givenBack : kept).push_back(entry);
  if (givenBack.empty()) std::swap(givenBack, kept);
  for (const auto& [room, clue] : givenBack) p.Rooms[room].Clue = clue;
  restored.insert(restored.end(), givenBack.begin(), givenBack.end());
  pending = std::move(kept);
}

namespace {

// Gives back the clues taken away near the cells reasoning leaves open (all of them when none is
// near), until reasoning decides every cell again, as it did with every clue. Then each clue
// given back is taken away once more if reasoning over the whole board allows it, so that the
// estimate's few mistakes cost few clues.
// Returns the number of clues given back.
// Precondition: solver was built for p's rooms (it reads the clues afresh on every run).
int RestoreCluesUntilDecided(Puzzle& p, const Solver& solver, const RemovedClues& removed,
                             const ComposeOptions& options) {
  const int trialBudget = options.TrialBudget;
  RemovedClues pending = removed, restored;
  Colouring known;
  while (!pending.empty() && DecidedCells(solver, trialBudget, known) != p.CellCount()) {
    PollStop(options);
    GiveBackCluesNearOpenCells(p, known, pending, restored);
  }
  int givenBack = 0;
  for (const auto& [room, clue] : restored) {
    PollStop(options);
    p.Rooms[room].Clue = kNoClue;
    if (!SolvesByReasoning(solver, trialBudget)) {
      p.Rooms[room].Clue = clue;
      ++givenBack;
    }
  }
  return givenBack;
}

}  // namespace

// Takes clues away in random order, each only if reasoning still finds the whole solution. Each
// removal is judged near its room (several ahead at once, JudgeAhead.h), and the clues whose
// removal together left cells open are then given back.
void RemoveClues(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  std::vector<int> order(p.Rooms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  random.Shuffle(order);
  const int keepAtLeast = static_cast<int>(p.Rooms.size()) * options.KeepCluePercent / 100;
  int clues = static_cast<int>(p.Rooms.size());
  // Only clues change here, and the solver reads them afresh on every run, so one solver built
  // for the rooms serves every try. It needs no stop test of its own: the loops here poll
  // between its runs, which are short (a few milliseconds on the largest board).
  const Solver solver(p, options.Reasoning);
  // Removals judged apart can still leave cells open together; confirming every few dozen keeps
  // the clues to give back few and near each other.
  constexpr size_t kConfirmEvery = 40;
  RemovedClues removed;
  auto judge = [&](Puzzle& copy, const Solver& near, int k) {
    const int clue = copy.Rooms[k].Clue;
    copy.Rooms[k].Clue = kNoClue;
    const bool decided = DecidedNearRoom(near, copy, solution, k);
    copy.Rooms[k].Clue = clue;
    return decided ? 1 : 0;
  };
  auto commit = [&](size_t, int k, int decidedNear) {
    PollStop(options);
    if (clues <= keepAtLeast) return Committed::Finished;
    const int clue = p.Rooms[k].Clue;
    p.Rooms[k].Clue = kNoClue;
    if (decidedNear || (options.TrialBudget > 0 && SolvesByReasoning(solver, options.TrialBudget))) {
      --clues;
      removed.push_back({k, clue});
    } else {
      p.Rooms[k].Clue = clue;
    }
    if (removed.size() == kConfirmEvery) {
      clues += RestoreCluesUntilDecided(p, solver, removed, options);
      removed.clear();
      return Committed::AllChanged;
    }
    return p.Rooms[k].Clue == clue ? Committed::Unchanged : Committed::RoomChanged;
  };
  JudgeInOrder(p, options.Reasoning, order, 0, judge, commit);
  RestoreCluesUntilDecided(p, solver, removed, options);
}

}  // namespace kabefuda::solve::composing
