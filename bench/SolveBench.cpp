// Figures of judging: a hint on a 50 x 64 problem (from the empty board and from a board half
// done), judging that problem, making problems of 10 x 10 and 50 x 64 (a new seed each time),
// making problems at each level and size over seeds 1 to 5, and how long a cancel takes to stop
// the longest work there is: judging the hardest 126 x 126 board and making a 126 x 126
// problem, cancelled at moments spread over every stage of the work; and the live check of the
// editor, the settled cells of a problem just after one edit of a composer.
#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/Benchmarks.h"
#include "files/DecodedPuzzle.h"
#include "files/PuzzleText.h"
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "solve/RoomReading.h"
#include "solve/SettledCells.h"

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

// Making a problem: while colouring the board, walking toward a layout reasoning decides, joining
// small rooms and taking clues away. How long each stage takes depends on the machine and on the
// threads it gives the maker (seed 1 took 8 to 13 s on the 2-core build machine, under 3 s on 15
// cores), so the cancels fall at shares of one whole run made first: at 1 %, 5 % (colouring),
// 20 %, 40 % (the walk), 60 % and 85 % (joins, clues taken away).
void Cancel_GenerateBoard126x126(benchmark::State& state) {
  auto board = std::make_unique<Board>();
  auto work = [&](const solve::Limits& limits) { return !solve::Generate(126, 126, 1, *board, limits); };
  const auto start = std::chrono::steady_clock::now();
  work({});
  const double wholeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::vector<int> delaysMs;
  for (double share : {0.01, 0.05, 0.2, 0.4, 0.6, 0.85}) delaysMs.push_back(static_cast<int>(share * wholeMs));
  RunCancel(state, delaysMs, work);
}

// --- the settled cells after one edit ---

// The rooms in the order of their top-left cells, indexed again after an edit.
void Reindex(solve::Puzzle& puzzle) {
  std::sort(puzzle.Rooms.begin(), puzzle.Rooms.end(), [](const solve::RoomRect& a, const solve::RoomRect& b) {
    return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
  });
  solve::IndexRooms(puzzle);
}

// Two rooms side by side that together make a rectangle: the top-left one grows over the other,
// whose number goes (it would stand outside the top-left cell).
bool JoinTwoRooms(solve::Puzzle& puzzle, solve::Random& random) {
  const int count = static_cast<int>(puzzle.Rooms.size());
  for (int tries = 0; tries < 50; ++tries) {
    solve::RoomRect& a = puzzle.Rooms[random.Below(count)];
    const bool across = random.Below(2) == 0;
    const int r = across ? a.Top : a.Top + a.Height, c = across ? a.Left + a.Width : a.Left;
    if (r >= puzzle.Rows || c >= puzzle.Cols) continue;
    const int k = puzzle.RoomOf[puzzle.Index(r, c)];
    const solve::RoomRect b = puzzle.Rooms[k];
    if (across ? b.Top != a.Top || b.Height != a.Height : b.Left != a.Left || b.Width != a.Width) continue;
    if (across) a.Width += b.Width; else a.Height += b.Height;
    puzzle.Rooms.erase(puzzle.Rooms.begin() + k);
    return true;
  }
  return false;
}

// A line drawn across a room: the part with the top-left cell keeps the number.
bool SplitRoom(solve::Puzzle& puzzle, solve::Random& random) {
  for (int tries = 0; tries < 50; ++tries) {
    solve::RoomRect& a = puzzle.Rooms[random.Below(static_cast<int>(puzzle.Rooms.size()))];
    const bool across = random.Below(2) == 0;  // a line across the room, between two of its rows
    const int length = across ? a.Height : a.Width;
    if (length < 2) continue;
    const int cut = 1 + random.Below(length - 1);
    solve::RoomRect b = a;
    b.Clue = solve::kNoClue;
    if (across) {
      b.Top += cut;
      b.Height -= cut;
      a.Height = cut;
    } else {
      b.Left += cut;
      b.Width -= cut;
      a.Width = cut;
    }
    puzzle.Rooms.push_back(b);
    return true;
  }
  return false;
}

// A number taken away, or raised or lowered by one (kept between 0 and the room's size).
bool ChangeClue(solve::Puzzle& puzzle, solve::Random& random, bool remove) {
  std::vector<int> clued;
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k)
    if (puzzle.Rooms[k].Clue != solve::kNoClue) clued.push_back(k);
  if (clued.empty()) return false;
  solve::RoomRect& room = puzzle.Rooms[clued[random.Below(static_cast<int>(clued.size()))]];
  if (remove) {
    room.Clue = solve::kNoClue;
  } else {
    const int step = room.Clue == 0 || (room.Clue < room.Size() && random.Below(2)) ? 1 : -1;
    room.Clue = std::min(room.Clue + step, solve::kMaxClue);
  }
  return true;
}

