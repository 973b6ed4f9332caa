// The settled cells against brute force: on small boards the cells with one colour in every
// solution are the intersection of all solutions, which enumerating every colouring gives; the
// verdict and grade must be Judge's; a stopped analysis may leave cells open but never claims a
// cell that is not settled.
#include "solve/SettledCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "solve/Solver.h"
#include "support/PuzzleFixture.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using solve::FindSettledCells;
using solve::Settlement;
using solve::VerdictKind;

std::unique_ptr<Board> BenchBoard(const std::string& name) {
  const std::optional<std::string> bytes = ReadFileBytes(std::string(KABEFUDA_SOURCE_DIR) + "/bench/boards/" + name);
  return BoardFromPicture(SplitLines(bytes.value_or("")));
}

// The colour every solution gives a cell, csWhite where two solutions differ.
std::vector<CellColour> CommonColours(const std::vector<std::vector<bool>>& solutions) {
  std::vector<CellColour> common = ColoursOf(solutions.front());
  for (const auto& solution : solutions)
    for (size_t v = 0; v < common.size(); ++v)
      if (common[v] != (solution[v] ? csGreen : csYellow)) common[v] = csWhite;
  return common;
}

// Compares with every solution, and with Judge; returns the kind for the caller's tally.
VerdictKind ExpectAgreesWithBruteForce(const Board& board) {
  const Settlement settled = FindSettledCells(board);
  const solve::Verdict verdict = solve::Judge(board);
  const auto solutions = BruteForceSolutions(board, size_t{1} << 20);
  EXPECT_TRUE(settled.Complete);
  EXPECT_EQ(settled.Kind, verdict.Kind);
  if (solutions.empty()) {
    EXPECT_EQ(settled.Kind, VerdictKind::None);
    EXPECT_TRUE(settled.Settled.empty());
    return settled.Kind;
  }
  const std::vector<CellColour> common = CommonColours(solutions);
  EXPECT_EQ(settled.Kind, solutions.size() == 1 ? VerdictKind::Unique : VerdictKind::Several);
  EXPECT_EQ(settled.Settled, common);
  EXPECT_EQ(settled.OpenCells, std::count(common.begin(), common.end(), csWhite));
  if (settled.Kind == VerdictKind::Unique) {
    EXPECT_EQ(settled.Grade, verdict.Grade);
    EXPECT_EQ(settled.TrialSteps, verdict.TrialSteps);
  }
  return settled.Kind;
}

TEST(SettledCellsTest, AgreesWithEverySolutionOnRandomSmallBoards) {
  const int sizes[][2] = {{1, 4}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}};
  std::map<VerdictKind, int> seen;
  for (const auto& size : sizes)
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed);
      ++seen[ExpectAgreesWithBruteForce(*RandomSmallProblem(size[0], size[1], seed * 7919 + size[0] * 31 + size[1]))];
    }
  // Without the three answers in numbers the comparison proves little.
  EXPECT_GT(seen[VerdictKind::Unique], 10);
  EXPECT_GT(seen[VerdictKind::Several], 10);
  EXPECT_GT(seen[VerdictKind::None], 10);
}

// Without clues nearly every cell is open, and the few settled ones (corners of tight rooms)
// come from the search alone.
TEST(SettledCellsTest, AgreesWithEverySolutionOnBoardsWithoutClues) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    const solve::Puzzle puzzle = RandomSmallPuzzle(4, 5, seed, false);
    Board board;
    solve::BoardFromPuzzle(puzzle, board);
    ExpectAgreesWithBruteForce(board);
  }
}

TEST(SettledCellsTest, AgreesWithEverySolutionOnBandedAndStripedBoards) {
  for (const NamedPicture& named : BandedAndStripedBoards()) {
    SCOPED_TRACE(named.Name);
    ExpectAgreesWithBruteForce(*BoardFromPicture(named.Picture));
  }
}

