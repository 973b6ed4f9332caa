// The limits of the composer's advice (NextClue.h, RedundantClues.h), which runs many analyses
// under one caller's Limits: each analysis gets the caller's cancel and what is left of its time,
// with grading cut short (no advice uses the grade), and between analyses the advice itself
// looks at the cancel and the clock, as the smallest boards are decided before the solver polls.
#pragma once

#include <algorithm>
#include <chrono>

#include "solve/Judge.h"

namespace kabefuda::solve {

class AdviceBudget {
 public:
  explicit AdviceBudget(const Limits& limits) : limits_(limits), start_(std::chrono::steady_clock::now()) {}

  // The limits of the next analysis.
  Limits ForOneAnalysis() const {
    Limits each;
    each.Cancel = limits_.Cancel;
    each.GradingSeconds = 1e-9;  // 0 would mean as long as it takes
    if (limits_.TimeLimitSeconds > 0) each.TimeLimitSeconds = std::max(1e-9, limits_.TimeLimitSeconds - Spent());
    return each;
  }

  bool Cancelled() const { return limits_.Cancel && limits_.Cancel->load(std::memory_order_relaxed); }
  bool ShouldStop() const { return Cancelled() || (limits_.TimeLimitSeconds > 0 && Spent() >= limits_.TimeLimitSeconds); }
  // The reason of a stop in the solver's words.
  const char* Why() const { return Cancelled() ? "cancelled" : "time limit reached"; }

 private:
  double Spent() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

  Limits limits_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace kabefuda::solve
