// The levels of solve/Grading.h: small hand-made boards get the level their reasoning needs, in
// the check's verdict; made problems have one solution by the complete search alone and are
// graded at the level asked, for each level and several sizes.
#include "solve/Grading.h"

#include <gtest/gtest.h>

#include <memory>

#include "solve/ConnectedSearch.h"
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "solve/RoomReading.h"
#include "support/PuzzleFixture.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using solve::Difficulty;
using solve::Verdict;
using solve::VerdictKind;

// Both the grade and the exact number of trials are expected, so a change in the order or strength
// of the reasoning rules can show up here even when the grade stays the same.
struct LevelCase {
  const char* Why;
  std::vector<std::string> Picture;
  Difficulty Grade;
  int TrialSteps;
};

TEST(LevelTest, HandMadeBoardsGetTheLevelTheirReasoningNeeds) {
  const LevelCase cases[] = {
      {"easy: the 0 room is yellow and the 1 room green by their numbers, the cell above that green is "
       "yellow, and then each row across the 0 room has one open cell left to break it: green",
       {"   3   4", "+-+---+-+", "| |0  | |", "| |   | |", "| |   | |", "| |   +-+", "| |   |1|", "+-+---+-+"},
       Difficulty::Easy,
       0},
      {"medium: the top room's two greens can only be its ends, and the yellow cell between them "
       "gets out only downward, so that cell is yellow and the bottom room's greens go to its corners; "
       "no room alone tells which two of its cells are green",
       {"   3   3", "+-----+", "|2    |", "+-----+", "|2    |", "|     |", "|     |", "+-----+"},
       Difficulty::Medium,
       0},
      {"hard: four greens apart in one 3 x 3 room lie on the corners, on the edges' middles, or on the "
       "centre and three corners, and no rule can start before a cell is tried: a green in the top "
       "middle leaves the corners cut off, so it is yellow, and two more trials settle the rest",
       {"   3   3", "+-----+", "|4    |", "|     |", "|     |", "|     |", "|     |", "+-----+"},
       Difficulty::Hard,
       3},
      {"beyond the levels: six greens apart in a 3 x 5 room above a yellow row; every single cell tried "
       "either way still fits the rules, and only the search shows that one way alone keeps yellow whole",
       {"   4   5", "+---------+", "|6        |", "|         |", "|         |", "|         |", "|         |",
        "+-------+-+", "|0      |0|", "+-------+-+"},
       Difficulty::Search,
       0},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.Why);
    const auto board = BoardFromPicture(c.Picture);
    const auto brute = BruteForceSolutions(*board);
    // Confirms that the drawn board has exactly one solution before its grade is looked at; a slip
    // in a picture then shows up here and not as a wrong level.
    ASSERT_EQ(brute.size(), 1u);
    const Verdict verdict = solve::Judge(*board);
    ASSERT_EQ(verdict.Kind, VerdictKind::Unique);
    EXPECT_EQ(verdict.Solution, ColoursOf(brute[0]));
    EXPECT_EQ(verdict.Grade, c.Grade);
    // The board beyond the levels expects 0 trials as well: each cell tried either way still fits,
    // so no trial settles anything.
    EXPECT_EQ(verdict.TrialSteps, c.TrialSteps);
    // An empty reason means that grading ran to its end. This tells a true Search grade from one
    // given because the time ran out.
    EXPECT_TRUE(verdict.Reason.empty()) << verdict.Reason;
  }
}

// The board's rooms, read as the solver reads them.
solve::Puzzle RoomsOf(const Board& board) {
  // A refusal is recorded with its reason, but the puzzle is returned all the same, because a
  // function with a result cannot use ASSERT.
  solve::Puzzle puzzle;
  std::vector<int> faults;
  std::string why;
  EXPECT_TRUE(solve::ReadRooms(board, puzzle, faults, why)) << why;
  return puzzle;
}

// The number of solutions the complete search finds from no cell decided, up to two, and the
// first of them.
int SolutionsByCompleteSearch(const solve::Puzzle& puzzle, solve::Colouring& first) {
  // White stands for undecided, so the search starts without anything the reasoning rules might
  // have concluded and serves as an independent check on them.
  solve::ConnectedSearch search(puzzle, solve::Colouring(puzzle.CellCount(), csWhite), nullptr);
  if (search.Find(first) != solve::SearchOutcome::Found) return 0;
  // Forbids the colouring just found. Without this the second Find could return it again, and a
  // board with one solution would count as having two.
  search.Exclude(first);
  solve::Colouring second;
  return search.Find(second) == solve::SearchOutcome::Found ? 2 : 1;
}

