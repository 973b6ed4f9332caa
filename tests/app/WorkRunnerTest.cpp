// The runner of long work, with fake jobs that the test holds and lets go: what reaches the
// window's thread and when, what a cancel and a newer job do, and that the end waits. Nothing
// here waits on the clock: a fake job runs until the test releases it or it sees its cancel flag,
// and results arrive when the test handles the window's events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/WorkRunner.h"
#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

// What the window's side saw, in order: "name" for a result, "name:percent" for progress, and
// whether all of it came on the window's thread.
struct Seen {
  std::vector<std::string> Events;
  bool OnWindowThread = true;
  void Note(const std::string& event) {
    Events.push_back(event);
    OnWindowThread = OnWindowThread && std::this_thread::get_id() == windowThread;
  }
  std::thread::id windowThread = std::this_thread::get_id();
};

// A job that runs until released or cancelled, reporting the percents it is given first. A
// stubborn one runs on until released, as work between two looks at its flag does.
class FakeJob {
 public:
  FakeJob(std::string name, Seen& seen, std::vector<int> percents = {})
      : name_(std::move(name)), seen_(seen), percents_(std::move(percents)) {}
  static std::unique_ptr<FakeJob> Stubborn(std::string name, Seen& seen) {
    auto job = std::make_unique<FakeJob>(std::move(name), seen);
    job->stopsOnCancel_ = false;
    return job;
  }

  WorkRunner::Work Work() {
    return [this](const solve::Limits& limits) -> WorkRunner::Delivery {
      offWindowThread = std::this_thread::get_id() != seen_.windowThread;
      for (int percent : percents_)
        if (limits.OnProgress) limits.OnProgress(percent);
      started = true;
      while (!released && !(stopsOnCancel_ && limits.Cancel->load())) std::this_thread::yield();
      sawCancel = limits.Cancel->load();
      ended = true;
      return [this] { seen_.Note(name_); };
    };
  }
  WorkRunner::Progress Progress() {
    return [this](int percent) { seen_.Note(name_ + ":" + std::to_string(percent)); };
  }
  void WaitUntilStarted() const {
    while (!started) std::this_thread::yield();
  }

  std::atomic<bool> started{false}, released{false}, sawCancel{false}, ended{false}, offWindowThread{false};

 private:
  std::string name_;
  Seen& seen_;
  std::vector<int> percents_;
  bool stopsOnCancel_ = true;
};

// Every job handed over has ended, and what was sent to the window's thread is handled.
void Settle(WorkRunner& runner) {
  runner.WaitForAll();
  QCoreApplication::processEvents();
}

class WorkRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WindowTestApp(); }
  Seen seen;
};

TEST_F(WorkRunnerTest, ProgressAndTheResultComeAsTheWindowsEventsTheNewestPercentOnly) {
  WorkRunner runner(WorkRunner::Newer::Waits);
  FakeJob job("a", seen, {10, 20, 30});
  runner.Start(job.Work(), job.Progress());
  job.WaitUntilStarted();
  job.released = true;
  runner.WaitForAll();
  EXPECT_TRUE(job.offWindowThread);
  // Nothing is delivered until the window handles its events.
  EXPECT_TRUE(seen.Events.empty());
  QCoreApplication::processEvents();
  // Three reports made before the window looked: one event, with the newest of them.
  EXPECT_EQ(seen.Events, (std::vector<std::string>{"a:30", "a"}));
  EXPECT_TRUE(seen.OnWindowThread);
  EXPECT_EQ(runner.ResultsDropped(), 0);
}

