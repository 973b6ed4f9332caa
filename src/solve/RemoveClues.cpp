// Stage 4 of the maker: clues are taken away in random order while reasoning still decides every
// cell. Each removal is judged near its room; every few dozen, reasoning over the whole board
// confirms them together and the clues near cells left open are given back.
#include "solve/ComposeStages.h"
#include "solve/JudgeAhead.h"

#include <chrono>
#include <future>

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

// A confirmation made ahead: most confirmations find every cell decided and give nothing back,
// so the removals after one go on as though it had while a thread of its own reasons over the
// whole board; should it leave cells open after all, the removals since are undone and the
// confirmation is made in full before they are judged again.
class ConfirmationAhead {
 public:
  // Starts confirming p as it stands, the removals in removed (taken out of removed, as a
  // confirmation that gives nothing back leaves it); index is the position of the last of them.
  void Start(const Puzzle& p, RemovedClues& removed, int clues, size_t index, const ComposeOptions& options) {
    checkpoint_ = {ClueValues(p), std::move(removed), clues, index};
    removed.clear();
    decided_ = std::async(std::launch::async, [copy = p, rules = options.Reasoning, budget = options.TrialBudget] {
      const Solver solver(copy, rules);
      Colouring known;
      return DecidedCells(solver, budget, known) == copy.CellCount();
    });
  }
  bool Pending() const { return decided_.valid(); }
  bool Ready() const { return decided_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  // Waits for the confirmation. When it left cells open, puts p, removed and clues back as they
  // were when it started, and returns the position of the removal it confirmed, with true.
  bool Failed(Puzzle& p, RemovedClues& removed, int& clues, size_t& index) {
    if (decided_.get()) return false;
    for (size_t k = 0; k < p.Rooms.size(); ++k) p.Rooms[k].Clue = checkpoint_.Clues[k];
    removed = std::move(checkpoint_.Removed);
    clues = checkpoint_.ClueCount;
    index = checkpoint_.Index;
    return true;
  }

 private:
  static std::vector<int> ClueValues(const Puzzle& p) {
    std::vector<int> values;
    values.reserve(p.Rooms.size());
    for (const RoomRect& room : p.Rooms) values.push_back(room.Clue);
    return values;
  }
  struct Checkpoint {
    std::vector<int> Clues;
    RemovedClues Removed;
    int ClueCount = 0;
    size_t Index = 0;
  } checkpoint_;
  std::future<bool> decided_;
};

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
  // Alone, a confirmation ahead would only take turns with the judging.
  const bool confirmAhead = JudgingThreads(p) > 1;
  ConfirmationAhead ahead;
  size_t resumeAt = 0;  // where judging goes on after a confirmation made ahead failed
  // A confirmation made ahead that failed: made again in full here, judging to go on after it.
  auto failedAhead = [&] {
    size_t confirmed = 0;
    if (!ahead.Failed(p, removed, clues, confirmed)) return false;
    clues += RestoreCluesUntilDecided(p, solver, removed, options);
    removed.clear();
    resumeAt = confirmed + 1;
    return true;
  };
  auto judge = [&](Puzzle& copy, const Solver& near, int k) {
    const int clue = copy.Rooms[k].Clue;
    copy.Rooms[k].Clue = kNoClue;
    const bool decided = DecidedNearRoom(near, copy, solution, k);
    copy.Rooms[k].Clue = clue;
    return decided ? 1 : 0;
  };
  auto commit = [&](size_t index, int k, int decidedNear) {
    PollStop(options);
    if (ahead.Pending() && ahead.Ready() && failedAhead()) return Committed::Finished;
    if (clues <= keepAtLeast) return Committed::Finished;
    const int clue = p.Rooms[k].Clue;
    p.Rooms[k].Clue = kNoClue;
    if (decidedNear || (options.TrialBudget > 0 && SolvesByReasoning(solver, options.TrialBudget))) {
      --clues;
      removed.push_back({k, clue});
    } else {
      p.Rooms[k].Clue = clue;
      return Committed::Unchanged;
    }
    if (removed.size() == kConfirmEvery && !confirmAhead) {
      clues += RestoreCluesUntilDecided(p, solver, removed, options);
      removed.clear();
      return Committed::AllChanged;
    }
    if (removed.size() == kConfirmEvery) {
      // One confirmation ahead at a time: the one before is waited for first.
      if (ahead.Pending() && failedAhead()) return Committed::Finished;
      ahead.Start(p, removed, clues, index, options);
    }
    return Committed::RoomChanged;
  };
  // Judging ends at the last room, at the clues to keep, or at a confirmation that failed; the
  // one still under way when it ends is waited for, and judging goes on after any that failed.
  for (size_t from = 0;; from = resumeAt) {
    resumeAt = order.size();
    JudgeInOrder(p, options.Reasoning, order, from, judge, commit);
    if (resumeAt == order.size() && ahead.Pending()) failedAhead();
    if (resumeAt == order.size()) break;
  }
  RestoreCluesUntilDecided(p, solver, removed, options);
}

}  // namespace kabefuda::solve::composing
