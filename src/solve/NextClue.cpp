// The next clue: candidates from two solutions, ranked, each judged by the live check's analysis
// of the problem with that number set.
#include "solve/NextClue.h"

#include <algorithm>
#include <chrono>

#include "solve/Puzzle.h"
#include "solve/SettledCells.h"

namespace kabefuda::solve {

namespace {

struct Candidate {
  ClueOnBoard Clue;
  bool RulesOutOne = false;  // S and T disagree on the room's count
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

// Rooms without a number that hold an open cell, with the counts the two solutions give them,
// in the order they are tried.
std::vector<Candidate> CandidatesOf(const Puzzle& puzzle, const Settlement& settled, const Verdict& verdict) {
  std::vector<Candidate> candidates;
  for (const RoomRect& room : puzzle.Rooms) {
    if (room.Clue != kNoClue) continue;
    const int open = OpenIn(puzzle, room, settled.Settled);
    if (open == 0) continue;  // every solution gives the room the same count: a number adds nothing
    const int first = GreensIn(puzzle, room, verdict.Solution), second = GreensIn(puzzle, room, verdict.OtherSolution);
    std::vector<int> numbers{first};
    if (second != first) numbers.push_back(second);
    for (int number : numbers)
      if (number <= kMaxClue) candidates.push_back({{TopLeftOf(room), number}, first != second, open});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.RulesOutOne != b.RulesOutOne) return a.RulesOutOne;
    return a.OpenInRoom > b.OpenInRoom;
  });
  return candidates;
}

// The limits of one candidate's analysis: the proposal's cancel and what is left of its time;
// grading is of no use here, so it stops at once.
Limits CandidateLimits(const Limits& limits, std::chrono::steady_clock::time_point start) {
  Limits each;
  each.Cancel = limits.Cancel;
  each.GradingSeconds = 1e-9;
  if (limits.TimeLimitSeconds > 0) {
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    each.TimeLimitSeconds = std::max(1e-9, limits.TimeLimitSeconds - spent);
  }
  return each;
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

NextClue ProposeNextClue(const Board& board, const Limits& limits) {
  const auto start = std::chrono::steady_clock::now();
  NextClue out;
  const Settlement before = FindSettledCells(board, CandidateLimits(limits, start));
  out.Kind = before.Complete ? before.Kind : VerdictKind::Stopped;
  if (out.Kind != VerdictKind::Several) {
    out.Reason = before.Complete && out.Kind != VerdictKind::BadBoard ? WhyNoProposal(out.Kind) : before.Reason;
    return out;
  }
  out.OpenBefore = before.OpenCells;
  const Verdict verdict = Judge(board, CandidateLimits(limits, start));
  Puzzle puzzle;
  std::string why;
  if (verdict.Kind != VerdictKind::Several || !ReadRoomsOf(board, puzzle, why)) {
    out.Kind = VerdictKind::Stopped;
    out.Reason = verdict.Kind == VerdictKind::Stopped ? verdict.Reason : "two solutions could not be found again";
    return out;
  }
  out.Differences = verdict.Differences;
  const std::unique_ptr<Board> work = CopyOfBoard(board);
  for (const Candidate& candidate : CandidatesOf(puzzle, before, verdict)) {
    if (out.CandidatesTried >= kCandidatesTried) break;
    SetClue(*work, candidate.Clue.Room, candidate.Clue.Number);
    const Settlement after = FindSettledCells(*work, CandidateLimits(limits, start));
    ClearClue(*work, candidate.Clue.Room);
    if (!after.Complete) {
      out.Reason = after.Reason;
      break;
    }
    ++out.CandidatesTried;
    if (after.Kind != VerdictKind::Several && after.Kind != VerdictKind::Unique) continue;
    const int settles = out.OpenBefore - after.OpenCells;
    if (settles > out.NewlySettled) {
      out.Found = true;
      out.Clue = candidate.Clue;
      out.NewlySettled = settles;
      out.LeavesOneSolution = after.Kind == VerdictKind::Unique;
      if (out.LeavesOneSolution) break;
    }
  }
  if (!out.Found && out.Reason.empty()) out.Reason = "no number for a room without one settles another cell";
  return out;
}

}  // namespace kabefuda::solve
