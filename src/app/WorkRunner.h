// The one way the window runs work too long for its own thread: judging and making problems
// (with a progress dialog, LongWork.h), the live check's analyses (LiveCheck.h) and the recovery
// copies' writes (SessionRecovery.h).
//
// A runner is a lane: one thread of its own, started with the first job, that runs the jobs
// handed to it one after another. Progress and each job's result come back to the thread that
// made the runner (the window's) as queued events: nothing polls. A job cancelled there is
// done with at once as far as the window is concerned: its progress and its result are never
// delivered, even when its work had already finished; the work itself is told to stop through
// the cancel flag of its limits, which the solver honours within a tenth of a second. What a
// newer job does to the ones before it is the lane's rule (Newer). Destroying the runner, as the
// program's end does, cancels everything and waits for the thread to end.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "solve/Judge.h"

namespace kabefuda {

class WorkRunner : public QObject {
  Q_OBJECT

 public:
  // What a job handed over does to the jobs handed over before it.
  enum class Newer {
    Waits,            // runs after all of them (the modal work: one at a time anyway)
    ReplacesWaiting,  // takes the place of one still waiting; the running one finishes (copies)
    // Cancels all of them, waiting, running or with a result on its way (the live check).
    Supersedes,
  };
  // Runs on the window's thread once the job has ended, unless it was cancelled first.
  using Delivery = std::function<void()>;
  // Runs on the runner's thread with a cancel flag and a progress report in its limits; returns
  // what is to be done with its result on the window's thread (or nothing).
  using Work = std::function<Delivery(const solve::Limits&)>;
  // On the window's thread with the newest percent reported.
  using Progress = std::function<void(int percent)>;
  using Ticket = uint64_t;

  explicit WorkRunner(Newer newer, QObject* parent = nullptr);
  // Stop().
  ~WorkRunner() override;

  // Hands a job to the lane; without progress, the work's reports go nowhere. Call from the
  // window's thread, as every member.
  Ticket Start(Work work, Progress progress = {});
  // The job is done with: never delivered, told to stop if running, skipped if waiting. A ticket
  // of a job that has ended, or of none, is ignored.
  void Cancel(Ticket ticket);
  void CancelAll();
  // Blocks until every job handed over has ended and its delivery is on its way. The jobs are
  // not cancelled: for a lane whose jobs must all be done (the copies' writes).
  void WaitForAll();
  // Cancels every job and waits until the thread has ended: the program's end.
  void Stop();
  // No job is waiting or running (a result may still be on its way).
  bool IsIdle();

  // Results that came back after their job had been cancelled, and so were dropped.
  int ResultsDropped() const { return dropped_; }

 private:
  struct Record;
  void Serve();
  void Deliver(const std::shared_ptr<Record>& record, const Delivery& delivery);
  void ReportProgress(const std::shared_ptr<Record>& record);

  const Newer newer_;
  // The window's side: the jobs handed over whose result has not come back, cancelled or not.
  Ticket lastTicket_ = 0;
  std::vector<std::shared_ptr<Record>> outstanding_;
  int dropped_ = 0;

  // Shared with the runner's thread.

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Record>> waiting_;
  std::shared_ptr<Record> running_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kabefuda
