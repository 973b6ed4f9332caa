// The settled cells: reasoning first, then one incremental search asked again and again for a
// solution that differs from the first one where cells are still thought settled.
#include "solve/SettledCells.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "solve/CellIndices.h"
#include "solve/ConnectedSearch.h"
#include "solve/Grading.h"
#include "solve/MirrorImage.h"
#include "solve/RoomReading.h"
#include "solve/Solver.h"
#include "solve/StopTest.h"
#include "solve/UsableCores.h"

namespace kabefuda::solve {

namespace {

// The candidates where other differs from first are open: they leave the list.
void DropDifferences(const Colouring& first, const Colouring& other, std::vector<int>& candidates) {
  std::erase_if(candidates, [&](int v) { return first[v] != other[v]; });
}

// Asks the search again and again for a solution that differs from first in one of candidates,
// each one found taking out the candidates where it differs, until none is left to find: the
// candidates left are then settled. False when stopped or when a solution failed its check
// (candidates then hold what was not yet shown open).
bool NarrowCandidates(const Puzzle& puzzle, ConnectedSearch& search, const Colouring& first,
                      std::vector<int>& candidates, Settlement& out) {
  Colouring other;
  std::string why;
  while (!candidates.empty()) {
    search.RequireDifference(first, candidates);
    search.PreferOtherColours(first, candidates);
    ++out.Searches;
    const SearchOutcome next = search.Find(other);
    if (next == SearchOutcome::NoneLeft) return true;
    if (next == SearchOutcome::Stopped) return false;
    if (!IsSolution(puzzle, other, why)) {
      out.Reason = "internal check of the solution failed";
      return false;
    }
    DropDifferences(first, other, candidates);
  }
  return true;
}

// Narrowing on a large board: each question is one descent through thousands of open cells, a
// few milliseconds each and dozens of them. So helpers ask beside the first search, each about a
// block of the candidates of its own (in reading order, where one solution tends to open many),
// with a search made from known on a thread of its own: every solution found opens its differences
// for all, and a helper's search that finds none settles what is left of its block, which the
// others then need not ask about. The first search goes on asking about every candidate left, as
// it does alone, so that helpers held back by a busy machine cost it little; when it finds no
// solution the candidates left are settled and the helpers stop. The cells settled are those one
// search settles: a cell is settled exactly when no solution differs from first there.
constexpr size_t kCandidatesForThreads = 4096;  // fewer: the searches are shorter than a start-up
constexpr unsigned kMaxNarrowingThreads = 8;

// abandon: set when a search stops or fails its check, so that the others stop too; the first
// search's stop test reads it.
bool NarrowCandidatesTogether(const Puzzle& puzzle, const Colouring& known, const StopTest& stop,
                              ConnectedSearch& firstSearch, std::atomic<bool>& abandon, const Colouring& first,
                              std::vector<int>& candidates, Settlement& out, unsigned threads) {
  enum : char { kOpen, kCandidate, kSettled };
  std::mutex lock;
  std::vector<char> state(puzzle.CellCount(), kOpen);
  for (int v : candidates) state[v] = kCandidate;
  std::atomic<bool> finished{false};
  bool stopped = false, failed = false;
  int searches = 0;
  // Asks search about the candidates of cells until none is left or no solution differs there;
  // true when none does (the cells asked about last are settled).
  auto narrow = [&](ConnectedSearch& search, const std::vector<int>& cells) {
    Colouring other;
    std::string why;
    for (std::vector<int> left = cells;;) {
      {
        const std::lock_guard<std::mutex> hold(lock);
        std::erase_if(left, [&](int v) { return state[v] != kCandidate; });
        if (left.empty()) return false;
        ++searches;
      }
      search.RequireDifference(first, left);
      search.PreferOtherColours(first, left);
      const SearchOutcome next = search.Find(other);
      const bool solution = next == SearchOutcome::Found && IsSolution(puzzle, other, why);
      const std::lock_guard<std::mutex> hold(lock);
      if (next == SearchOutcome::NoneLeft) {
        for (int v : left) state[v] = kSettled;
        return true;
      }
      if (next == SearchOutcome::Stopped && finished) return false;  // the first search is done
      if (next == SearchOutcome::Stopped || !solution) {
        (next == SearchOutcome::Stopped ? stopped : failed) = true;
        abandon = true;
        return false;
      }
      for (int v = 0; v < puzzle.CellCount(); ++v)
        if (first[v] != other[v]) state[v] = kOpen;
    }
  };
  const unsigned helpers = threads - 1;
  std::vector<std::vector<int>> blocks(helpers);
  for (size_t i = 0; i < candidates.size(); ++i) blocks[i * helpers / candidates.size()].push_back(candidates[i]);
  auto shouldStop = [&] { return finished || abandon || stop.ShouldStop(); };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < helpers; ++t)
    pool.emplace_back([&, t] {
      ConnectedSearch search(puzzle, known, shouldStop);
      narrow(search, blocks[t]);
    });
  narrow(firstSearch, candidates);
  finished = true;
  for (std::thread& helper : pool) helper.join();
  out.Searches += searches;
  std::erase_if(candidates, [&](int v) { return state[v] == kOpen; });
  if (failed) out.Reason = "internal check of the solution failed";
  return !stopped && !failed;
}

// The search's part, once reasoning has settled known without a contradiction.
void SettleBySearch(const Puzzle& puzzle, const Colouring& known, const StopTest& stop, Settlement& out) {
  // Stopped also when the searches narrowing beside this one give up (NarrowCandidatesTogether).
  std::atomic<bool> abandon{false};
  ConnectedSearch search(puzzle, known, [&] { return abandon || stop.ShouldStop(); });
  Colouring first;
  ++out.Searches;
  const SearchOutcome outcome = search.Find(first);
  if (outcome == SearchOutcome::Stopped) return;
  if (outcome == SearchOutcome::NoneLeft) {
    out.Kind = VerdictKind::None;
    out.Settled.clear();
    out.Complete = true;
    return;
  }
  std::string why;
  if (!IsSolution(puzzle, first, why)) {
    out.Reason = "internal check of the solution failed";
    return;
  }
  std::vector<int> candidates;
  for (int v = 0; v < puzzle.CellCount(); ++v)
    if (known[v] == csWhite) candidates.push_back(v);
  const size_t open = candidates.size();
  Colouring image;
  if (DifferentMirrorImage(puzzle, first, image)) DropDifferences(first, image, candidates);
  const unsigned threads = std::clamp(UsableCores(), 1u, kMaxNarrowingThreads);
  const bool narrowed = candidates.size() >= kCandidatesForThreads && threads > 1
                            ? NarrowCandidatesTogether(puzzle, known, stop, search, abandon, first, candidates, out, threads)
                            : NarrowCandidates(puzzle, search, first, candidates, out);
  if (!narrowed) {
    // What is proven: reasoning's cells, and that there are several when two were seen.
    if (candidates.size() < open) out.Kind = VerdictKind::Several;
    return;
  }
  for (int v : candidates) out.Settled[v] = first[v];
  out.OpenCells = static_cast<int>(open - candidates.size());
  out.Kind = out.OpenCells == 0 ? VerdictKind::Unique : VerdictKind::Several;
  out.Complete = true;
}

}  // namespace

