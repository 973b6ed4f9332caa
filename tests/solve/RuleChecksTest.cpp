// The check of a finished colouring gathers one check from each rule's file; each case breaks one
// rule (or none) on a tiny board, and the check must name that rule and no other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace kabefuda::testing