// Problems made at each level: every cell settled to the solution, graded at the level asked.
TEST(SettledCellsTest, SettlesEveryCellOfAMadeProblemAndGradesItAsJudgeDoes) {
  for (const solve::Difficulty level : {solve::Difficulty::Easy, solve::Difficulty::Medium, solve::Difficulty::Hard})
    for (uint64_t seed = 1; seed <= 2; ++seed) {
      SCOPED_TRACE(::testing::Message() << solve::LevelName(level) << " seed " << seed);
      Board board;
      solve::Verdict made;
      ASSERT_TRUE(solve::MakeProblem(12, 12, level, seed, board, made));
      const Settlement settled = FindSettledCells(board);
      EXPECT_TRUE(settled.Complete);
      EXPECT_EQ(settled.Kind, VerdictKind::Unique);
      EXPECT_EQ(settled.OpenCells, 0);
      EXPECT_EQ(settled.Settled, made.Solution);
      EXPECT_EQ(settled.Grade, level);
      EXPECT_EQ(settled.TrialSteps, made.TrialSteps);
    }
}

// The board turned over its main diagonal: cell (r, c) goes to (c, r).
std::unique_ptr<Board> Transposed(Board& board) {
  solve::Puzzle puzzle;
  std::string why;
  EXPECT_TRUE(solve::PuzzleFromBoard(board, puzzle, why)) << why;
  solve::Puzzle turned;
  turned.Rows = puzzle.Cols;
  turned.Cols = puzzle.Rows;
  for (const solve::RoomRect& room : puzzle.Rooms) turned.Rooms.push_back({room.Left, room.Top, room.Width, room.Height, room.Clue});
  std::sort(turned.Rooms.begin(), turned.Rooms.end(), [](const solve::RoomRect& a, const solve::RoomRect& b) {
    return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
  });
  solve::IndexRooms(turned);
  auto out = std::make_unique<Board>();
  solve::BoardFromPuzzle(turned, *out);
  return out;
}

// On a large board helper searches ask about blocks of the candidates beside the first search.
// The cells settled must still be exactly those of one colour in every solution: none where two
// of Judge's solutions differ, each with the colour both give it, and the same cells, turned over,
// on the board turned over (whose searches get other blocks and find other solutions).
TEST(SettledCellsTest, SharedOutSearchesSettleWhatOneWouldOnALargeBoard) {
  const auto board = BenchBoard("126x126-half-clues.txt");
  solve::Puzzle puzzle;
  std::string why;
  ASSERT_TRUE(solve::PuzzleFromBoard(*board, puzzle, why)) << why;
  solve::Colouring known;
  ASSERT_TRUE(solve::Solver(puzzle).Reason(false, known));
  ASSERT_GE(std::count(known.begin(), known.end(), csWhite), 4096) << "too few cells left to share out";

  const Settlement settled = FindSettledCells(*board);
  ASSERT_TRUE(settled.Complete);
  ASSERT_EQ(settled.Kind, VerdictKind::Several);
  const solve::Verdict verdict = solve::Judge(*board);
  ASSERT_EQ(verdict.Kind, VerdictKind::Several);
  for (size_t v = 0; v < settled.Settled.size(); ++v) {
    if (verdict.Solution[v] != verdict.OtherSolution[v]) {
      EXPECT_EQ(settled.Settled[v], csWhite) << "cell " << v;
    }
    if (settled.Settled[v] != csWhite) {
      EXPECT_EQ(settled.Settled[v], verdict.Solution[v]) << "cell " << v;
    }
  }
  EXPECT_EQ(settled.OpenCells, std::count(settled.Settled.begin(), settled.Settled.end(), csWhite));

  const auto turned = Transposed(*board);
  const Settlement turnedSettled = FindSettledCells(*turned);
  ASSERT_TRUE(turnedSettled.Complete);
  ASSERT_EQ(turnedSettled.Settled.size(), settled.Settled.size());
  for (int r = 0; r < board->Rows; ++r)
    for (int c = 0; c < board->Cols; ++c)
      EXPECT_EQ(turnedSettled.Settled[c * board->Rows + r], settled.Settled[r * board->Cols + c]) << r << ", " << c;
}

