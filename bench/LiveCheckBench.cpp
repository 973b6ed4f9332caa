// The window's event latency while the live check runs: on an open 50 x 64 board in editing (no
// wall inside, one room: an analysis that takes far longer than the 10 ms it is given), for 3 s, a clue is set or removed every 30 ms in bursts of five edits, each burst
// followed by a quiet spell 10 ms longer than the live check's pause, so that an analysis starts
// and the next burst cancels it 10 ms into its work; meanwhile a zero-interval timer notes how late each of
// its turns comes. (Edits every 30 ms without a break would never let an analysis start.) The figure is the longest wait between two turns (the manual time) and the
// median beside it: how long the window could not answer while analyses were handed out,
// cancelled and dropped. And how long the rings of the clues that are not needed take to show.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "bench/BenchSupport.h"
#include "bench/Benchmarks.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "view/BoardPanel.h"

namespace kabefuda::bench {

namespace {

// The editor ticks every 10 ms: an edit at every third of the first 13 ticks of a cycle of 28,
// so that from the burst's last edit to the next burst's first 160 ms pass.
constexpr int TickMs = 10;
constexpr int EditEveryTicks = 3;
constexpr int BurstTicks = 13;
constexpr int CycleTicks = 28;
static_assert((CycleTicks - (BurstTicks - 1)) * TickMs == LiveCheck::PauseMs + 10);
constexpr int RunMs = 3000;

void LiveCheck_EventLatency_Open50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Forget();
  w.Load(OpenBoardLines(50, 64), false);
  w.Form().ChooseMenuItem(0);
  LiveCheck& live = *w.Form().liveCheck();
  live.SetOn(true);
  const int startedBefore = live.AnalysesStarted(), shownBefore = live.ResultsShown(),
            droppedBefore = live.ResultsDropped();
  std::vector<double> gaps;
  int edits = 0;
  for (auto _ : state) {
    gaps.clear();
    QTimer editor;
    editor.setInterval(TickMs);
    editor.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    QObject::connect(&editor, &QTimer::timeout, [&] {
      const int tick = ticks++ % CycleTicks;
      if (tick >= BurstTicks || tick % EditEveryTicks != 0) return;
      // The clue of (1, 1) set and taken away in turn: every edit changes the problem.
      w.Rules().Edit().BeginCluePick({1, 1});
      w.Rules().Edit().ChooseClue(++edits % 2 == 1 ? 35 : 36);
    });
    QTimer ticker;
    ticker.setInterval(0);
    QElapsedTimer clock;
    qint64 last = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      gaps.push_back(static_cast<double>(now - last) / 1e6);
      last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(RunMs, &loop, &QEventLoop::quit);
    clock.start();
    editor.start();
    ticker.start();
    loop.exec();
    editor.stop();
    ticker.stop();
    std::sort(gaps.begin(), gaps.end());
    state.SetIterationTime(gaps.empty() ? 0 : gaps.back() / 1e3);
  }
  live.SetOn(false);
  w.Forget();  // the clues changed
  w.Settle();
  state.counters["median_ms"] = gaps.empty() ? 0 : gaps[gaps.size() / 2];
  state.counters["max_ms"] = gaps.empty() ? 0 : gaps.back();
  state.counters["edits"] = edits;
  // Analyses handed out, and those whose result came back before the next edit (shown) or after
  // it (dropped); the rest were cancelled and never came back.
  state.counters["analyses"] = live.AnalysesStarted() - startedBefore;
  state.counters["shown"] = live.ResultsShown() - shownBefore;
  state.counters["dropped"] = live.ResultsDropped() - droppedBefore;
}

// How long a composer waits for the rings of the clues that are not needed: from the live check
// turned on over a unique 50 x 64 problem in editing to the rings on show, the pause, the analysis
// and the look for the clues included, the window's event loop running throughout.
void LiveCheck_RemovableClues_Unique50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  LiveCheck& live = *w.Form().liveCheck();
  const std::vector<std::string> lines =
      SplitLines(ReadFileBytes(std::string(KABEFUDA_SOURCE_DIR) + "/bench/boards/50x64-unique.txt").value_or(""));
  for (auto _ : state) {
    // Loaded afresh, so that no analysis is kept for it.
    live.SetOn(false);
    w.Forget();
    w.Load(lines, false);
    w.Form().ChooseMenuItem(0);
    w.Settle();
    const int before = live.ClueLooksShown();
    QElapsedTimer clock;
    clock.start();
    live.SetOn(true);
    while (live.ClueLooksShown() == before && clock.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    if (live.ClueLooksShown() == before) state.SkipWithError("no rings within a minute");
    state.counters["rings"] = static_cast<double>(w.Panel().SettledMarksShown().Removable.size());
  }
  live.SetOn(false);
  w.Forget();
  w.Settle();
}

}  // namespace

void RegisterLiveCheckBenchmarks(FillRatioReporter& reporter) {
  benchmark::RegisterBenchmark("LiveCheck/EventLatency/Open50x64", LiveCheck_EventLatency_Open50x64)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1);
  reporter.SetTarget("LiveCheck/EventLatency/Open50x64", Target{0.016, 0, "≤ 16 ms (longest wait)"});
  benchmark::RegisterBenchmark("LiveCheck/RemovableClues/Unique50x64", LiveCheck_RemovableClues_Unique50x64)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1);
  // The look itself is held to 2 s (Advice/Redundant/50x64-unique); the window adds the pause and
  // the analysis before it.
  reporter.SetTarget("LiveCheck/RemovableClues/Unique50x64", Target{2.5, 0, "≤ 2.5 s (pause, analysis and look)"});
}

}  // namespace kabefuda::bench
