// Sharing the advice's questions among threads: one counter hands out the indexes in order.
#include "solve/AdviceThreads.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "solve/ClueOnBoard.h"

namespace kabefuda::solve {

bool AskInParallel(const Board& board, size_t count, const AdviceBudget& budget,
                   const std::function<AskOutcome(size_t k, Board& copy)>& ask, std::string& why) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> last{SIZE_MAX};  // the lowest index that answered LastNeeded
  std::atomic<bool> stopped{false};
  std::mutex reasonLock;
  std::string reason;
  auto stop = [&](const char* text) {
    const std::lock_guard<std::mutex> hold(reasonLock);
    if (reason.empty()) reason = text;
    stopped = true;
  };
  auto work = [&] {
    const std::unique_ptr<Board> copy = CopyOfBoard(board);
    for (size_t k = next++; k < count && !stopped && k <= last; k = next++) {
      if (budget.ShouldStop()) {
        stop(budget.Why());
        return;
      }
      const AskOutcome outcome = ask(k, *copy);
      if (outcome == AskOutcome::Stopped) {
        // Not the budget's stop: the analysis withheld its answer (its own check of a solution).
        stop(budget.ShouldStop() ? budget.Why() : "an analysis was cut short");
        return;
      }
      if (outcome == AskOutcome::LastNeeded) {
        size_t seen = last;
        while (k < seen && !last.compare_exchange_weak(seen, k)) {
        }
      }
    }
  };
  const size_t threads = std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), kMaxAdviceThreads),
                                            1, std::max<size_t>(count, 1));
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  if (stopped) why = reason;
  return !stopped;
}

}  // namespace kabefuda::solve
