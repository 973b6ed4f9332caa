// The complete search: the solutions it enumerates are the solutions brute force finds, on
// random small boards (one cell wide too, where a walk over the open cells stands in for the
// green forest) and on small banded and striped boards, with the edge chains stated or not.
#include "solve/ConnectedSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/PuzzleFixture.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using solve::Colouring;
using solve::Puzzle;
using solve::SearchOutcome;

constexpr size_t kEnough = 40;  // solutions compared per random board; clue-less boards have far more

std::vector<std::vector<bool>> Enumerate(solve::ConnectedSearch& search, size_t cellCount, size_t enough) {
  std::vector<std::vector<bool>> found;
  Colouring solution;
  while (found.size() < enough && search.Find(solution) == SearchOutcome::Found) {
    std::vector<bool> green(cellCount);
    for (size_t v = 0; v < cellCount; ++v) green[v] = solution[v] == csGreen;
    found.push_back(green);
    search.Exclude(solution);
  }
  return found;
}

// All solutions when there are fewer than enough (then the two lists must be the same), else
// enough of them, each obeying the rules.
void ExpectSameSolutions(const Board& board, std::vector<std::vector<bool>> found,
                         std::vector<std::vector<bool>> brute, size_t enough = kEnough) {
  const std::vector<int> rooms = RoomLabels(board);
  for (const auto& green : found) EXPECT_TRUE(ObeysRules(board, rooms, green));
  if (brute.size() < enough) {
    std::sort(found.begin(), found.end());
    std::sort(brute.begin(), brute.end());
    EXPECT_EQ(found, brute);
  } else {
    EXPECT_EQ(found.size(), enough);
  }
}

std::vector<std::vector<bool>> EnumerateConnected(const Puzzle& puzzle, bool chainsFirst,
                                                  size_t enough = kEnough) {
  const Colouring open(puzzle.CellCount(), csWhite);
  solve::ConnectedSearch search(puzzle, open, nullptr);
  if (chainsFirst) search.StateEdgeChains();
  return Enumerate(search, puzzle.CellCount(), enough);
}

TEST(ConnectedSearchTest, EnumeratesWhatBruteForceFinds) {
  const int sizes[][2] = {{1, 6}, {6, 1}, {2, 2}, {2, 5}, {3, 3}, {3, 5}, {4, 4}, {4, 5}, {5, 5}};
  int several = 0, none = 0;
  for (const auto& size : sizes)
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      // Every other seed without clues: many solutions and many green chains and rings.
      const Puzzle puzzle = RandomSmallPuzzle(size[0], size[1], seed * 137 + size[0] * 11 + size[1], seed % 2);
      auto board = std::make_unique<Board>();
      solve::BoardFromPuzzle(puzzle, *board);
      const auto brute = BruteForceSolutions(*board, kEnough);
      for (bool chainsFirst : {false, true}) {
        SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed
                                          << (chainsFirst ? " chains first" : ""));
        ExpectSameSolutions(*board, EnumerateConnected(puzzle, chainsFirst), brute);
      }
      several += brute.size() > 1;
      none += brute.empty();
    }
  EXPECT_GT(several, 30);
  EXPECT_GT(none, 5);
}

// Every solution of each board (a few thousand at most).
TEST(ConnectedSearchTest, BandedAndStripedBoardsAgreeWithBruteForce) {
  constexpr size_t kAll = 5000;
  for (const NamedPicture& named : BandedAndStripedBoards()) {
    SCOPED_TRACE(named.Name);
    auto board = BoardFromPicture(named.Picture);
    Puzzle puzzle;
    std::string why;
    ASSERT_TRUE(solve::PuzzleFromBoard(*board, puzzle, why)) << why;
    const auto brute = BruteForceSolutions(*board, kAll);
    ASSERT_LT(brute.size(), kAll);
    ExpectSameSolutions(*board, EnumerateConnected(puzzle, false, kAll), brute, kAll);
    ExpectSameSolutions(*board, EnumerateConnected(puzzle, true, kAll), brute, kAll);
  }
}

}  // namespace
}  // namespace kabefuda::testing
