// The puzzle of the day's name and seed: a made name with the date as its number (so its level
// shows in the library), and a seed that is the same for the same day, size and level and differs
// when any of them does.
#include "files/DayPuzzle.h"

#include <gtest/gtest.h>

#include <set>

#include "files/MadePuzzles.h"

namespace kabefuda {
namespace {

TEST(DayPuzzleTest, TheNameIsAMadeNameWithTheDate) {
  const struct {
    DayOfPuzzle day;
    int rows, cols;
    const char* level;
    const char* name;
  } cases[] = {
      {{2027, 1, 3}, 17, 17, "medium", "KabefudaG-medium-20270103"},
      {{2027, 12, 31}, 10, 10, "easy", "Kabefuda-easy-20271231"},
      {{2030, 6, 9}, 20, 30, "hard", "Kabefuda20x30-hard-20300609"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayPuzzleName(c.day, c.rows, c.cols, c.level), c.name);
    EXPECT_EQ(MadeLevelWordOf(c.name), std::string(c.level)) << c.name;
  }
}

TEST(DayPuzzleTest, TheSeedFollowsTheDaySizeAndLevelAlone) {
  const DayOfPuzzle day{2027, 1, 3};
  // The 64-bit FNV-1a hash of "day 20270103 17x17 easy", worked out apart from the program: a
  // player's puzzle of a day must not change with a new version of the program or another machine.
  EXPECT_EQ(DayPuzzleSeed(day, 17, 17, "easy"), 15185992988274939334ull);
  const uint64_t seeds[] = {
      DayPuzzleSeed(day, 17, 17, "easy"),           DayPuzzleSeed({2027, 1, 4}, 17, 17, "easy"),
      DayPuzzleSeed({2028, 1, 3}, 17, 17, "easy"),  DayPuzzleSeed({2027, 2, 3}, 17, 17, "easy"),
      DayPuzzleSeed(day, 17, 17, "medium"),          DayPuzzleSeed(day, 17, 17, "hard"),
      DayPuzzleSeed(day, 10, 10, "easy"),            DayPuzzleSeed(day, 17, 18, "easy"),
      DayPuzzleSeed(day, 1, 717, "easy"),            DayPuzzleSeed(day, 171, 7, "easy"),
  };
  EXPECT_EQ(std::set<uint64_t>(std::begin(seeds), std::end(seeds)).size(), std::size(seeds));
}

}  // namespace
}  // namespace kabefuda
