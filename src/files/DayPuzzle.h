// The puzzle of the day (今日の問題): one problem a day for each size and level, the same for every
// player, made from the date and kept in the made folder under a name with the date, so that
// opening it again that day opens the same file. The name is a made puzzle's name (MadePuzzles.h)
// whose number is the date, which carries its level to the library as every made name does:
//
//   KabefudaG-medium-20270103.txt    the medium 17 x 17 puzzle of 3 January 2027
//
// The seed of its making is a fixed hash of the date, the size and the level's word, the same on
// every machine; the maker is deterministic for a seed.
#pragma once

#include <cstdint>
#include <string>

namespace kabefuda {

struct DayOfPuzzle {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

// The puzzle name (no ".txt") of the day's puzzle of rows x cols at the level's word.
std::string DayPuzzleName(const DayOfPuzzle& day, int rows, int cols, const std::string& levelWord);

// The seed the day's puzzle is made from.
uint64_t DayPuzzleSeed(const DayOfPuzzle& day, int rows, int cols, const std::string& levelWord);

}  // namespace kabefuda