Settlement FindSettledCells(const Board& board, const Limits& limits) {
  const StopTest stop(limits);
  Settlement out;
  Puzzle puzzle;
  std::vector<int> faults;
  std::string why;
  if (!ReadRooms(board, puzzle, faults, why)) {
    out.Kind = VerdictKind::BadBoard;
    out.Reason = why;
    out.Complete = true;
    if (board.Rows >= 1 && board.Cols >= 1) out.FaultCells = PositionsOf(puzzle, faults);
    return out;
  }
  // A stop before reasoning ends still leaves a full board of cells, all of them open.
  out.Settled.assign(puzzle.CellCount(), csWhite);
  try {
    Solver solver(puzzle);
    solver.SetStopTest(stop.AsFunction());
    Colouring known;
    Contradiction contradiction;
    if (!solver.Reason(false, known, nullptr, Solver::kUnlimited, &contradiction)) {
      out.Kind = VerdictKind::None;
      out.Complete = true;
      out.Settled.clear();
      out.Conflict = PositionsOf(puzzle, contradiction.Cells);
      return out;
    }
    out.Settled = known;
    SettleBySearch(puzzle, known, stop, out);
  } catch (const SolveStopped&) {
    // Settled keeps what reasoning proved before the stop, if it got that far.
  }
  if (!out.Complete && out.Reason.empty()) out.Reason = stop.Why();
  if (out.Kind == VerdictKind::Unique) {
    const Grading grading = GradeWithinBudget(puzzle, limits, stop.AsFunction(), &out.Reason);
    out.Grade = grading.Grade;
    out.TrialSteps = grading.TrialSteps;
  }
  return out;
}

}  // namespace kabefuda::solve
