// The runner's lane: its thread, its queue, and the queued events that bring progress and
// results back to the window's thread (WorkRunner.h).
#include "app/WorkRunner.h"

#include <QMetaObject>
#include <algorithm>

namespace kabefuda {

// One job handed over. Shared by the window's side and the runner's thread: Cancel is the flag
// the work is given and the window's word that nothing of it is to be delivered.
struct WorkRunner::Record {
  Ticket Id = 0;
  WorkRunner::Work Work;
  WorkRunner::Progress Progress;
  std::atomic<bool> Cancel{false};
  // The newest percent reported, and whether an event carrying it is on its way: a solver that
  // reports often sends one event at a time, never a flood of them.
  std::atomic<int> Percent{-1};
  std::atomic<bool> ProgressPosted{false};
};

WorkRunner::WorkRunner(Newer newer, QObject* parent) : QObject(parent), newer_(newer) {}

WorkRunner::~WorkRunner() { Stop(); }

WorkRunner::Ticket WorkRunner::Start(Work work, Progress progress) {
  auto record = std::make_shared<Record>();
  record->Id = ++lastTicket_;
  record->Work = std::move(work);
  record->Progress = std::move(progress);
  if (newer_ == Newer::Supersedes) CancelAll();
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (stopping_) {
      record->Cancel = true;
      return record->Id;
    }
    if (newer_ == Newer::ReplacesWaiting) {
      for (const auto& waiting : waiting_) waiting->Cancel = true;
      waiting_.clear();
    }
    waiting_.push_back(record);
    if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
  }
  // The replaced jobs are done with on this side too.
  outstanding_.erase(std::remove_if(outstanding_.begin(), outstanding_.end(),
                                    [](const std::shared_ptr<Record>& r) { return r->Cancel.load(); }),
                     outstanding_.end());
  outstanding_.push_back(record);
  changed_.notify_all();
  return record->Id;
}

void WorkRunner::Cancel(Ticket ticket) {
  const auto found = std::find_if(outstanding_.begin(), outstanding_.end(),
                                  [ticket](const std::shared_ptr<Record>& r) { return r->Id == ticket; });
  if (found == outstanding_.end()) return;
  (*found)->Cancel = true;
  outstanding_.erase(found);
}

void WorkRunner::CancelAll() {
  for (const auto& record : outstanding_) record->Cancel = true;
  outstanding_.clear();
}

void WorkRunner::WaitForAll() {
  std::unique_lock<std::mutex> hold(mutex_);
  changed_.wait(hold, [this] { return waiting_.empty() && !running_; });
}

bool WorkRunner::IsIdle() {
  std::lock_guard<std::mutex> hold(mutex_);
  return waiting_.empty() && !running_;
}

void WorkRunner::Stop() {
  CancelAll();
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WorkRunner::Serve() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    changed_.wait(hold, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, nothing left
    std::shared_ptr<Record> record = std::move(waiting_.front());
    waiting_.pop_front();
    if (record->Cancel) continue;
    running_ = record;
    hold.unlock();

    solve::Limits limits;
    limits.Cancel = &record->Cancel;
    if (record->Progress) {
      limits.OnProgress = [this, record](int percent) {
        if (record->Percent.exchange(percent) == percent) return;
        if (!record->ProgressPosted.exchange(true))
          QMetaObject::invokeMethod(this, [this, record] { ReportProgress(record); }, Qt::QueuedConnection);
      };
    }
    Delivery delivery = record->Work(limits);
    // A cancelled job's result has nobody waiting for it: it is not even sent.
    if (!record->Cancel)
      QMetaObject::invokeMethod(
          this, [this, record, delivery = std::move(delivery)] { Deliver(record, delivery); }, Qt::QueuedConnection);

    hold.lock();
    running_.reset();
    changed_.notify_all();
  }
}

void WorkRunner::ReportProgress(const std::shared_ptr<Record>& record) {
  record->ProgressPosted = false;
  if (record->Cancel) return;
  record->Progress(record->Percent.load());
}

void WorkRunner::Deliver(const std::shared_ptr<Record>& record, const Delivery& delivery) {
  // Cancelled while the result was on its way.
  if (record->Cancel) {
    ++dropped_;
    return;
  }
  const auto found = std::find(outstanding_.begin(), outstanding_.end(), record);
  if (found != outstanding_.end()) outstanding_.erase(found);
  if (delivery) delivery();
}

}  // namespace kabefuda
