// The clues that are not needed: one judgement of the problem, then one per clue without it.
#include "solve/RedundantClues.h"

#include <chrono>
#include <functional>

#include "solve/Puzzle.h"

namespace kabefuda::solve {

namespace {

using Clock = std::chrono::steady_clock;

// The limits of one judgement: the call's cancel and what is left of its time; no grading.
Limits JudgingLimits(const Limits& limits, Clock::time_point start) {
  Limits each;
  each.Cancel = limits.Cancel;
  each.GradingSeconds = 1e-9;
  if (limits.TimeLimitSeconds > 0) {
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    each.TimeLimitSeconds = std::max(1e-9, limits.TimeLimitSeconds - spent);
  }
  return each;
}

const char* WhyNotUnique(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Several: return "the problem has several solutions";
    case VerdictKind::None: return "the problem has no solution";
    case VerdictKind::Unique:
    case VerdictKind::BadBoard:
    case VerdictKind::Stopped: break;
  }
  return "";
}

// Judges the problem, then each clue in reading order without it, handing the removable ones to
// onRemovable until it returns false. The answer says why it ended early, if it did.
RedundantClues VisitRedundantClues(const Board& board, const Limits& limits,
                                   const std::function<bool(const ClueOnBoard&)>& onRemovable) {
  const Clock::time_point start = Clock::now();
  RedundantClues out;
  const Verdict verdict = Judge(board, JudgingLimits(limits, start));
  out.Kind = verdict.Kind;
  if (verdict.Kind != VerdictKind::Unique) {
    out.Reason = verdict.Reason.empty() ? WhyNotUnique(verdict.Kind) : verdict.Reason;
    return out;
  }
  Puzzle puzzle;
  if (!ReadRoomsOf(board, puzzle, out.Reason)) {
    out.Kind = VerdictKind::BadBoard;
    return out;
  }
  const std::unique_ptr<Board> work = CopyOfBoard(board);
  for (const RoomRect& room : puzzle.Rooms) {
    if (room.Clue == kNoClue) continue;
    const ClueOnBoard clue{TopLeftOf(room), room.Clue};
    ClearClue(*work, clue.Room);
    const Verdict without = Judge(*work, JudgingLimits(limits, start));
    SetClue(*work, clue.Room, clue.Number);
    if (without.Kind == VerdictKind::Stopped) {
      out.Reason = without.Reason;
      return out;
    }
    if (without.Kind == VerdictKind::Unique && !onRemovable(clue)) return out;
  }
  out.Complete = true;
  return out;
}

}  // namespace

RedundantClues FindRedundantClues(const Board& board, const Limits& limits) {
  std::vector<ClueOnBoard> removable;
  RedundantClues out = VisitRedundantClues(board, limits, [&](const ClueOnBoard& clue) {
    removable.push_back(clue);
    return true;
  });
  out.Removable = std::move(removable);
  return out;
}

bool FindFirstRedundantClue(const Board& board, ClueOnBoard& found, std::string& why, const Limits& limits) {
  bool any = false;
  const RedundantClues out = VisitRedundantClues(board, limits, [&](const ClueOnBoard& clue) {
    found = clue;
    any = true;
    return false;
  });
  if (any) return true;
  why = !out.Reason.empty() ? out.Reason : "every clue is needed";
  return false;
}

bool RemoveOneRedundantClue(Board& board, ClueOnBoard& removed, std::string& why, const Limits& limits) {
  if (!FindFirstRedundantClue(board, removed, why, limits)) return false;
  ClearClue(board, removed.Room);
  return true;
}

}  // namespace kabefuda::solve
