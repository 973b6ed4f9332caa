// Judge against brute force on small boards, and on boards that are no problems at all.
#include "solve/Judge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "solve/SolutionCheck.h"
#include "support/SolveFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda::testing {
namespace {

using solve::Judge;
using solve::Verdict;
using solve::VerdictKind;

// Cells come out in index order, counted from 1: index 7 on 5 columns is cell (2, 3). The order
// matters, because the verdict's own list is compared with this one element by element.
std::vector<Cell> DifferingCells(const Board& board, const std::vector<CellColour>& a, const std::vector<CellColour>& b) {
  std::vector<Cell> cells;
  for (int v = 0; v < board.CellCount(); ++v)
    if (a[v] != b[v]) cells.push_back({v / board.Cols + 1, v % board.Cols + 1});
  return cells;
}

// An ASSERT in here leaves only this helper, so the calling loop goes on to its next board. With
// several solutions, the two in the verdict are checked against the rules rather than against
// particular brute-force results, since either side may find them in its own order.
void ExpectAgreesWithBruteForce(const Board& board, const Verdict& verdict) {
  const auto brute = BruteForceSolutions(board);
  switch (brute.size()) {
    case 0:
      EXPECT_EQ(verdict.Kind, VerdictKind::None);
      break;
    case 1:
      ASSERT_EQ(verdict.Kind, VerdictKind::Unique);
      EXPECT_EQ(verdict.Solution, ColoursOf(brute[0]));
      EXPECT_TRUE(solve::PassesCompletionRules(board, verdict.Solution));
      break;
    default:
      ASSERT_EQ(verdict.Kind, VerdictKind::Several);
      EXPECT_NE(verdict.Solution, verdict.OtherSolution);
      EXPECT_TRUE(solve::PassesCompletionRules(board, verdict.Solution));
      EXPECT_TRUE(solve::PassesCompletionRules(board, verdict.OtherSolution));
      EXPECT_EQ(verdict.Differences, DifferingCells(board, verdict.Solution, verdict.OtherSolution));
  }
}

TEST(JudgeTest, AgreesWithBruteForceOnSmallBoards) {
  const int sizes[][2] = {{1, 4}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}};
  std::map<VerdictKind, int> seen;
  for (const auto& size : sizes) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      // Seeds differ between sizes as well as within one: the part from the size runs from 35 for
      // 1 x 4 to 129 for 4 x 5, each different and far below the step of 7919. Seed 1 at 3 x 4
      // gives 7919 + 93 + 4 = 8016.
      const auto board = RandomSmallProblem(size[0], size[1], seed * 7919 + size[0] * 31 + size[1]);
      const Verdict verdict = Judge(*board);
      SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed);
      ++seen[verdict.Kind];
      ExpectAgreesWithBruteForce(*board, verdict);
    }
  }
  // The random problems must exercise every answer, or the comparison proves little.
  EXPECT_GT(seen[VerdictKind::Unique], 10);
  EXPECT_GT(seen[VerdictKind::Several], 10);
  EXPECT_GT(seen[VerdictKind::None], 10);
}

// Boards of the kinds the complete search finds hardest, small enough for brute force.
TEST(JudgeTest, AgreesWithBruteForceOnBandedAndStripedBoards) {
  for (const NamedPicture& named : BandedAndStripedBoards()) {
    SCOPED_TRACE(named.Name);
    const auto board = BoardFromPicture(named.Picture);
    ExpectAgreesWithBruteForce(*board, Judge(*board));
  }
}

// Every row one room (or every column): each line of three cells across three rooms needs a
// green, the greens chain from edge to edge and cut the yellow cells apart, so there is no
// solution. A search that learnt those chains one at a time ran past any limit at 20 x 40.
std::unique_ptr<Board> StripedBoard(int rows, int cols, bool byRows) {
  // The rectangles are first row, first column, height and width, counted from 0. With 3 x 6 by
  // rows the rooms are {0, 0, 1, 6}, {1, 0, 1, 6} and {2, 0, 1, 6}. They carry no clues.
  solve::Puzzle puzzle;
  puzzle.Rows = rows;
  puzzle.Cols = cols;
  for (int k = 0; k < (byRows ? rows : cols); ++k)
    puzzle.Rooms.push_back(byRows ? solve::RoomRect{k, 0, 1, cols} : solve::RoomRect{0, k, rows, 1});
  // Run once the list of rooms is complete, and before the board is written from the puzzle.
  solve::IndexRooms(puzzle);
  auto board = std::make_unique<Board>();
  solve::BoardFromPuzzle(puzzle, *board);
  return board;
}

TEST(JudgeTest, DecidesBoardsOfRoomsRunningTheWholeWidth) {
  solve::Limits limits;
  limits.TimeLimitSeconds = 120;  // a guard against hanging, far above what it takes
  EXPECT_EQ(Judge(*StripedBoard(20, 40, true), limits).Kind, VerdictKind::None);
  EXPECT_EQ(Judge(*StripedBoard(40, 20, false), limits).Kind, VerdictKind::None);
  // Three rows are few enough to have solutions: greens in the top row of odd columns and the
  // bottom row of even ones break every column and leave the middle row yellow from end to end.
  // Turned upside down, that is a second solution. So whole-width rooms alone must not lead to
  // None.
  EXPECT_EQ(Judge(*StripedBoard(3, 6, true), limits).Kind, VerdictKind::Several);
}