TEST_F(WorkRunnerTest, ACancelledJobIsToldToStopAndNothingOfItIsDelivered) {
  WorkRunner runner(WorkRunner::Newer::Waits);
  FakeJob job("a", seen, {50});
  const WorkRunner::Ticket ticket = runner.Start(job.Work(), job.Progress());
  job.WaitUntilStarted();
  // Its progress is on its way, the job still running.
  runner.Cancel(ticket);
  Settle(runner);
  EXPECT_TRUE(job.sawCancel);
  EXPECT_TRUE(seen.Events.empty()) << seen.Events.front();

  // A result already on its way when the cancel comes is dropped.
  FakeJob late("b", seen);
  const WorkRunner::Ticket lateTicket = runner.Start(late.Work());
  late.released = true;
  runner.WaitForAll();
  runner.Cancel(lateTicket);
  QCoreApplication::processEvents();
  EXPECT_FALSE(late.sawCancel);
  EXPECT_TRUE(seen.Events.empty()) << seen.Events.front();
  EXPECT_EQ(runner.ResultsDropped(), 1);

  // The lane goes on: a later job is delivered; cancelling an ended job does nothing.
  FakeJob next("c", seen);
  const WorkRunner::Ticket nextTicket = runner.Start(next.Work());
  next.released = true;
  Settle(runner);
  runner.Cancel(nextTicket);
  EXPECT_EQ(seen.Events, std::vector<std::string>{"c"});
}

// A job running (a), one waiting (b), then a newer one (c): what each lane's rule makes of them.
TEST_F(WorkRunnerTest, ANewerJobWaitsReplacesTheWaitingOneOrSupersedesAsTheLaneSays) {
  struct Case {
    WorkRunner::Newer Rule;
    bool RunningCancelled;
    bool WaitingRuns;
    std::vector<std::string> Delivered;
  };
  const Case cases[] = {
      {WorkRunner::Newer::Waits, false, true, {"a", "b", "c"}},
      {WorkRunner::Newer::ReplacesWaiting, false, false, {"a", "c"}},
      {WorkRunner::Newer::Supersedes, true, false, {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Rule));
    Seen seenHere;
    WorkRunner runner(c.Rule);
    // a runs on until released, so that b is still waiting when c comes.
    const auto a = FakeJob::Stubborn("a", seenHere);
    FakeJob b("b", seenHere), cc("c", seenHere);
    runner.Start(a->Work());
    a->WaitUntilStarted();
    runner.Start(b.Work());
    runner.Start(cc.Work());
    b.released = true;
    cc.released = true;
    a->released = true;
    Settle(runner);
    EXPECT_EQ(a->sawCancel, c.RunningCancelled);
    EXPECT_EQ(b.started.load(), c.WaitingRuns);
    EXPECT_TRUE(cc.ended);
    EXPECT_EQ(seenHere.Events, c.Delivered);
    EXPECT_TRUE(seenHere.OnWindowThread);
  }
}

TEST_F(WorkRunnerTest, TheEndCancelsTheRunningJobWaitsForItAndDeliversNothing) {
  FakeJob running("a", seen), waiting("b", seen);
  {
    WorkRunner runner(WorkRunner::Newer::Waits);
    runner.Start(running.Work());
    running.WaitUntilStarted();
    runner.Start(waiting.Work());
    waiting.released = true;
  }
  // The job ended before the runner was gone, told to stop; the one waiting never ran.
  EXPECT_TRUE(running.ended);
  EXPECT_TRUE(running.sawCancel);
  EXPECT_FALSE(waiting.started);
  QCoreApplication::processEvents();
  EXPECT_TRUE(seen.Events.empty()) << seen.Events.front();
}

TEST_F(WorkRunnerTest, WaitForAllFinishesEveryJobWithoutCancellingAny) {
  WorkRunner runner(WorkRunner::Newer::Waits);
  EXPECT_TRUE(runner.IsIdle());
  std::vector<std::unique_ptr<FakeJob>> jobs;
  for (const char* name : {"a", "b", "c"}) {
    jobs.push_back(std::make_unique<FakeJob>(name, seen));
    jobs.back()->released = true;
    runner.Start(jobs.back()->Work());
  }
  runner.WaitForAll();
  EXPECT_TRUE(runner.IsIdle());
  for (const auto& job : jobs) {
    EXPECT_TRUE(job->ended);
    EXPECT_FALSE(job->sawCancel);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(seen.Events, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace kabefuda