TEST(LevelTest, MadeProblemsHaveOneSolutionAndTheLevelAsked) {
  // Three levels, three sizes and three seeds make 27 problems.
  const int sizes[][2] = {{5, 5}, {8, 11}, {17, 17}};
  for (Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
    for (const auto& size : sizes)
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << solve::LevelWord(level) << " " << size[0] << "x" << size[1] << " seed "
                                          << seed);
        auto board = std::make_unique<Board>();
        Verdict made;
        ASSERT_TRUE(solve::MakeProblem(size[0], size[1], level, seed, *board, made));
        EXPECT_EQ(made.Kind, VerdictKind::Unique);
        EXPECT_EQ(made.Grade, level);
        if (level == Difficulty::Hard) {
          // Hard asks for more than needing a trial at all: a made problem that one or two trials
          // settle would be too light for the level.
          EXPECT_GE(made.TrialSteps, 3);
        }
        const solve::Puzzle puzzle = RoomsOf(*board);
        if (level == Difficulty::Easy) {
          // Easy problems also keep every room within a size limit, which the grade alone would
          // not show.
          for (const solve::RoomRect& room : puzzle.Rooms) EXPECT_LE(room.Size(), solve::kEasyMaxRoomCells);
        }
        solve::Colouring found;
        // An assertion, since the colouring is compared cell by cell below and is of use only when
        // a solution was found.
        ASSERT_EQ(SolutionsByCompleteSearch(puzzle, found), 1);
        ASSERT_EQ(found.size(), made.Solution.size());
        for (size_t v = 0; v < found.size(); ++v)
          EXPECT_EQ(found[v], made.Solution[v]) << "cell " << v;
        // The board as a file holds it, judged afresh, gets the same grade.
        const Verdict judged = solve::Judge(*board);
        ASSERT_EQ(judged.Kind, VerdictKind::Unique);
        EXPECT_EQ(judged.Grade, level);
        // The same number of trials from the board alone shows that the grade does not lean on
        // anything left over from making the problem.
        EXPECT_EQ(judged.TrialSteps, made.TrialSteps);
      }
}

TEST(LevelTest, GradingCutShortByItsBudgetSaysSo) {
  auto board = std::make_unique<Board>();
  Verdict made;
  ASSERT_TRUE(solve::MakeProblem(17, 17, Difficulty::Hard, 4, *board, made));
  solve::Limits limits;
  // This budget covers the grading only. The verdict must still be Unique, while the grade falls
  // back to Search and the reason tells that it was cut short.
  limits.GradingSeconds = 1e-9;
  const Verdict verdict = solve::Judge(*board, limits);
  ASSERT_EQ(verdict.Kind, VerdictKind::Unique);
  EXPECT_EQ(verdict.Grade, Difficulty::Search);
  EXPECT_EQ(verdict.Reason, "grading stopped before trial finished");
  limits.GradingSeconds = 0;  // as long as it takes
  // The same board with no budget gets its real level back, so the Search grade above came from
  // the time limit and not from the problem.
  EXPECT_EQ(solve::Judge(*board, limits).Grade, Difficulty::Hard);
}

TEST(LevelTest, LevelWordsReadBack) {
  for (Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    // Starts at a value outside the loop, so a LevelOfWord that returned true without writing its
    // result would fail the next comparison.
    Difficulty read = Difficulty::Search;
    EXPECT_TRUE(solve::LevelOfWord(solve::LevelWord(level), read));
    EXPECT_EQ(read, level);
  }
  Difficulty read = Difficulty::Easy;
  // The whole word must match, in lower case: "Easy" fails by its capital and "hardest" although
  // it begins with a level word. "search" is refused even though Difficulty has such a value.
  for (const char* word : {"search", "Easy", "", "hardest"}) EXPECT_FALSE(solve::LevelOfWord(word, read)) << word;
  // LevelName gives the Japanese name, which is separate from the word that LevelWord writes and
  // LevelOfWord reads.
  EXPECT_STREQ(solve::LevelName(Difficulty::Medium), "ふつう");
}

}  // namespace
}  // namespace kabefuda::testing
