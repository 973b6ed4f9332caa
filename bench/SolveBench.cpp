// Figures of judging: a hint on a 50 x 64 problem (from the empty board and from a board half
// done), judging that problem, making problems of 10 x 10 and 50 x 64 (a new seed each time),
// making problems at each level and size over seeds 1 to 5, and how long a cancel takes to stop
// the longest work there is: judging the hardest 126 x 126 board and making a 126 x 126
// problem, cancelled at moments spread over every stage of the work.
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

// Making a problem at a level, once for each of the seeds 1 to 5: the figure is the median, and
// each seed's time is a counter (s1 .. s5). Every problem made is judged afresh from its board,
// and at_level is the share graded at the level asked (made problems that miss it are never
// returned, so anything below 1 is a fault).
constexpr int kSeeds = 5;

void RunMakeAtLevel(benchmark::State& state, solve::Difficulty level, int rows, int cols) {
  auto board = std::make_unique<Board>();
  for (auto _ : state) {
    std::vector<double> seconds;
    int atLevel = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      solve::Verdict made;
      const auto start = std::chrono::steady_clock::now();
      const bool ok = solve::MakeProblem(rows, cols, level, seed, *board, made);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      const std::string seedText = std::to_string(seed);
      if (!ok) {
        state.SkipWithError(std::string("no problem made for seed ").append(seedText).c_str());
        return;
      }
      const solve::Verdict judged = solve::Judge(*board);
      atLevel += judged.Kind == solve::VerdictKind::Unique && judged.Grade == level ? 1 : 0;
      state.counters[std::string("s").append(seedText)] = seconds.back();
    }
    state.counters["at_level"] = static_cast<double>(atLevel) / kSeeds;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    state.SetIterationTime(sorted[kSeeds / 2]);
  }
}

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

// Making a problem (seed 1 takes 8 to 13 s on the 2-core build machine): while colouring the
// board (the first 0.2 s), walking toward a layout reasoning decides (to about 5 s), joining small
// rooms and taking clues away.
void Cancel_GenerateBoard126x126(benchmark::State& state) {
  auto board = std::make_unique<Board>();
  RunCancel(state, {20, 150, 1000, 2500, 4000, 5500}, [&](const solve::Limits& limits) {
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
  struct LevelFigure {
    solve::Difficulty level;
    const char* name;
  };
  struct SizeFigure {
    int rows, cols;
    double target;  // seconds; 0: none
  };
  // One run each: the figure is already a median over five seeds, and at 126 x 126 the five take
  // a minute or more.
  for (const LevelFigure& level : {LevelFigure{solve::Difficulty::Easy, "Easy"}, LevelFigure{solve::Difficulty::Medium, "Medium"},
                                   LevelFigure{solve::Difficulty::Hard, "Hard"}})
    for (const SizeFigure& size : {SizeFigure{10, 10, 1}, SizeFigure{17, 17, 1}, SizeFigure{50, 64, 5},
                                   SizeFigure{126, 126, level.level == solve::Difficulty::Hard ? 0.0 : 60}}) {
      const std::string name = std::string("Make/") + level.name + "/" + std::to_string(size.rows) + "x" +
                               std::to_string(size.cols);
      benchmark::RegisterBenchmark(name.c_str(), RunMakeAtLevel, level.level, size.rows, size.cols)
          ->UseManualTime()
          ->Iterations(1)
          ->Repetitions(1)
          ->Unit(benchmark::kMillisecond);
      if (size.target > 0) {
        const std::string text = "≤ " + std::to_string(static_cast<int>(size.target)) + " s median";
        reporter.SetTarget(name, Target{size.target, 0, text});
      }
    }
  // Each is the worst of several cancels already, so neither is repeated.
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
