// The name and the seed of the puzzle of the day (DayPuzzle.h).
#include "files/DayPuzzle.h"

#include <cstdio>

#include "files/MadePuzzles.h"

namespace kabefuda {

namespace {

// The date as one number, 20270103 for 3 January 2027.
int DateNumberOf(const DayOfPuzzle& day) { return day.Year * 10000 + day.Month * 100 + day.Day; }

// FNV-1a, 64 bits: small, fixed and the same everywhere (std::hash is not).
uint64_t HashOf(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char byte : text) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string DayPuzzleName(const DayOfPuzzle& day, int rows, int cols, const std::string& levelWord) {
  return MadePuzzleName(rows, cols, levelWord, DateNumberOf(day));
}

uint64_t DayPuzzleSeed(const DayOfPuzzle& day, int rows, int cols, const std::string& levelWord) {
  char text[64];
  std::snprintf(text, sizeof text, "day %08d %dx%d ", DateNumberOf(day), rows, cols);
  return HashOf(text + levelWord);
}

}  // namespace kabefuda
