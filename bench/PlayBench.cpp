// Play figures in the real window, with its board image of 1920 x 1080: one move with its repaint
// and one undo on the built-in problem, the green chain warning on the longest chain a 50 x 64
// board can hold and on the longest chain of the built-in solution, and the completion check of
// the solved built-in board (the flood over every yellow cell, each one repainted twice).
#include <chrono>
#include <deque>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "bench/BenchSupport.h"
#include "bench/Benchmarks.h"
#include "files/PuzzleText.h"

namespace kabefuda::bench {

namespace {

using Scene = BenchWindow::Scene;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Moves of the stored solution, spread over the board, that the rules accept on the fresh
// built-in board each on its own. Found by trying them; each is taken back at once.
const std::vector<Move>& AcceptedMoves(Engine& e) {
  static const std::vector<Move> moves = [&e] {
    std::vector<Move> found;
    const std::vector<Move> solution = ReadSavedGame(BuiltInSolutionLines(), 50).Moves;
    for (size_t k = 0; k < solution.size() && found.size() < 64; k += 47) {
      const Move& m = solution[k];
      const int before = e.View().history.MoveCount;
      e.Play().ApplyMove(m.Kind, {m.Row, m.Col});
      if (e.View().history.MoveCount == before + 1) {
        found.push_back(m);
        e.Play().Undo();
      }
    }
    return found;
  }();
  return moves;
}

void Move_BuiltIn50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltIn);
  Engine& e = w.Rules();
  const std::vector<Move>& moves = AcceptedMoves(e);
  size_t k = 0;
  for (auto _ : state) {
    const Move& m = moves[k++ % moves.size()];
    const Clock::time_point start = Clock::now();
    e.Play().ApplyMove(m.Kind, {m.Row, m.Col});
    state.SetIterationTime(SecondsSince(start));
    e.Play().Undo();
    w.Settle();
  }
  state.counters["moves"] = static_cast<double>(moves.size());
}

void Undo_BuiltIn50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltIn);
  Engine& e = w.Rules();
  const std::vector<Move>& moves = AcceptedMoves(e);
  size_t k = 0;
  for (auto _ : state) {
    const Move& m = moves[k++ % moves.size()];
    e.Play().ApplyMove(m.Kind, {m.Row, m.Col});
    w.Settle();
    const Clock::time_point start = Clock::now();
    e.Play().Undo();
    state.SetIterationTime(SecondsSince(start));
  }
  w.Settle();
}

// Traces the chain through cell again and again. With clearFirst the previous trace's
// marks are taken down outside the timed part; without it they are on the board, as when the
// pointer moves within a chain, and the trace itself repaints them first.
void RunTrace(benchmark::State& state, Engine& e, Cell cell, bool clearFirst) {
  BenchWindow& w = BenchWindow::Get();
  for (auto _ : state) {
    if (clearFirst) e.Play().ClearMarks();
    w.Settle();
    const Clock::time_point start = Clock::now();
    e.Play().TraceGreenChain(cell);
    state.SetIterationTime(SecondsSince(start));
  }
  state.counters["cells"] = e.Screen().queue.QueueLength;
  e.Play().ClearMarks();
  w.Settle();
}

void TraceGreenChain_Checkerboard50x64_Unmarked(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::Checkerboard50x64);
  RunTrace(state, w.Rules(), {1, 1}, true);
}

void TraceGreenChain_Checkerboard50x64_OverMarks(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::Checkerboard50x64);
  RunTrace(state, w.Rules(), {1, 1}, false);
}

// A cell of the largest diagonal chain of green cells on the board.
Cell LargestChainCell(const Board& board) {
  std::vector<int> seen(static_cast<size_t>(board.Rows * board.Cols), 0);
  auto index = [&](int i, int j) { return static_cast<size_t>((i - 1) * board.Cols + (j - 1)); };
  int bestSize = 0;
  Cell best{1, 1};
  for (int i = 1; i <= board.Rows; ++i) {
    for (int j = 1; j <= board.Cols; ++j) {
      if (board.Cell(i, j).State != csGreen || seen[index(i, j)]) continue;
      int size = 0;
      std::deque<std::pair<int, int>> todo{{i, j}};
      seen[index(i, j)] = 1;
      while (!todo.empty()) {
        const auto [a, b] = todo.front();
        todo.pop_front();
        ++size;
        for (const auto& [da, db] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
          const int na = a + da, nb = b + db;
          if (!board.IsCellOnBoard(na, nb) || board.Cell(na, nb).State != csGreen || seen[index(na, nb)]) continue;
          seen[index(na, nb)] = 1;
          todo.push_back({na, nb});
        }
      }
      if (size > bestSize) {
        bestSize = size;
        best = {i, j};
      }
    }
  }
  return best;
}

void TraceGreenChain_BuiltInSolved_Longest(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltInSolved);
  RunTrace(state, w.Rules(), LargestChainCell(w.Rules().View().board), false);
}

void CheckSolved_BuiltIn50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltInSolved);
  Engine& e = w.Rules();
  for (auto _ : state) {
    w.Settle();
    const Clock::time_point start = Clock::now();
    e.Play().CheckSolved();
    state.SetIterationTime(SecondsSince(start));
  }
  state.counters["reached"] = e.Screen().queue.ReachedCount;
  w.Settle();
}

}  // namespace

void RegisterPlayBenchmarks(FillRatioReporter& reporter) {
  const Target withinOneMs{0.001, 0, "≤ 1 ms"};
  // Each iteration also restores the board and lets the window paint, outside the timed part;
  // a tenth of a second of timed moves is thousands of them.
  auto add = [&](const char* name, void (*run)(benchmark::State&), bool target) {
    benchmark::RegisterBenchmark(name, run)->UseManualTime()->MinTime(0.1)->Unit(benchmark::kMicrosecond);
    if (target) reporter.SetTarget(name, withinOneMs);
  };
  add("Move/BuiltIn50x64", Move_BuiltIn50x64, true);
  add("Undo/BuiltIn50x64", Undo_BuiltIn50x64, true);
  add("TraceGreenChain/Checkerboard50x64/Unmarked", TraceGreenChain_Checkerboard50x64_Unmarked, true);
  add("TraceGreenChain/Checkerboard50x64/OverMarks", TraceGreenChain_Checkerboard50x64_OverMarks, true);
  add("TraceGreenChain/BuiltInSolved/Longest", TraceGreenChain_BuiltInSolved_Longest, true);
  add("CheckSolved/BuiltIn50x64", CheckSolved_BuiltIn50x64, false);
}

}  // namespace kabefuda::bench