// Faults lists the cells to be blamed, row by row, in the order the verdict must give them.
struct BadBoardCase {
  const char* Name;
  std::vector<std::string> Picture;
  std::vector<Cell> Faults;
};

TEST(JudgeTest, RefusesBoardsThatAreNoProblem) {
  // Wrong walls blame every cell of the room they belong to: three for the L, all six for the
  // loose wall. A misplaced number blames only the cell that holds it.
  const BadBoardCase cases[] = {
      {"L-shaped room",
       {"   2   3", "+-+-+-+", "| |   |", "+ +-+-+", "|   | |", "+-+-+-+"},
       {{1, 1}, {2, 1}, {2, 2}}},
      {"number below a room's top-left cell",
       {"   2   2", "+-+-+", "| | |", "+ +-+", "|1| |", "+-+-+"},
       {{2, 1}}},
      {"loose wall inside a room",
       {"   2   3", "+-+-+-+", "|     |", "+ +-+ +", "|     |", "+-+-+-+"},
       {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
  };
  for (const BadBoardCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto board = BoardFromPicture(c.Picture);
    const Verdict verdict = Judge(*board);
    EXPECT_EQ(verdict.Kind, VerdictKind::BadBoard);
    EXPECT_FALSE(verdict.Reason.empty());
    EXPECT_EQ(verdict.FaultCells, c.Faults);
  }
}

TEST(JudgeTest, ClueLargerThanItsRoomHasNoSolution) {
  const auto board = BoardFromPicture({"   1   3", "+-+-+-+", "|z| | |", "+-+-+-+"});
  // A clue too big for its room is still a well-formed board, so the answer is None and not
  // BadBoard.
  EXPECT_EQ(Judge(*board).Kind, VerdictKind::None);
}

TEST(JudgeTest, ReadsRoomsFromWallsNotFromStaleRoomNumbers) {
  const auto clean = RandomSmallProblem(4, 4, 17);
  auto stale = std::make_unique<Board>();
  stale->CopyInUseFrom(*clean);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // Every cell gets a number of its own, from 8 at (1, 1) to 32 at (4, 4), so no two cells
      // would share a room if these numbers were read. The colours set next form a chequered
      // pattern that the judge must ignore too.
      stale->Cell(i, j).RoomNo = static_cast<uint16_t>(i * 7 + j);
      stale->Cell(i, j).State = (i + j) % 2 ? csGreen : csYellow;
    }
  const Verdict a = Judge(*clean), b = Judge(*stale);
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.Solution, b.Solution);
}

TEST(JudgeTest, LargestBoardWithoutWallsHasSeveralSolutions) {
  auto board = std::make_unique<Board>();
  // Far too large for brute force, so both solutions are checked against the completion rules
  // instead.
  board->Rows = board->Cols = MaxSide;
  board->ClearBoard();
  const Verdict verdict = Judge(*board);
  ASSERT_EQ(verdict.Kind, VerdictKind::Several);
  EXPECT_TRUE(solve::PassesCompletionRules(*board, verdict.Solution));
  EXPECT_TRUE(solve::PassesCompletionRules(*board, verdict.OtherSolution));
}

TEST(JudgeTest, StopsWhenCancelledOrOutOfTime) {
  auto board = std::make_unique<Board>();
  // Made without limits, so the board is complete before either way of stopping is tried.
  ASSERT_TRUE(solve::Generate(30, 30, 5, *board));
  std::atomic<bool> cancel{true};
  solve::Limits cancelled;
  cancelled.Cancel = &cancel;
  const Verdict stopped = Judge(*board, cancelled);
  EXPECT_EQ(stopped.Kind, VerdictKind::Stopped);
  EXPECT_EQ(stopped.Reason, "cancelled");

  solve::Limits instant;
  // No cancel flag is set on these limits, so the clock alone can stop this run, and the reason
  // must say so.
  instant.TimeLimitSeconds = 1e-9;
  const Verdict late = Judge(*board, instant);
  EXPECT_EQ(late.Kind, VerdictKind::Stopped);
  EXPECT_EQ(late.Reason, "time limit reached");
}

TEST(JudgeTest, ReportsProgressUpToTheEnd) {
  const auto board = RandomSmallProblem(4, 4, 3);
  std::vector<int> percents;
  solve::Limits limits;
  limits.OnProgress = [&](int percent) { percents.push_back(percent); };
  // The verdict is dropped on purpose; the test is only about the percentages reported on the way,
  // which may repeat but not fall, and must end at 100.
  Judge(*board, limits);
  ASSERT_FALSE(percents.empty());
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);
}

}  // namespace
}  // namespace kabefuda::testing
