// The composer's advice asks many independent questions of the solver, one per clue or per
// candidate number, each on a copy of the problem with one digit changed: this shares them among
// a few threads so that the answer stays the one asking them in order would give.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "board/Board.h"
#include "solve/AdviceBudget.h"

namespace kabefuda::solve {

// Threads at most: the questions are independent, and beyond this the machine's other work (the
// window, the live check) would feel it.
constexpr unsigned kMaxAdviceThreads = 8;

enum class AskOutcome {
  Next,       // ask the next questions
  LastNeeded, // no question after this one can change the answer
  Stopped,    // the analysis was stopped (cancel or time limit): stop asking
};

// Asks ask(k, copy) for k = 0 .. count - 1, the indexes handed out in order to up to
// kMaxAdviceThreads threads, each with its own copy of board, which ask must leave as it found
// it. Once some k answered LastNeeded, no index above it is asked (every index below it is).
// False, with why, when the budget or ask stopped the asking; the indexes asked then are some
// of the others.
bool AskInParallel(const Board& board, size_t count, const AdviceBudget& budget,
                   const std::function<AskOutcome(size_t k, Board& copy)>& ask, std::string& why);

}  // namespace kabefuda::solve
