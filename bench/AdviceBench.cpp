// Figures of the composer's advice: the next clue of a problem with several solutions, on the
// live check's 50 x 64 benchmark boards and on made problems thinned until a clue is missing;
// and the clues that are not needed of unique problems at 50 x 64 and 126 x 126.
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/Benchmarks.h"
#include "edit/CluePicker.h"
#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "solve/ClueOnBoard.h"
#include "solve/NextClue.h"
#include "solve/RedundantClues.h"
#include "solve/SettledCells.h"

namespace kabefuda::bench {

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<Board> AdviceBoard(const std::string& name) {
  const std::string path = std::string(KABEFUDA_SOURCE_DIR) + "/bench/boards/" + name;
  return BoardOfPicture(SplitLines(ReadFileBytes(path).value_or("")));
}

std::unique_ptr<Board> MadeBoard(solve::Difficulty level, int rows, int cols, int seed) {
  auto board = std::make_unique<Board>();
  solve::Verdict made;
  if (!solve::MakeProblem(rows, cols, level, seed, *board, made)) return nullptr;
  return board;
}

// The clues of board in a fixed shuffled order of seed.
std::vector<Cell> ShuffledClues(const Board& board, uint64_t seed) {
  std::vector<Cell> clues;
  for (int r = 1; r <= board.Rows; ++r)
    for (int c = 1; c <= board.Cols; ++c)
      if (IsClueChar(board.Cell(r, c).Clue)) clues.push_back({r, c});
  std::mt19937_64 random(seed);
  for (size_t i = clues.size(); i > 1; --i) std::swap(clues[i - 1], clues[random() % i]);
  return clues;
}

// A composer's problem a clue or more short: the clues of a unique board taken away in a fixed
// random order until it has several solutions. A board with several already stays as it is.
std::unique_ptr<Board> ThinnedToSeveral(const Board& board, uint64_t seed) {
  std::unique_ptr<Board> thinned = solve::CopyOfBoard(board);
  for (const Cell& clue : ShuffledClues(board, seed)) {
    const solve::VerdictKind kind = solve::FindSettledCells(*thinned).Kind;
    if (kind == solve::VerdictKind::Several) return thinned;
    if (kind != solve::VerdictKind::Unique) return nullptr;
    solve::ClearClue(*thinned, clue);
  }
  return solve::FindSettledCells(*thinned).Kind == solve::VerdictKind::Several ? std::move(thinned) : nullptr;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// How the proposal is asked for: by the composer's command, from nothing; or by the editor's live
// check, from its analysis of the problem (not timed: it is on show already) and within the clue
// picker's numbers, which is what the window waits for between the status and the line.
enum class Asked { FromNothing, FromLiveCheck };

// The proposal on each of boards: the figure is the median time; the share of boards with a
// proposal, the cells it settles and the candidates tried are counters.
void RunNextClue(benchmark::State& state, const std::vector<std::unique_ptr<Board>>& boards,
                 Asked asked = Asked::FromNothing) {
  if (boards.empty()) {
    state.SkipWithError("no board with several solutions");
    return;
  }
  for (auto _ : state) {
    std::vector<double> seconds;
    double found = 0, settled = 0, tried = 0;
    for (const auto& board : boards) {
      std::optional<solve::Settlement> known;
      if (asked == Asked::FromLiveCheck) known = solve::FindSettledCells(*board);
      const Clock::time_point begin = Clock::now();
      const solve::NextClue next = known ? solve::ProposeNextClue(*board, {}, LargestPickedClue, &*known)
                                         : solve::ProposeNextClue(*board);
      seconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
      found += next.Found ? 1 : 0;
      settled += next.NewlySettled;
      tried += next.CandidatesTried;
    }
    const double count = static_cast<double>(boards.size());
    state.counters["boards"] = count;
    state.counters["found"] = found / count;
    state.counters["settles"] = settled / count;
    state.counters["tried"] = tried / count;
    state.counters["max_s"] = *std::max_element(seconds.begin(), seconds.end());
    state.SetIterationTime(Median(seconds));
  }
}

// Five thinnings of a unique board (or the board itself when it has several solutions already).
std::vector<std::unique_ptr<Board>> SeveralOf(const Board* start) {
  std::vector<std::unique_ptr<Board>> boards;
  if (!start) return boards;
  if (solve::FindSettledCells(*start).Kind == solve::VerdictKind::Several) {
    boards.push_back(solve::CopyOfBoard(*start));
    return boards;
  }
  for (uint64_t seed = 1; seed <= 5; ++seed)
    if (std::unique_ptr<Board> thinned = ThinnedToSeveral(*start, seed)) boards.push_back(std::move(thinned));
  return boards;
}

void RunRedundant(benchmark::State& state, const Board* board) {
  if (!board) {
    state.SkipWithError("no problem made");
    return;
  }
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    const solve::RedundantClues redundant = solve::FindRedundantClues(*board);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    if (!redundant.Complete) state.SkipWithError(("not complete: " + redundant.Reason).c_str());
    state.counters["removable"] = static_cast<double>(redundant.Removable.size());
  }
  state.counters["clues"] = static_cast<double>(ShuffledClues(*board, 0).size());
}

struct LevelName {
  solve::Difficulty Level;
  const char* Name;
};
constexpr LevelName kLevels[] = {
    {solve::Difficulty::Easy, "Easy"}, {solve::Difficulty::Medium, "Medium"}, {solve::Difficulty::Hard, "Hard"}};

}  // namespace

