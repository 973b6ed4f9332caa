// The check of a finished colouring gathers one check from each rule's file; each case breaks one
// rule (or none) on a tiny board, and the check must name that rule and no other.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "solve/ConnectivityRule.h"
#include "solve/Puzzle.h"
#include "solve/RoomReading.h"
#include "support/PuzzleFixture.h"

namespace kabefuda::testing {
namespace {

struct RuleCheckCase {
  const char* Name;
  std::vector<std::string> Picture;
  const char* Colours;  // row by row: G green, Y yellow, . undecided
  const char* Fault;    // a part of the reason given, or empty for a solution
};

solve::Colouring ColouringOf(const std::string& text) {
  solve::Colouring colours;
  for (char c : text) colours.push_back(c == 'G' ? csGreen : c == 'Y' ? csYellow : csWhite);
  return colours;
}

TEST(RuleChecksTest, NamesTheOneRuleAColouringBreaks) {
  const std::vector<std::string> twoInThree = {"   1   3", "+-----+", "|2    |", "+-----+"};
  const std::vector<std::string> threeRooms = {"   1   3", "+-+-+-+", "| | | |", "+-+-+-+"};
  const std::vector<std::string> square = {"   2   2", "+---+", "|   |", "|   |", "|   |", "+---+"};
  const RuleCheckCase cases[] = {
      {"a solution", twoInThree, "GYG", ""},
      {"a cell left open", twoInThree, "G.G", "is undecided"},
      {"greens side by side", twoInThree, "GGY", "green next to a green"},
      {"a room off its clue", twoInThree, "YGY", "holds 1 green cells, its clue is 2"},
      {"a yellow run across three rooms", threeRooms, "YYY", "spans three rooms"},
      {"two runs across two rooms each, broken by a green", threeRooms, "YGY", "not connected"},
      {"yellow cut apart by greens corner to corner", square, "GYYG", "not connected"},
      {"one green in the corner", square, "GYYY", ""},
  };
  for (const RuleCheckCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto board = BoardFromPicture(c.Picture);
    solve::Puzzle puzzle;
    std::vector<int> faults;
    std::string why;
    ASSERT_TRUE(solve::ReadRooms(*board, puzzle, faults, why)) << why;
    why.clear();
    const bool solution = solve::IsSolution(puzzle, ColouringOf(c.Colours), why);
    EXPECT_EQ(solution, std::string(c.Fault).empty()) << why;
    EXPECT_NE(why.find(c.Fault), std::string::npos) << why;
  }
}

// The connectivity check of a finished colouring floods from one yellow cell and counts; the
// areas are listed apart, so the two must agree on every colouring: hand-made shapes where
// yellow cells meet at one cell or only corner to corner, then random colourings (undecided
// cells among them, which part yellow cells as greens do) of boards one cell wide, square and
// wide.
TEST(RuleChecksTest, YellowConnectivityAgreesWithTheAreas) {
  struct Shape {
    int Rows, Cols;
    const char* Colours;
    bool Connected;
  } shapes[] = {
      {1, 1, "G", true},          {1, 1, "Y", true},           {1, 5, "YYGYY", false},
      {2, 3, "YYGGGY", false},    {2, 3, "YYGGYY", true},       {2, 2, "YGGY", false},
      {3, 3, "YGYYGYYYY", true},  {3, 3, "YGYYGYYGY", false},   {3, 4, "YYYYGGGYYYYY", true},
      {2, 4, "YYG.G.YY", false},  {4, 1, "YY.Y", false},        {3, 3, "...", true},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.Colours);
    solve::Puzzle puzzle;
    puzzle.Rows = shape.Rows;
    puzzle.Cols = shape.Cols;
    solve::Colouring colours = ColouringOf(shape.Colours);
    colours.resize(puzzle.CellCount(), csWhite);
    EXPECT_EQ(solve::AreYellowsConnected(puzzle, colours), shape.Connected);
    EXPECT_EQ(solve::YellowAreas(puzzle, colours).size() <= 1, shape.Connected);
  }
  uint64_t state = 12345;
  auto next = [&state] { return (state = state * 6364136223846793005ull + 1442695040888963407ull) >> 33; };
  for (const auto& [rows, cols] : std::vector<std::pair<int, int>>{{1, 9}, {9, 1}, {5, 5}, {4, 11}, {12, 12}})
    for (int trial = 0; trial < 300; ++trial) {
      solve::Puzzle puzzle;
      puzzle.Rows = rows;
      puzzle.Cols = cols;
      solve::Colouring colours(puzzle.CellCount());
      const int greenShare = 1 + trial % 5;  // in tenths: from sparse to dense walls
      for (CellColour& colour : colours) {
        const auto roll = static_cast<int>(next() % 10);
        colour = roll < greenShare ? csGreen : roll == 9 ? csWhite : csYellow;
      }
      SCOPED_TRACE(::testing::Message() << rows << "x" << cols << " trial " << trial);
      EXPECT_EQ(solve::AreYellowsConnected(puzzle, colours), solve::YellowAreas(puzzle, colours).size() <= 1);
    }
}

}  // namespace
}  // namespace kabefuda::testing