// One edit a composer makes: a number taken away (most often), changed by one, a room split by
// a line drawn across it or two rooms joined by a line taken away. The edits build on each
// other, so a sequence drifts as a composer's work does.
void EditOnce(solve::Puzzle& puzzle, solve::Random& random) {
  for (;;) {
    const int kind = random.Below(10);
    const bool done = kind < 4   ? ChangeClue(puzzle, random, true)
                      : kind < 7 ? ChangeClue(puzzle, random, false)
                      : kind < 9 ? SplitRoom(puzzle, random)
                                 : JoinTwoRooms(puzzle, random);
    if (done) break;
  }
  Reindex(puzzle);
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// The time from the last edit to the settled cells: edits one after another on board, each
// followed by the analysis the editor runs. The figure is the median; p95 and max are counters,
// with the same two over the edits that leave solutions (an edit that leaves none is decided by
// reasoning at once), how many answers were one solution, several, none, or stopped by the
// guard of 60 s, the share of cells open, and the complete searches run on average.
void RunSettledAfterEdits(benchmark::State& state, const Board& board, int edits) {
  solve::Puzzle start;
  std::vector<int> faults;
  std::string why;
  if (!solve::ReadRooms(board, start, faults, why)) {
    state.SkipWithError(("the board is no problem: " + why).c_str());
    return;
  }
  for (auto _ : state) {
    solve::Puzzle puzzle = start;
    solve::Random random(12345);
    std::vector<double> seconds, solvable;
    std::map<solve::VerdictKind, int> kinds;
    double openShare = 0;
    int64_t searches = 0;
    int takenBack = 0;
    for (int e = 0; e < edits; ++e) {
      const solve::Puzzle before = puzzle;
      EditOnce(puzzle, random);
      Board edited;
      solve::BoardFromPuzzle(puzzle, edited);
      solve::Limits limits;
      limits.TimeLimitSeconds = 60;
      const auto begin = std::chrono::steady_clock::now();
      const solve::Settlement settled = solve::FindSettledCells(edited, limits);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
      ++kinds[settled.Kind];
      if (settled.Kind == solve::VerdictKind::Unique || settled.Kind == solve::VerdictKind::Several)
        solvable.push_back(seconds.back());
      openShare += static_cast<double>(settled.OpenCells) / puzzle.CellCount() / edits;
      searches += settled.Searches;
      // A composer takes back an edit that leaves no solution, or the rest of the sequence
      // would time boards without one, which reasoning alone decides.
      if (settled.Kind == solve::VerdictKind::None) {
        puzzle = before;
        ++takenBack;
      }
    }
    state.counters["taken_back"] = takenBack;
    state.counters["searches"] = static_cast<double>(searches) / edits;
    state.counters["p50_s"] = Percentile(seconds, 0.5);
    state.counters["p95_s"] = Percentile(seconds, 0.95);
    state.counters["max_s"] = Percentile(seconds, 1.0);
    if (!solvable.empty()) {
      state.counters["p50_solvable_s"] = Percentile(solvable, 0.5);
      state.counters["p95_solvable_s"] = Percentile(solvable, 0.95);
    }
    state.counters["unique"] = kinds[solve::VerdictKind::Unique];
    state.counters["several"] = kinds[solve::VerdictKind::Several];
    state.counters["none"] = kinds[solve::VerdictKind::None];
    state.counters["stopped"] = kinds[solve::VerdictKind::Stopped];
    state.counters["open"] = openShare;
    state.SetIterationTime(Percentile(seconds, 0.5));
  }
}

constexpr int kEditsAt50x64 = 20;
constexpr int kEditsAt126x126 = 8;

void RunSettledOfBoardFile(benchmark::State& state, const std::string& name, int edits) {
  const std::unique_ptr<Board> board = BenchBoard(name);
  RunSettledAfterEdits(state, *board, edits);
}

// A problem the program makes, made before the figure is taken.
void RunSettledOfMadeProblem(benchmark::State& state, solve::Difficulty level, int rows, int cols, int seed,
                             int edits) {
  auto board = std::make_unique<Board>();
  solve::Verdict made;
  if (!solve::MakeProblem(rows, cols, level, seed, *board, made)) {
    state.SkipWithError("no problem made");
    return;
  }
  RunSettledAfterEdits(state, *board, edits);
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
  // The live check: one run each, as every figure is already a median over a sequence of edits.
  auto settledFigure = [&](const std::string& name, double target, const char* text, auto run) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    reporter.SetTarget(name, Target{target, 0, text});
  };
  const char* target50x64 = "≤ 200 ms median, ≤ 500 ms p95";
  for (const char* kind : {"unique", "several", "clue-poor", "none"})
    settledFigure(std::string("Settled/50x64-") + kind, 0.2, target50x64, [kind](benchmark::State& state) {
      RunSettledOfBoardFile(state, std::string("50x64-") + kind + ".txt", kEditsAt50x64);
    });
  for (const LevelFigure& level : {LevelFigure{solve::Difficulty::Easy, "Easy"}, LevelFigure{solve::Difficulty::Medium, "Medium"},
                                   LevelFigure{solve::Difficulty::Hard, "Hard"}})
    for (int seed = 1; seed <= 3; ++seed)
      settledFigure(std::string("Settled/Made/") + level.name + "/50x64/s" + std::to_string(seed), 0.2, target50x64,
                    [level, seed](benchmark::State& state) {
                      RunSettledOfMadeProblem(state, level.level, 50, 64, seed, kEditsAt50x64);
                    });
  for (const char* kind : {"clue-rich", "half-clues"})
    settledFigure(std::string("Settled/126x126-") + kind, 2.0, "≤ 2 s median", [kind](benchmark::State& state) {
      RunSettledOfBoardFile(state, std::string("126x126-") + kind + ".txt", kEditsAt126x126);
    });
  settledFigure("Settled/Made/Easy/126x126/s1", 2.0, "≤ 2 s median", [](benchmark::State& state) {
    RunSettledOfMadeProblem(state, solve::Difficulty::Easy, 126, 126, 1, kEditsAt126x126);
  });
}

}  // namespace kabefuda::bench