void RegisterAdviceBenchmarks(FillRatioReporter& reporter) {
  // One run each: every next-clue figure is a median over boards already, and the boards are
  // made when the figure runs, not when the program starts.
  auto figure = [&](const std::string& name, double target, const char* text, auto run) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    reporter.SetTarget(name, Target{target, 0, text});
  };
  for (const char* kind : {"unique", "several", "clue-poor"})
    figure(std::string("Advice/NextClue/50x64-") + kind, 1.0, "≤ 1 s median", [kind](benchmark::State& state) {
      RunNextClue(state, SeveralOf(AdviceBoard(std::string("50x64-") + kind + ".txt").get()));
    });
  for (const char* kind : {"unique", "several", "clue-poor"})
    figure(std::string("Advice/NextClue/FromLiveCheck/50x64-") + kind, 1.0, "≤ 1 s median", [kind](benchmark::State& state) {
      RunNextClue(state, SeveralOf(AdviceBoard(std::string("50x64-") + kind + ".txt").get()), Asked::FromLiveCheck);
    });
  for (const LevelName& level : kLevels)
    for (int seed = 1; seed <= 3; ++seed)
      figure(std::string("Advice/NextClue/Made/") + level.Name + "/50x64/s" + std::to_string(seed), 1.0,
             "≤ 1 s median", [level, seed](benchmark::State& state) {
               RunNextClue(state, SeveralOf(MadeBoard(level.Level, 50, 64, seed).get()));
             });
  figure("Advice/Redundant/50x64-unique", 2.0, "≤ 2 s", [](benchmark::State& state) {
    RunRedundant(state, AdviceBoard("50x64-unique.txt").get());
  });
  for (const LevelName& level : kLevels)
    for (int seed = 1; seed <= 3; ++seed)
      figure(std::string("Advice/Redundant/Made/") + level.Name + "/50x64/s" + std::to_string(seed), 2.0, "≤ 2 s",
             [level, seed](benchmark::State& state) {
               RunRedundant(state, MadeBoard(level.Level, 50, 64, seed).get());
             });
  figure("Advice/Redundant/Made/Easy/126x126/s1", 10.0, "≤ 10 s", [](benchmark::State& state) {
    RunRedundant(state, MadeBoard(solve::Difficulty::Easy, 126, 126, 1).get());
  });
}

}  // namespace kabefuda::bench