TEST(SettledCellsTest, RefusesBoardsThatAreNoProblem) {
  const std::vector<std::string> pictures[] = {
      {"   2   3", "+-+-+-+", "| |   |", "+ +-+-+", "|   | |", "+-+-+-+"},  // an L-shaped room
      {"   2   2", "+-+-+", "| | |", "+ +-+", "|1| |", "+-+-+"},            // a number below the top-left cell
  };
  for (const auto& picture : pictures) {
    const auto board = BoardFromPicture(picture);
    const Settlement settled = FindSettledCells(*board);
    EXPECT_EQ(settled.Kind, VerdictKind::BadBoard);
    EXPECT_TRUE(settled.Complete);
    EXPECT_TRUE(settled.Settled.empty());
    EXPECT_FALSE(settled.Reason.empty());
    EXPECT_EQ(settled.FaultCells, solve::Judge(*board).FaultCells);
  }
}

TEST(SettledCellsTest, NamesWhereReasoningMetTheContradiction) {
  const auto board = BoardFromPicture({"   1   3", "+-+-+-+", "|2  | |", "+-+-+-+"});
  const Settlement settled = FindSettledCells(*board);
  EXPECT_EQ(settled.Kind, VerdictKind::None);
  EXPECT_TRUE(settled.Complete);
  EXPECT_FALSE(settled.Conflict.empty());
}

// What a stopped analysis claims must hold: every cell it gives a colour has that colour in
// the complete answer. Limits spread from nothing to most of the whole run catch each stage.
TEST(SettledCellsTest, StoppedEarlyClaimsOnlySettledCells) {
  for (const char* name : {"50x64-clue-poor.txt", "50x64-several.txt"}) {
    SCOPED_TRACE(name);
    const auto board = BenchBoard(name);
    const auto start = std::chrono::steady_clock::now();
    const Settlement whole = FindSettledCells(*board);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(whole.Complete);
    ASSERT_EQ(whole.Kind, VerdictKind::Several);
    for (double share : {1e-9, 0.02, 0.1, 0.3, 0.6, 0.9}) {
      solve::Limits limits;
      limits.TimeLimitSeconds = std::max(1e-9, share * seconds);
      const Settlement part = FindSettledCells(*board, limits);
      if (part.Complete) continue;  // a faster run than the first: nothing stopped to check
      SCOPED_TRACE(::testing::Message() << "stopped after " << limits.TimeLimitSeconds << " s");
      EXPECT_EQ(part.Reason, "time limit reached");
      EXPECT_TRUE(part.Kind == VerdictKind::Stopped || part.Kind == VerdictKind::Several);
      ASSERT_EQ(part.Settled.size(), whole.Settled.size());
      for (size_t v = 0; v < part.Settled.size(); ++v)
        if (part.Settled[v] != csWhite) {
          EXPECT_EQ(part.Settled[v], whole.Settled[v]) << "cell " << v;
        }
    }
  }
}

TEST(SettledCellsTest, CancelledBeforeItStartsProvesNothing) {
  std::atomic<bool> cancel{true};
  solve::Limits limits;
  limits.Cancel = &cancel;
  const auto board = BenchBoard("50x64-unique.txt");
  const Settlement settled = FindSettledCells(*board, limits);
  EXPECT_EQ(settled.Kind, VerdictKind::Stopped);
  EXPECT_FALSE(settled.Complete);
  EXPECT_EQ(settled.Reason, "cancelled");
  EXPECT_EQ(settled.Settled, std::vector<CellColour>(board->CellCount(), csWhite));
}

// The board the search does not decide: a cancel raised while it searches ends the work soon.
TEST(SettledCellsTest, CancelDuringTheSearchStopsSoon) {
  const auto board = BenchBoard("126x126-banded-none.txt");
  std::atomic<bool> cancel{false};
  solve::Limits limits;
  limits.Cancel = &cancel;
  Settlement settled;
  std::chrono::steady_clock::time_point raised, ended;
  std::thread worker([&] {
    settled = FindSettledCells(*board, limits);
    ended = std::chrono::steady_clock::now();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  raised = std::chrono::steady_clock::now();
  cancel = true;
  worker.join();
  EXPECT_EQ(settled.Kind, VerdictKind::Stopped);
  EXPECT_FALSE(settled.Complete);
  EXPECT_EQ(settled.Reason, "cancelled");
  // A tenth of a second is promised; the margin is for a machine busy with other builds.
  EXPECT_LT(std::chrono::duration<double>(ended - raised).count(), 0.5);
  EXPECT_EQ(settled.Settled.size(), static_cast<size_t>(board->CellCount()));
}

}  // namespace
}  // namespace kabefuda::testing
