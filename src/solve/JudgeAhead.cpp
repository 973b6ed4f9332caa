// Judging clue removals ahead on a few threads (JudgeAhead.h): a window of the next rooms, each
// judged on a worker's copy of the problem, handed over in order; a commit that changes a clue
// stales the judgements of the rooms near it, which are then made again.
#include "solve/JudgeAhead.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "solve/ComposeStages.h"
#include "solve/UsableCores.h"

namespace kabefuda::solve::composing {

namespace {

// Cells beyond the ones reasoned over again whose rooms' clues a judgement reads: reasoning
// looks at the rooms of the cells it decides and of their side neighbours, and at the green
// neighbours of the open cells, with their rooms and those beside them; one more for safety.
constexpr int kClueReach = 3;

// A worker's own problem and solver; its clues are brought up to the problem's before each
// judgement it makes.
struct Worker {
  explicit Worker(const Puzzle& p, Rules rules) : Copy(p), Reasoner(std::make_unique<Solver>(Copy, rules)) {}
  Puzzle Copy;
  std::unique_ptr<Solver> Reasoner;  // refers to Copy, so the worker stays where it is made
};

// A room of the window ahead: to judge (Stale), being judged, or judged on the clues as they
// stand. A judgement that a commit stales while it is made is not kept: each staling starts a
// new generation of the slot.
struct Slot {
  size_t Index;
  int Room;
  enum { Stale, Judging, Done } State = Stale;
  int Verdict = 0;
  unsigned Generation = 0;
};

// The window and the threads that judge in it. The calling thread commits in order and judges
// the first room itself whenever it is not judged yet; the helpers judge the rooms after it. The
// caller never waits long for a helper: on a machine busy with other work a helper may not run
// for a while, and the caller then judges the room it holds again itself.
class Judging {
 public:
  Judging(Puzzle& p, Rules rules, const std::vector<int>& rooms, size_t first, const JudgeFunction& judge,
          unsigned threads)
      : p_(p), rooms_(rooms), next_(first), judge_(judge), ahead_(2 * static_cast<size_t>(threads)) {
    for (unsigned t = 0; t < threads; ++t) workers_.emplace_back(p, rules);
    for (unsigned t = 1; t < threads; ++t) helpers_.emplace_back([this, t] { Help(workers_[t]); });
  }
  ~Judging() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      quit_ = true;
    }
    work_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
  }
  Judging(const Judging&) = delete;
  Judging& operator=(const Judging&) = delete;

  size_t Run(const CommitFunction& commit) {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      Refill();
      if (window_.empty()) return rooms_.size();
      Slot& front = window_.front();
      if (front.State == Slot::Judging)
        done_.wait_for(hold, kPatience, [&] { return front.State != Slot::Judging || error_; });
      Rethrow();
      if (front.State != Slot::Done) {
        JudgeHere(front, workers_[0], hold);
        continue;
      }
      const Slot slot = front;
      window_.pop_front();
      switch (commit(slot.Index, slot.Room, slot.Verdict)) {
        case Committed::Unchanged: break;
        case Committed::RoomChanged: StaleNear(slot.Room); break;
        case Committed::AllChanged: StaleNear(-1); break;
        case Committed::Finished: return slot.Index;
      }
    }
  }

 private:
  // How long the caller waits for a helper's judgement of the first room before making it itself.
  static constexpr std::chrono::microseconds kPatience{500};

  void Refill() {
    bool added = false;
    while (window_.size() < ahead_ && next_ < rooms_.size()) {
      window_.push_back({next_, rooms_[next_]});
      ++next_;
      added = true;
    }
    if (added) work_.notify_all();
  }

  // Stales the judgements near room changed, or all of them for -1.
  void StaleNear(int changed) {
    bool staled = false;
    for (Slot& later : window_)
      if (later.State != Slot::Stale && (changed < 0 || MayAlterJudgement(p_, changed, later.Room))) {
        later.State = Slot::Stale;
        ++later.Generation;
        staled = true;
      }
    if (staled) work_.notify_all();
  }

  // Judges slot with worker's copy, the lock let go meanwhile; false when the slot left the
  // window or was staled before the judgement was in.
  bool JudgeHere(Slot& slot, Worker& worker, std::unique_lock<std::mutex>& hold) {
    slot.State = Slot::Judging;
    const unsigned generation = ++slot.Generation;
    const size_t index = slot.Index;
    const int room = slot.Room;
    for (size_t k = 0; k < p_.Rooms.size(); ++k) worker.Copy.Rooms[k].Clue = p_.Rooms[k].Clue;
    hold.unlock();
    int verdict = 0;
    try {
      verdict = judge_(worker.Copy, *worker.Reasoner, room);
    } catch (...) {
      hold.lock();
      if (!error_) error_ = std::current_exception();
      done_.notify_all();
      return false;
    }
    hold.lock();
    // Only the caller takes slots out of the window, and only from its front.
    if (window_.empty() || index < window_.front().Index) return false;
    Slot& now = window_[index - window_.front().Index];
    if (now.Generation != generation) return false;
    now.Verdict = verdict;
    now.State = Slot::Done;
    done_.notify_all();
    return true;
  }

  void Help(Worker& worker) {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      Slot* stale = nullptr;
      work_.wait(hold, [&] {
        if (quit_ || error_) return true;
        for (size_t i = 1; i < window_.size() && !stale; ++i)
          if (window_[i].State == Slot::Stale) stale = &window_[i];
        return stale != nullptr;
      });
      if (quit_ || error_) return;
      JudgeHere(*stale, worker, hold);
    }
  }

  void Rethrow() {
    if (error_) std::rethrow_exception(error_);
  }

  Puzzle& p_;
  const std::vector<int>& rooms_;
  size_t next_;
  const JudgeFunction& judge_;
  const size_t ahead_;
  std::deque<Worker> workers_;
  std::deque<Slot> window_;
  std::mutex lock_;
  std::condition_variable work_, done_;
  bool quit_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> helpers_;  // last: they start once everything they use is made
};

}  // namespace

bool MayAlterJudgement(const Puzzle& p, int changed, int judged) {
  const RoomRect &a = p.Rooms[changed], &b = p.Rooms[judged];
  const int reach = kJudgeMargin + kClueReach;
  return a.Top < b.Top + b.Height + reach && b.Top - reach < a.Top + a.Height && a.Left < b.Left + b.Width + reach &&
         b.Left - reach < a.Left + a.Width;
}

unsigned JudgingThreads(const Puzzle& p) {
  return p.CellCount() < kCellsForThreads ? 1 : std::clamp(UsableCores(), 1u, kMaxJudgingThreads);
}

size_t JudgeInOrder(Puzzle& p, Rules rules, const std::vector<int>& rooms, size_t first, const JudgeFunction& judge,
                    const CommitFunction& commit) {
  Judging judging(p, rules, rooms, first, judge, JudgingThreads(p));
  return judging.Run(commit);
}

}  // namespace kabefuda::solve::composing
