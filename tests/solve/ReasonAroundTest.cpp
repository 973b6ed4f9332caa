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

}  // namespace
}  // namespace kabefuda::testing
