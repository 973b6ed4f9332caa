// Judging clue removals ahead on a few threads (JudgeAhead.h): a window of the next rooms, each
// judged on a worker's copy of the problem, handed over in order; a commit that changes a clue
// stales the judgements of the rooms near it, which the next round makes again.
#include "solve/JudgeAhead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "solve/ComposeStages.h"

namespace kabefuda::solve::composing {

namespace {

// Cells beyond the ones reasoned over again whose rooms' clues a judgement reads: reasoning
// looks at the rooms of the cells it decides and of their side neighbours, and at the green
// neighbours of the open cells, with their rooms and those beside them; one more for safety.
constexpr int kClueReach = 3;

// Threads that run a round of tasks together with the caller, each task given the number of
// the thread (0 for the caller) that runs it; the threads wait between rounds.
class Crew {
 public:
  Crew(unsigned helpers, std::function<void(size_t task, unsigned thread)> run) : run_(std::move(run)) {
    for (unsigned t = 1; t <= helpers; ++t) threads_.emplace_back([this, t] { Serve(t); });
  }
  ~Crew() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      quit_ = true;
    }
    start_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Runs tasks 0 .. count - 1 and returns when all are done; a task's exception is thrown here.
  void Round(size_t count) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      count_ = count;
      next_ = 0;
      busy_ = threads_.size();
      ++round_;
    }
    start_.notify_all();
    Work(0);
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [this] { return busy_ == 0; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

 private:
  void Serve(unsigned thread) {
    size_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> hold(lock_);
        start_.wait(hold, [&] { return quit_ || round_ != seen; });
        if (quit_) return;
        seen = round_;
      }
      Work(thread);
      const std::lock_guard<std::mutex> hold(lock_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  void Work(unsigned thread) {
    for (size_t task = next_++; task < count_; task = next_++) {
      try {
        run_(task, thread);
      } catch (...) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!error_) error_ = std::current_exception();
      }
    }
  }

  std::function<void(size_t, unsigned)> run_;
  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable start_, done_;
  size_t count_ = 0, busy_ = 0, round_ = 0;
  std::atomic<size_t> next_{0};
  bool quit_ = false;
  std::exception_ptr error_;
};

// A worker's own problem and solver; its clues are brought up to the problem's before each
// round it takes part in.
struct Worker {
  explicit Worker(const Puzzle& p, Rules rules) : Copy(p), Reasoner(std::make_unique<Solver>(Copy, rules)) {}
  Puzzle Copy;
  std::unique_ptr<Solver> Reasoner;  // refers to Copy, so the worker stays where it is made
  size_t SyncedRound = 0;
};

struct Slot {
  size_t Index;
  int Room;
  int Verdict = 0;
  bool Valid = false;
};

}  // namespace

bool MayAlterJudgement(const Puzzle& p, int changed, int judged) {
  const RoomRect &a = p.Rooms[changed], &b = p.Rooms[judged];
  const int reach = kJudgeMargin + kClueReach;
  return a.Top < b.Top + b.Height + reach && b.Top - reach < a.Top + a.Height && a.Left < b.Left + b.Width + reach &&
         b.Left - reach < a.Left + a.Width;
}

size_t JudgeInOrder(Puzzle& p, Rules rules, const std::vector<int>& rooms, size_t first,
                    const std::function<int(Puzzle& copy, const Solver& solver, int room)>& judge,
                    const std::function<Committed(size_t index, int room, int verdict)>& commit) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxJudgingThreads);
  std::deque<Worker> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(p, rules);
  std::deque<Slot> window;
  std::vector<Slot*> stale;
  size_t round = 0;
  Crew crew(threads - 1, [&](size_t task, unsigned thread) {
    Worker& worker = workers[thread];
    if (worker.SyncedRound != round) {
      for (size_t k = 0; k < p.Rooms.size(); ++k) worker.Copy.Rooms[k].Clue = p.Rooms[k].Clue;
      worker.SyncedRound = round;
    }
    Slot& slot = *stale[task];
    slot.Verdict = judge(worker.Copy, *worker.Reasoner, slot.Room);
    slot.Valid = true;
  });
  const size_t ahead = 2 * static_cast<size_t>(threads);
  size_t next = first;
  for (;;) {
    while (window.size() < ahead && next < rooms.size()) {
      window.push_back({next, rooms[next]});
      ++next;
    }
    if (window.empty()) return rooms.size();
    stale.clear();
    for (Slot& slot : window)
      if (!slot.Valid) stale.push_back(&slot);
    if (!stale.empty()) {
      ++round;
      crew.Round(stale.size());
    }
    while (!window.empty() && window.front().Valid) {
      const Slot slot = window.front();
      window.pop_front();
      switch (commit(slot.Index, slot.Room, slot.Verdict)) {
        case Committed::Unchanged: break;
        case Committed::RoomChanged:
          for (Slot& later : window)
            if (later.Valid && MayAlterJudgement(p, slot.Room, later.Room)) later.Valid = false;
          break;
        case Committed::AllChanged:
          for (Slot& later : window) later.Valid = false;
          break;
        case Committed::Finished: return slot.Index;
      }
    }
  }
}

}  // namespace kabefuda::solve::composing
