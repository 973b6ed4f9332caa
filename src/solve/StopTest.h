// The stop test shared by the judging calls: a cancel flag and a deadline, polled cheaply.
#pragma once

#include <chrono>
#include <functional>

#include "solve/Judge.h"

namespace kabefuda::solve {

// Thrown out of any solver call when its stop test says so (cancel or time limit): the callers
// that set a stop test catch it and report the work as stopped.
struct SolveStopped {};

// The cancel flag is optional and a time limit of zero or less means no deadline; with neither
// set, ShouldStop stays false.
class StopTest {
 public:
  explicit StopTest(const Limits& limits)
      : cancel_(limits.Cancel),
        hasDeadline_(limits.TimeLimitSeconds > 0),
        deadline_(std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(hasDeadline_ ? limits.TimeLimitSeconds : 0))) {}

  bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }
  bool TimedOut() const { return hasDeadline_ && std::chrono::steady_clock::now() >= deadline_; }
  bool ShouldStop() const { return Cancelled() || TimedOut(); }
  // The function captures this object by pointer, so the StopTest must outlive every copy of it.
  std::function<bool()> AsFunction() const {
    return [this] { return ShouldStop(); };
  }
  const char* Why() const { return Cancelled() ? "cancelled" : "time limit reached"; }

 private:
  const std::atomic<bool>* cancel_;
  // Must stay declared above deadline_: members are initialised in declaration order, and the
  // deadline's initialiser reads this flag.
  bool hasDeadline_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace kabefuda::solve
