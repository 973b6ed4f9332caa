// The clues that are not needed: one judgement of the problem, then one per clue without it,
// shared among a few threads (AdviceThreads.h).
#include "solve/RedundantClues.h"

#include "solve/AdviceBudget.h"
#include "solve/AdviceThreads.h"
#include "solve/Puzzle.h"

namespace kabefuda::solve {

namespace {

enum class Answer : uint8_t { NotAsked, Removable, Needed };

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

// The clues of the problem in reading order of their rooms.
std::vector<ClueOnBoard> CluesOf(const Puzzle& puzzle) {
  std::vector<ClueOnBoard> clues;
  for (const RoomRect& room : puzzle.Rooms)
    if (room.Clue != kNoClue) clues.push_back({TopLeftOf(room), room.Clue});
  return clues;
}

// Judges the problem and then each clue without it; firstOnly: no clue after the first
// removable one is asked about.
RedundantClues AskAboutClues(const Board& board, const Limits& limits, bool firstOnly) {
  const AdviceBudget budget(limits);
  RedundantClues out;
  if (budget.ShouldStop()) {
    out.Reason = budget.Why();
    return out;
  }
  const Verdict verdict = Judge(board, budget.ForOneAnalysis());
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
  const std::vector<ClueOnBoard> clues = CluesOf(puzzle);
  std::vector<Answer> answers(clues.size(), Answer::NotAsked);
  // The one solution holds without any one clue, so the answer is one solution or several.
  out.Complete = AskInParallel(
      board, clues.size(), budget,
      [&](size_t k, Board& copy) {
        ClearClue(copy, clues[k].Room);
        const Verdict without = Judge(copy, budget.ForOneAnalysis());
        SetClue(copy, clues[k].Room, clues[k].Number);
        if (without.Kind == VerdictKind::Stopped) return AskOutcome::Stopped;
        answers[k] = without.Kind == VerdictKind::Unique ? Answer::Removable : Answer::Needed;
        return firstOnly && answers[k] == Answer::Removable ? AskOutcome::LastNeeded : AskOutcome::Next;
      },
      out.Reason);
  for (size_t k = 0; k < clues.size(); ++k)
    if (answers[k] == Answer::Removable) {
      out.Removable.push_back(clues[k]);
      if (firstOnly) break;
    }
  return out;
}

}  // namespace

RedundantClues FindRedundantClues(const Board& board, const Limits& limits) {
  return AskAboutClues(board, limits, false);
}

RedundantClues LookForFirstRedundantClue(const Board& board, const Limits& limits) {
  return AskAboutClues(board, limits, true);
}

bool FindFirstRedundantClue(const Board& board, ClueOnBoard& found, std::string& why, const Limits& limits) {
  const RedundantClues out = LookForFirstRedundantClue(board, limits);
  if (out.Complete && !out.Removable.empty()) {
    found = out.Removable.front();
    return true;
  }
  why = !out.Reason.empty() ? out.Reason : "every clue is needed";
  return false;
}

bool RemoveOneRedundantClue(Board& board, ClueOnBoard& removed, std::string& why, const Limits& limits) {
  if (!FindFirstRedundantClue(board, removed, why, limits)) return false;
  ClearClue(board, removed.Room);
  return true;
}

}  // namespace kabefuda::solve
