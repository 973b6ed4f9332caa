// Figures of judging: a hint on a 50 x 64 problem (from the empty board and from a board half
// done), judging that problem, and making problems of 10 x 10 and 50 x 64 (a new seed each time).
#include <fstream>
#include <memory>
#include <string>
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
        verdict.Solution[v] == solve::Colour::Green ? csGreen : csYellow;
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
}

}  // namespace kabefuda::bench
