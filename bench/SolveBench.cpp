// Figures of judging: a hint on a 50 x 64 problem (from the empty board and from a board half
// done), judging that problem, making problems of 10 x 10 and 50 x 64 (a new seed each time), and
// how long a cancel takes to stop the longest work there is: judging the hardest 126 x 126 board
// and making a 126 x 126 problem, cancelled at moments spread over every stage of the work.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/Benchmarks.h"
#include "files/DecodedPuzzle.h"
#include "files/PuzzleText.h"
#include "solve/Judge.h"

namespace kabefuda::bench {

namespace {

std::unique_ptr<Board> BenchBoard(const std::string& name) {
  std::ifstream in(std::string(KABEFUDA_SOURCE_DIR) + "/bench/boards/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return BoardOfPicture(lines);
}

void RunHint(benchmark::State& state, int percentDone) {
  const std::unique_ptr<Board> board = BenchBoard("50x64-unique.txt");
  const solve::Verdict verdict = solve::Judge(*board);
  const int done = board->CellCount() * percentDone / 100;
  for (int v = 0; v < done; ++v)
    board->Cell(v / board->Cols + 1, v % board->Cols + 1).State =
        verdict.Solution[v] == csGreen ? csGreen : csYellow;
  for (auto _ : state) {
    const solve::Hint hint = solve::FindHint(*board, verdict);
    benchmark::DoNotOptimize(hint.Cells.data());
  }
}

void Hint_Board50x64_Empty(benchmark::State& state) { RunHint(state, 0); }
void Hint_Board50x64_HalfDone(benchmark::State& state) { RunHint(state, 50); }

void Judge_Board50x64_Unique(benchmark::State& state) {
  const std::unique_ptr<Board> board = BenchBoard("50x64-unique.txt");
  for (auto _ : state) benchmark::DoNotOptimize(solve::Judge(*board).Kind);
}

void RunGenerate(benchmark::State& state, int rows, int cols) {
  auto board = std::make_unique<Board>();
  uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(solve::Generate(rows, cols, seed++, *board));
}

void Generate_Board10x10(benchmark::State& state) { RunGenerate(state, 10, 10); }
void Generate_Board50x64(benchmark::State& state) { RunGenerate(state, 50, 64); }

// Long work cancelled at several moments, one after another, so that every stage of it is
// caught; the figure is the worst time from raising the cancel flag to the work's return. The
// work runs on a thread of its own, as in the window. Work that ends before its cancel would
// measure nothing, so it makes the benchmark fail instead.
template <typename Work>
void RunCancel(benchmark::State& state, const std::vector<int>& delaysMs, Work work) {
  for (auto _ : state) {
    double worst = 0;
    for (int delayMs : delaysMs) {
      std::atomic<bool> cancel{false};
      solve::Limits limits;
      limits.Cancel = &cancel;
      bool stopped = false;
      std::thread worker([&] { stopped = work(limits); });
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      const auto raised = std::chrono::steady_clock::now();
      cancel = true;
      worker.join();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - raised).count();
      if (!stopped) {
        state.SkipWithError(("the work ended before the cancel after " + std::to_string(delayMs) + " ms").c_str());
        return;
      }
      worst = std::max(worst, seconds);
    }
    state.SetIterationTime(worst);
  }
}

// Judging the one benchmark board the search does not decide within seconds: while reasoning
// (20 ms), then while searching.
void Cancel_JudgeBoard126x126Banded(benchmark::State& state) {
  const std::unique_ptr<Board> board = BenchBoard("126x126-banded-none.txt");
  RunCancel(state, {20, 250, 500, 750, 1000, 1250, 1500, 1750, 2000}, [&](const solve::Limits& limits) {
    return solve::Judge(*board, limits).Kind == solve::VerdictKind::Stopped;
  });
}

// Making a problem (seed 1 takes 36 to 50 s on the 2-core build machine): while colouring the
// board (the first 8 s), walking toward a layout reasoning decides (to about 28 s), joining small
// rooms and taking clues away.
void Cancel_GenerateBoard126x126(benchmark::State& state) {
  auto board = std::make_unique<Board>();
  RunCancel(state, {20, 1000, 5000, 15000, 25000, 32000}, [&](const solve::Limits& limits) {
    return !solve::Generate(126, 126, 1, *board, limits);
  });
}

}  // namespace

void RegisterSolveBenchmarks(FillRatioReporter& reporter) {
  benchmark::RegisterBenchmark("Hint/Board50x64/Empty", Hint_Board50x64_Empty)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Hint/Board50x64/HalfDone", Hint_Board50x64_HalfDone)->Unit(benchmark::kMillisecond);
  reporter.SetTarget("Hint/Board50x64/Empty", Target{0.05, 0, "≤ 50 ms"});
  reporter.SetTarget("Hint/Board50x64/HalfDone", Target{0.05, 0, "≤ 50 ms"});
  benchmark::RegisterBenchmark("Judge/Board50x64/Unique", Judge_Board50x64_Unique)->Unit(benchmark::kMillisecond);
  reporter.SetTarget("Judge/Board50x64/Unique", Target{1.0, 0, "≤ 1 s"});
  benchmark::RegisterBenchmark("Generate/Board10x10", Generate_Board10x10)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Generate/Board50x64", Generate_Board50x64)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  reporter.SetTarget("Generate/Board50x64", Target{5.0, 0, "≤ 5 s"});
  // Each is the worst of several cancels already, and making a problem takes about a minute and
  // a half of them, so neither is repeated.
  struct CancelFigure {
    const char* name;
    void (*run)(benchmark::State&);
  };
  for (const CancelFigure& figure : {CancelFigure{"Cancel/JudgeBoard126x126Banded", Cancel_JudgeBoard126x126Banded},
                                     CancelFigure{"Cancel/GenerateBoard126x126", Cancel_GenerateBoard126x126}}) {
    benchmark::RegisterBenchmark(figure.name, figure.run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    reporter.SetTarget(figure.name, Target{0.1, 0, "≤ 0.1 s (worst)"});
  }
}

}  // namespace kabefuda::bench
