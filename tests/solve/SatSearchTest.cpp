// The complete search on its own: the solutions it enumerates are the solutions brute force
// finds, with the edge chains stated from the start or left to the cuts; and boards whose rooms
// run the board's width, which cuts alone never finished, are decided.
#include "solve/SatSearch.h"

#include <gtest/gtest.h>

#include <memory>

#include "solve/Judge.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using solve::Colouring;
using solve::Puzzle;
using solve::SatSearch;

constexpr size_t kEnough = 40;  // solutions compared per board; clue-less boards have far more

std::vector<std::vector<bool>> Enumerate(const Puzzle& puzzle, bool chainsFirst) {
  const Colouring open(puzzle.CellCount(), csWhite);
  SatSearch search(puzzle, open, nullptr);
  if (chainsFirst) search.StateEdgeChains();
  std::vector<std::vector<bool>> found;
  Colouring solution;
  while (found.size() < kEnough && search.Find(solution) == SatSearch::Outcome::Found) {
    std::vector<bool> green;
    for (auto colour : solution) green.push_back(colour == csGreen);
    found.push_back(green);
    search.Exclude(solution);
  }
  return found;
}

TEST(SatSearchTest, EnumeratesWhatBruteForceFinds) {
  const int sizes[][2] = {{2, 5}, {3, 3}, {3, 5}, {4, 4}, {4, 5}, {5, 5}};
  int several = 0, none = 0;
  for (const auto& size : sizes)
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      // Every other seed without clues: many solutions and many green chains along the edges.
      const Puzzle puzzle = RandomSmallPuzzle(size[0], size[1], seed * 131 + size[0] * 7 + size[1], seed % 2);
      auto board = std::make_unique<Board>();
      solve::BoardFromPuzzle(puzzle, *board);
      const auto brute = BruteForceSolutions(*board, kEnough);
      const std::vector<int> rooms = RoomLabels(*board);
      for (bool chainsFirst : {false, true}) {
        SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed
                                          << (chainsFirst ? " chains first" : " cuts only"));
        const auto found = Enumerate(puzzle, chainsFirst);
        EXPECT_EQ(found.size(), brute.size());
        for (const auto& green : found) EXPECT_TRUE(ObeysRules(*board, rooms, green));
      }
      several += brute.size() > 1;
      none += brute.empty();
    }
  EXPECT_GT(several, 20);
  EXPECT_GT(none, 5);
}

// Every row one room (or every column): each line of three cells across three rooms needs a
// green, the greens chain from edge to edge and cut the yellow cells apart, so there is no
// solution. Cuts alone learned those chains one at a time and ran past any limit at 20 x 40.
std::unique_ptr<Board> StripedBoard(int rows, int cols, bool byRows) {
  Puzzle puzzle;
  puzzle.Rows = rows;
  puzzle.Cols = cols;
  for (int k = 0; k < (byRows ? rows : cols); ++k)
    puzzle.Rooms.push_back(byRows ? solve::RoomRect{k, 0, 1, cols} : solve::RoomRect{0, k, rows, 1});
  solve::IndexRooms(puzzle);
  auto board = std::make_unique<Board>();
  solve::BoardFromPuzzle(puzzle, *board);
  return board;
}

TEST(SatSearchTest, DecidesBoardsOfRoomsRunningTheWholeWidth) {
  solve::Limits limits;
  limits.TimeLimitSeconds = 120;  // a guard against hanging, far above what it takes
  EXPECT_EQ(solve::Judge(*StripedBoard(20, 40, true), limits).Kind, solve::VerdictKind::None);
  EXPECT_EQ(solve::Judge(*StripedBoard(40, 20, false), limits).Kind, solve::VerdictKind::None);
  EXPECT_EQ(solve::Judge(*StripedBoard(3, 6, true), limits).Kind, solve::VerdictKind::Several);
}

}  // namespace
}  // namespace kabefuda::testing
