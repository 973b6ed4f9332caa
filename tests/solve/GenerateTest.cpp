// Generate: a problem of the asked size with exactly one solution, written as the editor
// would write it, and the same problem for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "board/RoomBuilder.h"
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "support/PuzzleFixture.h"

namespace kabefuda::testing {
namespace {

TEST(GenerateTest, MakesAProblemWithOneSolution) {
  // From a single cell, through a board wider than tall, to a larger square.
  const int sizes[][2] = {{1, 1}, {3, 7}, {10, 10}, {17, 17}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1]);
    auto board = std::make_unique<Board>();
    ASSERT_TRUE(solve::Generate(size[0], size[1], 42, *board));
    EXPECT_EQ(board->Rows, size[0]);
    EXPECT_EQ(board->Cols, size[1]);
    EXPECT_EQ(solve::Judge(*board).Kind, solve::VerdictKind::Unique);
    auto built = std::make_unique<Board>();
    // The rooms are built on a copy, so the generated board stays as it was made. This shows that
    // the builder used for play accepts the same walls and clues that the judge accepted.
    built->CopyInUseFrom(*board);
    EXPECT_TRUE(BuildRoomsOf(*built).Ok);
  }
}

TEST(GenerateTest, SameSeedSameProblem) {
  auto a = std::make_unique<Board>(), b = std::make_unique<Board>();
  ASSERT_TRUE(solve::Generate(9, 12, 7, *a));
  ASSERT_TRUE(solve::Generate(9, 12, 7, *b));
  EXPECT_TRUE(SameBoard(*a, *b));
}

TEST(GenerateTest, StopsWhenCancelled) {
  // Raised before the call, so a Generate that never looked at the flag would finish the board and
  // return true.
  std::atomic<bool> cancel{true};
  solve::Limits limits;
  limits.Cancel = &cancel;
  auto board = std::make_unique<Board>();
  EXPECT_FALSE(solve::Generate(50, 64, 1, *board, limits));
}

TEST(GenerateTest, MakesTheSameProblemAtALevelForTheSameSeed) {
  for (solve::Difficulty level : {solve::Difficulty::Easy, solve::Difficulty::Medium, solve::Difficulty::Hard}) {
    SCOPED_TRACE(solve::LevelName(level));
    auto a = std::make_unique<Board>(), b = std::make_unique<Board>();
    solve::Verdict first, second;
    ASSERT_TRUE(solve::MakeProblem(9, 12, level, 7, *a, first));
    ASSERT_TRUE(solve::MakeProblem(9, 12, level, 7, *b, second));
    EXPECT_TRUE(SameBoard(*a, *b));
    EXPECT_EQ(first.Solution, second.Solution);
    // The grading has to repeat itself as well as the board, so the number of trials is compared
    // along with the solution.
    EXPECT_EQ(first.TrialSteps, second.TrialSteps);
  }
}

TEST(GenerateTest, MakingAtALevelReportsProgressAndStopsWhenCancelled) {
  auto board = std::make_unique<Board>();
  solve::Verdict verdict;
  std::vector<int> percents;
  solve::Limits watched;
  watched.OnProgress = [&](int percent) { percents.push_back(percent); };
  ASSERT_TRUE(solve::MakeProblem(10, 10, solve::Difficulty::Hard, 3, *board, verdict, watched));
  ASSERT_FALSE(percents.empty());
  // Sorted allows equal neighbours: the same percentage may be reported twice, but it may never
  // fall back.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);

  std::atomic<bool> cancel{true};
  solve::Limits cancelled;
  cancelled.Cancel = &cancel;
  EXPECT_FALSE(solve::MakeProblem(50, 64, solve::Difficulty::Medium, 1, *board, verdict, cancelled));
}

TEST(GenerateTest, MakesNoProblemBeyondTheLevelsOrOffTheSizes) {
  auto board = std::make_unique<Board>();
  solve::Verdict verdict;
  // Search is a grade a board can receive, not a level that can be asked for, so the call must
  // fail although the size is fine.
  EXPECT_FALSE(solve::MakeProblem(10, 10, solve::Difficulty::Search, 1, *board, verdict));
  EXPECT_FALSE(solve::MakeProblem(0, 10, solve::Difficulty::Easy, 1, *board, verdict));
  // One past the longest side; together with the 0 rows above, this checks both ends of the
  // allowed range.
  EXPECT_FALSE(solve::MakeProblem(10, MaxSide + 1, solve::Difficulty::Easy, 1, *board, verdict));
}

// Colouring the largest board is the first stage of long work, so it asks the stop test as it
// goes, not only the steps after it.
TEST(GenerateTest, ColouringStopsWhenAsked) {
  // One generator with a fixed seed draws the rooms first and then serves the colouring, so the
  // run is the same each time.
  solve::Random random(3);
  const solve::Puzzle rooms = solve::MakeRooms(MaxSide, MaxSide, random);
  solve::Colouring colours;
  int asked = 0;
  // The test answers yes on its 100th call only. The count checked afterwards shows that the
  // colouring stopped at that answer: one more question would have made it 101.
  EXPECT_THROW(solve::MakeColouring(rooms, 27, random, colours, [&] { return ++asked == 100; }), solve::SolveStopped);
  EXPECT_EQ(asked, 100);
}

}  // namespace
}  // namespace kabefuda::testing
