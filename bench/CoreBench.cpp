// Figures of the rules and of loading: building the rooms of a 126 x 126 board (no wall inside,
// and a wall on every edge), loading the built-in problem, and loading a saved game of 10,000
// moves with its replay. Loads are measured in the window (fitted, painted, pending events
// handled after every replayed move, as the program does) and, for the rules' own share, with
// effects that do nothing. A saved game of 15,000 moves is opened whole as the play panel's open
// opens a file: read, checked, replayed and painted until nothing is left to show, with the frames
// the screen was given meanwhile (view/ScreenFrames.h).
#include <QCoreApplication>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "bench/BenchSupport.h"
#include "bench/Benchmarks.h"
#include "board/RoomBuilder.h"
#include "files/BuiltInPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "view/ScreenFrames.h"

namespace kabefuda::bench {

namespace {

std::unique_ptr<Board> Board126(bool everyWall) {
  auto board = std::make_unique<Board>();
  board->Rows = board->Cols = MaxSide;
  board->ClearBoard();
  if (everyWall) {
    for (int r = 1; r < 2 * MaxSide; ++r)
      for (int c = 1; c < 2 * MaxSide; ++c)
        if ((r + c) % 2 != 0) board->Grid(r, c).State = esThick;
  }
  return board;
}

void RunBuildRooms(benchmark::State& state, bool everyWall) {
  const std::unique_ptr<Board> board = Board126(everyWall);
  for (auto _ : state) {
    const RoomBuildResult result = BuildRoomsOf(*board);
    benchmark::DoNotOptimize(result.Ok);
  }
  state.counters["rooms"] = board->RoomCount;
}

void BuildRooms_Board126_NoWalls(benchmark::State& state) { RunBuildRooms(state, false); }
void BuildRooms_Board126_EveryWall(benchmark::State& state) { RunBuildRooms(state, true); }

void RunRulesLoad(benchmark::State& state, const std::vector<std::string>& lines, bool readMoves) {
  CountedRepaints repaints;
  SilentDialogue dialogue;
  auto engine = std::make_unique<Engine>(Surroundings{repaints, dialogue, dialogue}, RunFolder());
  for (auto _ : state) {
    if (!engine->Files().LoadPuzzleText(lines, readMoves)) state.SkipWithError("the text was refused");
    engine->Files().FinishLoad();
  }
  state.counters["moves"] = engine->View().history.MoveCount;
}

void RunWindowLoad(benchmark::State& state, const std::vector<std::string>& lines, bool readMoves) {
  BenchWindow& w = BenchWindow::Get();
  Engine& e = w.Rules();
  for (auto _ : state) {
    state.PauseTiming();
    w.Forget();
    w.Settle();
    state.ResumeTiming();
    if (!e.Files().LoadPuzzleText(lines, readMoves)) state.SkipWithError("the text was refused");
    // The steps of the load, run by the window's event loop.
    while (e.IsLoading()) QCoreApplication::processEvents();
    // What the load left to paint is part of it.
    w.Settle();
  }
  state.counters["moves"] = e.View().history.MoveCount;
}

// The play panel's open of a saved game written to a file first: the whole open, from reading the
// file to the last replayed move painted; with the window's repaints flushed once a frame, or once
// a turn of the event loop as Qt flushes them by itself (coalescing off), for comparison.
void RunSavedGameOpen(benchmark::State& state, bool coalescing) {
  std::string text;
  for (const std::string& line : LongerGameLines()) text += line + "\r\n";
  const std::string file = RunFolder() + "/KabefudaLong_.txt";
  std::string error;
  if (!WriteFileAtomically(file, text, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  BenchWindow& w = BenchWindow::Get();
  Engine& e = w.Rules();
  ScreenFrames* frames = w.Form().findChild<ScreenFrames*>();
  if (!frames) {
    state.SkipWithError("the window has no screen frames");
    return;
  }
  frames->SetCoalescing(coalescing);
  for (auto _ : state) {
    state.PauseTiming();
    w.Forget();
    w.Settle();
    state.ResumeTiming();
    e.Files().OpenPuzzleFile(FileKind::Game, file);
    while (e.IsLoading()) QCoreApplication::processEvents();
    w.Settle();
  }
  state.counters["moves"] = e.View().history.MoveCount;
  // The frames the screen was given while the last open replayed its moves.
  if (coalescing) state.counters["frames"] = frames->FramesFlushed();
  frames->SetCoalescing(true);
  if (e.View().history.MoveCount != LongerGameMoves) state.SkipWithError("the saved game was not replayed whole");
}

void Open_SavedGame15000_Window(benchmark::State& state) { RunSavedGameOpen(state, true); }
void Open_SavedGame15000_WindowEveryMove(benchmark::State& state) { RunSavedGameOpen(state, false); }

void Load_BuiltIn_Rules(benchmark::State& state) { RunRulesLoad(state, BuiltInPuzzleLines(), false); }
void Load_BuiltIn_Window(benchmark::State& state) { RunWindowLoad(state, BuiltInPuzzleLines(), false); }
void Replay_LongGame10000_Rules(benchmark::State& state) { RunRulesLoad(state, LongGameLines(), true); }
void Replay_LongGame10000_Window(benchmark::State& state) { RunWindowLoad(state, LongGameLines(), true); }

// An edit of a 126 x 126 problem with a wall on every edge taken back and made again through the
// rules: the snapshot, the board's walls and clues put back, the live check told. One iteration
// is one undo and one redo.
void EditUndoRedo_Board126_Rules(benchmark::State& state) {
  CountedRepaints repaints;
  SilentDialogue dialogue;
  auto engine = std::make_unique<Engine>(Surroundings{repaints, dialogue, dialogue}, RunFolder());
  if (!engine->Files().LoadPuzzleText(SplitLines(ProblemTextOf(*Board126(true))), false))
    state.SkipWithError("the text was refused");
  engine->Files().FinishLoad();
  engine->Edit().BeginCluePick({1, 1});
  engine->Edit().ChooseClue(1);
  if (!engine->Edit().CanUndoEdit()) state.SkipWithError("no edit to take back");
  for (auto _ : state) {
    engine->Edit().UndoEdit();
    engine->Edit().RedoEdit();
  }
  benchmark::DoNotOptimize(engine->View().board.Cell(1, 1).Clue);
}

}  // namespace

void RegisterCoreBenchmarks(FillRatioReporter& reporter) {
  benchmark::RegisterBenchmark("BuildRooms/Board126/NoWalls", BuildRooms_Board126_NoWalls)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BuildRooms/Board126/EveryWall", BuildRooms_Board126_EveryWall)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("EditUndoRedo/Board126/Rules", EditUndoRedo_Board126_Rules)
      ->Unit(benchmark::kMicrosecond);
  reporter.SetTarget("EditUndoRedo/Board126/Rules", Target{0.002, 0, "≤ 2 ms (an undo and a redo)"});
  benchmark::RegisterBenchmark("Load/BuiltIn/Rules", Load_BuiltIn_Rules)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Load/BuiltIn/Window", Load_BuiltIn_Window)->Unit(benchmark::kMillisecond);
  // Built before the timing starts: the game is made by playing it through the rules.
  LongGameLines();
  benchmark::RegisterBenchmark("Replay/LongGame10000/Rules", Replay_LongGame10000_Rules)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Replay/LongGame10000/Window", Replay_LongGame10000_Window)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  reporter.SetTarget("Replay/LongGame10000/Window", Target{2.0, 0, "≤ 2 s"});
  LongerGameLines();
  benchmark::RegisterBenchmark("Open/SavedGame15000/Window", Open_SavedGame15000_Window)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  reporter.SetTarget("Open/SavedGame15000/Window", Target{0.3, 0, "≤ 0.3 s"});
  benchmark::RegisterBenchmark("Open/SavedGame15000/WindowEveryMove", Open_SavedGame15000_WindowEveryMove)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
}

}  // namespace kabefuda::bench
