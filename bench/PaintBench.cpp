// Painting figures, all on a 1920 x 1080 surface: the baseline fill, the full repaint of a fitted
// board (built-in 50 x 64 and 126 x 126, all white and every cell coloured), the grid repaint that
// every pan step costs, one cell, the copy of the image to the screen, and the flood fill's
// throughput over an open area.
#include <QImage>
#include <QWidget>

#include "app/MainWindow.h"
#include "bench/BenchSupport.h"
#include "bench/Benchmarks.h"
#include "files/BuiltInPuzzle.h"
#include "platform/Canvas.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda::bench {

namespace {

constexpr int64_t SurfacePixels = int64_t{SurfaceWidth} * SurfaceHeight;

// The yardstick of every ratio: one fill of the whole surface, alternating two colours so that
// every pass writes.
void Baseline_Fill1920x1080(benchmark::State& state) {
  QImage image(SurfaceWidth, SurfaceHeight, QImage::Format_RGB32);
  const uint colours[2] = {0xFF800000u, 0xFFFFFFFFu};
  int k = 0;
  for (auto _ : state) {
    image.fill(colours[k ^= 1]);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * SurfacePixels);
}

using Scene = BenchWindow::Scene;

void RunDrawBoard(benchmark::State& state, Scene scene) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(scene);
  for (auto _ : state) w.Panel().DrawBoard();
  w.Settle();
  state.counters["zoom"] = w.Image().Scale;
}

void DrawBoard_BuiltIn50x64_White(benchmark::State& state) { RunDrawBoard(state, Scene::BuiltIn); }
void DrawBoard_BuiltIn50x64_Solved(benchmark::State& state) { RunDrawBoard(state, Scene::BuiltInSolved); }
void DrawBoard_Board126_White(benchmark::State& state) { RunDrawBoard(state, Scene::Board126); }
void DrawBoard_Board126_Coloured(benchmark::State& state) { RunDrawBoard(state, Scene::Board126Coloured); }

void DrawGrid_BuiltIn50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltIn);
  for (auto _ : state) w.Form().boardPanel()->DrawGrid();
  // The cells are gone from the surface; put them back for whoever draws next.
  w.Form().boardPanel()->DrawBoard();
  w.Settle();
}

// An arrow-key pan step, one cell each way in turn: the view moves and the grid is repainted.
void PanStep_BuiltIn50x64(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltIn);
  BoardPanel& panel = w.Panel();
  int k = 0;
  for (auto _ : state) {
    const double dx = (k ^= 1) ? 2 : -2;
    panel.PanTo(panel.ViewCenterX() + dx, panel.ViewCenterY());
  }
  w.Form().boardPanel()->FitView();
  w.Settle();
}

// One cell with its number, cell after cell over the solved board: the unit every move, flood
// and chain trace repaints with.
void DrawCell_BuiltIn50x64_Solved(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltInSolved);
  const Board& board = w.Rules().View().board;
  int i = 1, j = 1;
  for (auto _ : state) {
    w.Form().boardPanel()->DrawCell(2 * i - 1, 2 * j - 1);
    if (++j > board.Cols) {
      j = 1;
      if (++i > board.Rows) i = 1;
    }
  }
  w.Settle();
}

// The whole image copied to the (offscreen) screen, as the window does after a full repaint.
void ShowImage_1920x1080(benchmark::State& state) {
  BenchWindow& w = BenchWindow::Get();
  w.Show(Scene::BuiltIn);
  for (auto _ : state) w.Image().repaint();
}

// The flood fill alone over an open 1920 x 1080 area, alternating two brush colours.
void FloodFill_Open1920x1080(benchmark::State& state) {
  Canvas canvas(SurfaceWidth, SurfaceHeight);
  const TColor brushes[2] = {clYellow, clLime};
  int k = 0;
  for (auto _ : state) {
    canvas.SetBrushColor(brushes[k ^= 1]);
    canvas.FloodFill(SurfaceWidth / 2, SurfaceHeight / 2, clBlack, fsBorder);
  }
  state.SetItemsProcessed(state.iterations() * SurfacePixels);
  state.SetBytesProcessed(state.iterations() * SurfacePixels * 4);
}

}  // namespace

void RegisterBaseline(FillRatioReporter&) {
  benchmark::RegisterBenchmark(BaselineName, Baseline_Fill1920x1080)->Unit(benchmark::kMillisecond);
}

void RegisterPaintBenchmarks(FillRatioReporter& reporter) {
  const Target fullRepaint{0.016, 8, "≤ 16 ms and ≤ 8 × fill"};
  struct Full {
    const char* name;
    void (*run)(benchmark::State&);
  };
  for (const Full& f : {Full{"DrawBoard/BuiltIn50x64/White", DrawBoard_BuiltIn50x64_White},
                        Full{"DrawBoard/BuiltIn50x64/Solved", DrawBoard_BuiltIn50x64_Solved},
                        Full{"DrawBoard/Board126/White", DrawBoard_Board126_White},
                        Full{"DrawBoard/Board126/Coloured", DrawBoard_Board126_Coloured}}) {
    benchmark::RegisterBenchmark(f.name, f.run)->Unit(benchmark::kMillisecond);
    reporter.SetTarget(f.name, fullRepaint);
  }
  benchmark::RegisterBenchmark("DrawGrid/BuiltIn50x64", DrawGrid_BuiltIn50x64)->Unit(benchmark::kMillisecond);
  reporter.SetTarget("DrawGrid/BuiltIn50x64", Target{0.004, 0, "≤ 4 ms"});
  benchmark::RegisterBenchmark("PanStep/BuiltIn50x64", PanStep_BuiltIn50x64)->Unit(benchmark::kMillisecond);
  reporter.SetTarget("PanStep/BuiltIn50x64", Target{0.004, 0, "≤ 4 ms"});
  benchmark::RegisterBenchmark("DrawCell/BuiltIn50x64/Solved", DrawCell_BuiltIn50x64_Solved)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ShowImage/1920x1080", ShowImage_1920x1080)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FloodFill/Open1920x1080", FloodFill_Open1920x1080)->Unit(benchmark::kMillisecond);
}

}  // namespace kabefuda::bench
