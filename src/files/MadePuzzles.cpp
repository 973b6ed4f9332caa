// The made puzzles' names: made, the next free one, and the level read back.
#include "files/MadePuzzles.h"

#include <cstdio>
#include <filesystem>
#include <regex>

#include "board/Board.h"

namespace kabefuda {

namespace {

std::string SizePartOf(int rows, int cols) {
  for (int k = 0; k < BoardSizeCount; ++k)
    if (BoardSizes[k].Rows == rows && BoardSizes[k].Cols == cols) return SizeSuffixes[k];
  return std::to_string(rows) + "x" + std::to_string(cols);
}

}  // namespace

std::string MadePuzzleName(int rows, int cols, const std::string& levelWord, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return "Kabefuda" + SizePartOf(rows, cols) + "-" + levelWord + "-" + digits;
}

std::string NextFreeMadeFileName(const std::string& folder, int rows, int cols, const std::string& levelWord) {
  for (int number = 1;; ++number) {
    std::string name = MadePuzzleName(rows, cols, levelWord, number) + ".txt";
    std::error_code ec;
    // A name taken by anything at all (a file, a folder, a dangling link) is not free.
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + name, ec))) return name;
  }
}

std::optional<std::string> MadeLevelWordOf(const std::string& puzzleName) {
  static const std::regex made("Kabefuda(|G|H|S|[0-9]+x[0-9]+)-(easy|medium|hard)-[0-9]{4,}");
  std::smatch match;
  if (!std::regex_match(puzzleName, match, made)) return std::nullopt;
  return match[2].str();
}

}  // namespace kabefuda
