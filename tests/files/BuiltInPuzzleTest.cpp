// The built-in problem and the sample puzzles: each must read as a valid board of rectangular
// rooms, have exactly one solution, and that solution must be the one stored beside it as a
// saved game whose moves the move rules accept. The solver that judges them is first shown to
// tell no, one and several solutions apart on boards small enough to count by hand.
#include "files/BuiltInPuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MoveCheck.h"
#include "TextFormat.h"
#include "solve/Generator.h"
#include "solve/Puzzle.h"
#include "solve/Solver.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using solve::Colouring;
using composer::ParsePuzzleText;
using solve::Puzzle;
using solve::PuzzleFromBoard;
using composer::PuzzleTextContent;
using solve::IsSolution;
using solve::kNoClue;
using composer::ReplayMoves;
using solve::SolveReport;
using solve::Solver;
using testing::CrLfText;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string SourcePath(const std::string& relative) { return std::string(KABEFUDA_SOURCE_DIR) + "/" + relative; }

// Reads a puzzle text and builds its rooms; fails the test when either step refuses it.
void LoadText(const std::string& text, PuzzleTextContent& content, Puzzle& puzzle) {
  std::string why;
  ASSERT_TRUE(ParsePuzzleText(text, content, why)) << why;
  ASSERT_TRUE(PuzzleFromBoard(*content.Grid, puzzle, why)) << why;
}

std::vector<std::string> FirstLines(const std::string& text, size_t count) {
  std::vector<std::string> lines = SplitLines(text);
  if (lines.size() > count) lines.resize(count);
  return lines;
}

TEST(BuiltInPuzzle, HasTheHeaderAndPictureOfA50By64Board) {
  const std::vector<std::string>& lines = BuiltInPuzzleLines();
  ASSERT_EQ(lines.size(), 102u);
  EXPECT_EQ(lines[0], "  50  64");
  for (size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k].size(), 129u) << "picture line " << k;
}

// --- the solver on boards whose solutions can be counted by hand ---

struct CountCase {
  const char* Name;
  std::vector<std::string> Lines;
  int Solutions;  // 2 stands for "two or more"
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.Name; }

class SolverCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(SolverCounts, FindsNoneOneOrSeveral) {
  PuzzleTextContent content;
  Puzzle puzzle;
  ASSERT_NO_FATAL_FAILURE(LoadText(CrLfText(GetParam().Lines), content, puzzle));
  const SolveReport report = Solver(puzzle).Solve();
  EXPECT_TRUE(report.SearchComplete);
  EXPECT_EQ(report.Solutions, GetParam().Solutions);
  if (report.Solutions == 2) {
    EXPECT_NE(report.Solution, report.OtherSolution);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, SolverCounts,
    ::testing::Values(
        // G Y or Y G.
        CountCase{"OneGreenInTwoCells", {"   1   2", "+---+", "|1  |", "+---+"}, 2},
        // Only G Y G holds two greens apart.
        CountCase{"TwoGreensInThreeCells", {"   1   3", "+-----+", "|2    |", "+-----+"}, 1},
        // Three greens in a row touch.
        CountCase{"GreensSideBySide", {"   1   3", "+-----+", "|3    |", "+-----+"}, 0},
        // Two greens on a diagonal leave the two yellow cells apart.
        CountCase{"YellowCutApart", {"   2   2", "+---+", "|2  |", "|   |", "|   |", "+---+"}, 0},
        // All yellow: one run through three rooms.
        CountCase{"RunAcrossThreeRooms", {"   1   3", "+-+-+-+", "|0|0|0|", "+-+-+-+"}, 0},
        // All yellow through two rooms is allowed.
        CountCase{"RunAcrossTwoRooms", {"   1   3", "+-+---+", "|0|0  |", "+-+---+"}, 1},
        // The middle room's line needs a green: G Y Y, Y Y G and G Y G; Y G Y splits the yellow.
        CountCase{"LineBrokenThreeWays", {"   1   3", "+-+-+-+", "| | | |", "+-+-+-+"}, 2},
        // The clues leave only G Y G.
        CountCase{"LineBrokenOneWay", {"   1   3", "+-+-+-+", "|1|0|1|", "+-+-+-+"}, 1}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.Name); });

