// Reasoning around a few open cells of a solved board must reach what reasoning from the same
// start over the whole board reaches: the composer keeps or drops changes on it.
#include <gtest/gtest.h>

#include "solve/Generator.h"
#include "solve/Solver.h"

namespace kabefuda::testing {
namespace {

using solve::Colouring;

TEST(ReasonAroundTest, AgreesWithReasoningFromTheSameStart) {
  for (uint64_t seed : {3, 11, 29}) {
    solve::ComposeOptions options;
    options.Rows = 12;
    options.Cols = 15;
    options.Seed = seed;
    options.TrialBudget = 0;
    solve::Composition made;
    ASSERT_TRUE(solve::Compose(options, made));
    solve::Puzzle puzzle = made.Problem;
    // With every clue and with only some, so that the open cells are not all decided again.
    for (int keepEvery : {1, 3}) {
      for (size_t k = 0; k < puzzle.Rooms.size(); ++k)
        puzzle.Rooms[k].Clue = k % keepEvery == 0 ? made.Problem.Rooms[k].Clue : solve::kNoClue;
      const solve::Solver solver(puzzle);
      solve::Random random(seed);
      for (int window = 0; window < 20; ++window) {
        const int top = random.Below(puzzle.Rows), left = random.Below(puzzle.Cols);
        const int bottom = std::min(puzzle.Rows, top + 1 + random.Below(6));
        const int right = std::min(puzzle.Cols, left + 1 + random.Below(6));
        std::vector<int> open;
        Colouring start = made.Solution;
        for (int r = top; r < bottom; ++r)
          for (int c = left; c < right; ++c) {
            open.push_back(puzzle.Index(r, c));
            start[puzzle.Index(r, c)] = csWhite;
          }
        Colouring around, whole;
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", clues of every " << keepEvery << ", rows "
                                          << top << "-" << bottom << ", columns " << left << "-" << right);
        EXPECT_TRUE(solver.ReasonAround(made.Solution, open, around));
        EXPECT_TRUE(solver.ReasonFrom(start, whole));
        EXPECT_EQ(around, whole);
      }
    }
  }
}

// On a board larger than the window reasoning around the open cells looks at connectivity in,
// it may conclude less than reasoning over the whole board, never more and never otherwise:
// every cell it decides is decided alike over the whole board. The windows are small, as the
// composer's are, so that the window is much smaller than the board.
TEST(ReasonAroundTest, LooksAtConnectivityNearTheOpenCellsOnALargeBoard) {
  solve::ComposeOptions options = solve::OptionsForLevel(32, 36, solve::Difficulty::Medium, 5);
  solve::Composition made;
  ASSERT_TRUE(solve::Compose(options, made));
  const solve::Solver solver(made.Problem);
  solve::Random random(5);
  int same = 0;
  constexpr int kWindows = 40;
  for (int window = 0; window < kWindows; ++window) {
    const int top = random.Below(made.Problem.Rows - 4), left = random.Below(made.Problem.Cols - 4);
    std::vector<int> open;
    Colouring start = made.Solution;
    for (int r = top; r < top + 4; ++r)
      for (int c = left; c < left + 4; ++c) {
        open.push_back(made.Problem.Index(r, c));
        start[made.Problem.Index(r, c)] = csWhite;
      }
    Colouring around, whole;
    ASSERT_TRUE(solver.ReasonAround(made.Solution, open, around));
    ASSERT_TRUE(solver.ReasonFrom(start, whole));
    for (int v : open) {
      if (around[v] != csWhite) {
        EXPECT_EQ(around[v], whole[v]) << "cell " << v;
      }
    }
    same += around == whole ? 1 : 0;
  }
  // Areas cut off far from every window are rare: nearly always the window sees it all.
  EXPECT_GE(same, kWindows * 3 / 4);
}

}  // namespace
}  // namespace kabefuda::testing
