// The next clue: candidates from two solutions, ranked, each judged by the live check's analysis
// of the problem with that number set.
#include "solve/NextClue.h"

#include <algorithm>

#include "solve/AdviceBudget.h"
#include "solve/AdviceThreads.h"
#include "solve/Puzzle.h"
#include "solve/SettledCells.h"

namespace kabefuda::solve {

namespace {

struct Candidate {
  ClueOnBoard Clue;
  bool KeepsASolution = false;  // one of the two solutions gives the room this count
  bool RulesOutOne = false;     // the two solutions disagree on the room's count
  int OpenInRoom = 0;
};

int GreensIn(const Puzzle& puzzle, const RoomRect& room, const std::vector<CellColour>& colours) {
  int greens = 0;
  for (int r = room.Top; r < room.Top + room.Height; ++r)
    for (int c = room.Left; c < room.Left + room.Width; ++c) greens += colours[puzzle.Index(r, c)] == csGreen ? 1 : 0;
  return greens;
}

int OpenIn(const Puzzle& puzzle, const RoomRect& room, const std::vector<CellColour>& settled) {
  int open = 0;
  for (int r = room.Top; r < room.Top + room.Height; ++r)
    for (int c = room.Left; c < room.Left + room.Width; ++c) open += settled[puzzle.Index(r, c)] == csWhite ? 1 : 0;
  return open;
}

// Rooms without a number that hold an open cell, with every number the room can hold, in the
// order they are tried: first the counts the two solutions give (each keeps a solution), rooms
// the two disagree on before the others, more open cells before fewer; then the room's other
// numbers, which may leave no solution, in the same order.
std::vector<Candidate> CandidatesOf(const Puzzle& puzzle, const Settlement& settled, const Verdict& verdict,
                                    int largestNumber) {
  std::vector<Candidate> candidates;
  for (const RoomRect& room : puzzle.Rooms) {
    if (room.Clue != kNoClue) continue;
    const int open = OpenIn(puzzle, room, settled.Settled);
    if (open == 0) continue;  // every solution gives the room the same count: a number adds nothing
    const int first = GreensIn(puzzle, room, verdict.Solution), second = GreensIn(puzzle, room, verdict.OtherSolution);
    // No two greens side by side: a room holds at most half its cells, rounded up.
    const int most = std::min((room.Size() + 1) / 2, largestNumber);
    for (int number = 0; number <= most; ++number)
      candidates.push_back({{TopLeftOf(room), number}, number == first || number == second, first != second, open});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.KeepsASolution != b.KeepsASolution) return a.KeepsASolution;
    if (a.RulesOutOne != b.RulesOutOne) return a.RulesOutOne;
    return a.OpenInRoom > b.OpenInRoom;
  });
  return candidates;
}

const char* WhyNoProposal(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Unique: return "the problem has one solution already";
    case VerdictKind::None: return "the problem has no solution";
    case VerdictKind::BadBoard:
    case VerdictKind::Stopped:
    case VerdictKind::Several: break;
  }
  return "";
}

}  // namespace

NextClue ProposeNextClue(const Board& board, const Limits& limits, int largestNumber, const Settlement* settled) {
  const AdviceBudget budget(limits);
  NextClue out;
  if (budget.ShouldStop()) {
    out.Reason = budget.Why();
    return out;
  }
  const Settlement before = settled ? *settled : FindSettledCells(board, budget.ForOneAnalysis());
  out.Kind = before.Complete ? before.Kind : VerdictKind::Stopped;
  if (out.Kind != VerdictKind::Several) {
    out.Reason = before.Complete && out.Kind != VerdictKind::BadBoard ? WhyNoProposal(out.Kind) : before.Reason;
    return out;
  }
  out.OpenBefore = before.OpenCells;
  const Verdict verdict = Judge(board, budget.ForOneAnalysis());
  Puzzle puzzle;
  std::string why;
  if (verdict.Kind != VerdictKind::Several || !ReadRoomsOf(board, puzzle, why)) {
    out.Kind = VerdictKind::Stopped;
    out.Reason = verdict.Kind == VerdictKind::Stopped ? verdict.Reason : "two solutions could not be found again";
    return out;
  }
  out.Differences = verdict.Differences;
  std::vector<Candidate> candidates = CandidatesOf(puzzle, before, verdict, largestNumber);
  out.Candidates = static_cast<int>(candidates.size());
  if (candidates.size() > static_cast<size_t>(kCandidatesTried)) candidates.resize(kCandidatesTried);
  // What each candidate settles: -1 until asked, and for a number that leaves no solution.
  std::vector<int> settles(candidates.size(), -1);
  std::vector<char> asked(candidates.size(), 0), unique(candidates.size(), 0);
  AskInParallel(
      board, candidates.size(), budget,
      [&](size_t k, Board& copy) {
        SetClue(copy, candidates[k].Clue.Room, candidates[k].Clue.Number);
        const Settlement after = FindSettledCells(copy, budget.ForOneAnalysis());
        ClearClue(copy, candidates[k].Clue.Room);
        if (!after.Complete) return AskOutcome::Stopped;
        asked[k] = 1;
        if (after.Kind != VerdictKind::Several && after.Kind != VerdictKind::Unique) return AskOutcome::Next;
        settles[k] = out.OpenBefore - after.OpenCells;
        unique[k] = after.Kind == VerdictKind::Unique;
        // One solution left settles every open cell: no candidate after it can do better.
        return unique[k] ? AskOutcome::LastNeeded : AskOutcome::Next;
      },
      out.Reason);
  // The first of the best, up to the first that leaves one solution (those after it may or may
  // not have been asked, so they are not looked at).
  for (size_t k = 0; k < candidates.size(); ++k) {
    out.CandidatesTried += asked[k];
    if (settles[k] > out.NewlySettled) {
      out.Found = true;
      out.Clue = candidates[k].Clue;
      out.NewlySettled = settles[k];
      out.LeavesOneSolution = unique[k];
    }
    if (unique[k]) break;
  }
  if (!out.Found && out.Reason.empty()) out.Reason = "no number for a room without one settles another cell";
  return out;
}

}  // namespace kabefuda::solve