// Every colouring of small random boards, checked against the rules one by one, against the
// solver's verdict: the reasoning must never decide a cell wrongly, and the search must count.
TEST(SolverAgainstEveryColouring, AgreesOnRandomSmallBoards) {
  int verdicts[3] = {0, 0, 0};
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    solve::Random random(seed);
    const int rows = 2 + random.Below(2), cols = 2 + random.Below(3);
    Puzzle puzzle = solve::MakeRooms(rows, cols, random);
    for (solve::RoomRect& room : puzzle.Rooms)
      room.Clue = random.Below(3) == 0 ? kNoClue : random.Below(std::min(room.Size(), 3) + 1);
    const int n = puzzle.CellCount();
    int solutions = 0;
    Colouring only;
    std::string why;
    for (int mask = 0; mask < (1 << n); ++mask) {
      Colouring colours(n);
      for (int v = 0; v < n; ++v) colours[v] = (mask >> v & 1) ? csGreen : csYellow;
      if (!IsSolution(puzzle, colours, why)) continue;
      ++solutions;
      only = colours;
    }
    const SolveReport report = Solver(puzzle).Solve();
    const int expected = std::min(solutions, 2);
    ++verdicts[expected];
    ASSERT_EQ(report.Solutions, expected) << "seed " << seed;
    if (expected == 1) {
      ASSERT_EQ(report.Solution, only) << "seed " << seed;
    }
  }
  // The boards must exercise every verdict, or the comparison proves little.
  EXPECT_GT(verdicts[0], 10);
  EXPECT_GT(verdicts[1], 10);
  EXPECT_GT(verdicts[2], 10);
}

// --- the built-in problem and the sample files ---

struct SampleCase {
  const char* Problem;   // path below the source folder; empty for the built-in problem
  const char* Solution;  // the stored solution, a saved game of the same problem
};

void PrintTo(const SampleCase& c, std::ostream* out) { *out << (*c.Problem ? c.Problem : "built-in problem"); }

class SamplePuzzles : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SamplePuzzles, HaveExactlyTheStoredSolution) {
  const SampleCase& sample = GetParam();
  const std::string problemText =
      *sample.Problem ? ReadBytes(SourcePath(sample.Problem)) : CrLfText(BuiltInPuzzleLines());
  const std::string solutionText = ReadBytes(SourcePath(sample.Solution));
  ASSERT_FALSE(problemText.empty());
  ASSERT_FALSE(solutionText.empty());

  PuzzleTextContent problem, stored;
  Puzzle puzzle, storedPuzzle;
  ASSERT_NO_FATAL_FAILURE(LoadText(problemText, problem, puzzle));
  ASSERT_NO_FATAL_FAILURE(LoadText(solutionText, stored, storedPuzzle));
  EXPECT_FALSE(problem.HasGame);
  const size_t pictureLines = 2 * static_cast<size_t>(puzzle.Rows) + 2;
  EXPECT_EQ(FirstLines(solutionText, pictureLines), FirstLines(problemText, pictureLines))
      << "the solution belongs to another problem";

  ASSERT_TRUE(stored.HasGame);
  EXPECT_EQ(stored.Moves.size(), static_cast<size_t>(puzzle.CellCount()));
  Colouring replayed;
  int refused = -1;
  ASSERT_TRUE(ReplayMoves(puzzle, stored.Moves, replayed, &refused)) << "move " << refused + 1 << " is refused";

  const SolveReport report = Solver(puzzle).Solve();
  ASSERT_TRUE(report.SearchComplete);
  ASSERT_EQ(report.Solutions, 1);
  EXPECT_EQ(report.Solution, replayed);
  EXPECT_TRUE(report.ByReasoning) << "a search was needed";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SamplePuzzles,
    ::testing::Values(SampleCase{"", "tests/files/data/BuiltInSolution.txt"},
                      SampleCase{"puzzles/Kabefuda001.txt", "tests/files/data/Kabefuda001_solution.txt"},
                      SampleCase{"puzzles/Kabefuda002.txt", "tests/files/data/Kabefuda002_solution.txt"},
                      SampleCase{"puzzles/KabefudaG001.txt", "tests/files/data/KabefudaG001_solution.txt"},
                      SampleCase{"puzzles/KabefudaG002.txt", "tests/files/data/KabefudaG002_solution.txt"},
                      SampleCase{"puzzles/KabefudaH001.txt", "tests/files/data/KabefudaH001_solution.txt"},
                      SampleCase{"puzzles/KabefudaH002.txt", "tests/files/data/KabefudaH002_solution.txt"},
                      SampleCase{"puzzles/KabefudaS001.txt", "tests/files/data/KabefudaS001_solution.txt"},
                      SampleCase{"puzzles/KabefudaS002.txt", "tests/files/data/KabefudaS002_solution.txt"}),
    [](const ::testing::TestParamInfo<SampleCase>& info) {
      std::string name = *info.param.Problem ? info.param.Problem : "BuiltIn";
      name = name.substr(name.find('/') + 1);
      return name.substr(0, name.find('.'));
    });

TEST(SamplePuzzles, HaveTheSizeTheirNameSays) {
  const struct {
    const char* Path;
    int Rows, Cols;
  } files[] = {{"puzzles/Kabefuda001.txt", 10, 10},  {"puzzles/Kabefuda002.txt", 10, 10},
               {"puzzles/KabefudaG001.txt", 17, 17}, {"puzzles/KabefudaG002.txt", 17, 17},
               {"puzzles/KabefudaH001.txt", 31, 45}, {"puzzles/KabefudaH002.txt", 31, 45},
               {"puzzles/KabefudaS001.txt", 50, 64}, {"puzzles/KabefudaS002.txt", 50, 64},
               {"puzzles/Kabefuda001_.txt", 10, 10}};
  for (const auto& file : files) {
    const std::vector<std::string> lines = SplitLines(ReadBytes(SourcePath(file.Path)));
    ASSERT_FALSE(lines.empty()) << file.Path;
    const HeaderSize size = ReadHeader(lines[0]);
    EXPECT_EQ(size.Rows, file.Rows) << file.Path;
    EXPECT_EQ(size.Cols, file.Cols) << file.Path;
  }
}

// Written by the program's writer, every sample reads back to the same bytes: CR LF line ends,
// the corner rule and the saved-game layout are all as the writer makes them.
TEST(SamplePuzzles, AreWrittenExactlyAsTheProgramWritesThem) {
  for (const char* path : {"puzzles/Kabefuda001.txt", "puzzles/KabefudaS001.txt", "puzzles/Kabefuda001_.txt",
                           "tests/files/data/Kabefuda001_solution.txt", "tests/files/data/Example3x3.txt"}) {
    const std::string text = ReadBytes(SourcePath(path));
    PuzzleTextContent content;
    std::string why;
    ASSERT_TRUE(ParsePuzzleText(text, content, why)) << path << ": " << why;
    const std::string rewritten =
        composer::PuzzleText(*content.Grid, content.HasGame ? &content.Moves : nullptr, content.Seconds);
    EXPECT_EQ(rewritten, text) << path;
  }
}

TEST(SamplePuzzles, ExampleMatchesTheDocumentedThreeByThree) {
  EXPECT_EQ(ReadBytes(SourcePath("tests/files/data/Example3x3.txt")), CrLfText(testing::Example3x3()));
}

// The game in progress: the problem of Kabefuda001, about half of the cells decided by legal
// moves, each as in the solution, after 125 seconds.
TEST(SamplePuzzles, GameInProgressIsHalfOfTheSolution) {
  const std::string problemText = ReadBytes(SourcePath("puzzles/Kabefuda001.txt"));
  const std::string gameText = ReadBytes(SourcePath("puzzles/Kabefuda001_.txt"));
  PuzzleTextContent problem, game;
  Puzzle puzzle, gamePuzzle;
  ASSERT_NO_FATAL_FAILURE(LoadText(problemText, problem, puzzle));
  ASSERT_NO_FATAL_FAILURE(LoadText(gameText, game, gamePuzzle));
  EXPECT_EQ(FirstLines(gameText, 22), FirstLines(problemText, 22));
  ASSERT_TRUE(game.HasGame);
  EXPECT_EQ(game.Seconds, 125);

  Colouring colours;
  int refused = -1;
  ASSERT_TRUE(ReplayMoves(puzzle, game.Moves, colours, &refused)) << "move " << refused + 1 << " is refused";
  const SolveReport report = Solver(puzzle).Solve();
  ASSERT_EQ(report.Solutions, 1);
  int decided = 0;
  for (int v = 0; v < puzzle.CellCount(); ++v) {
    if (colours[v] == csWhite) continue;
    ++decided;
    EXPECT_EQ(colours[v], report.Solution[v]) << "cell " << v / puzzle.Cols + 1 << ", " << v % puzzle.Cols + 1;
  }
  EXPECT_GE(decided, 40);
  EXPECT_LE(decided, 60);
}

}  // namespace
}  // namespace kabefuda
