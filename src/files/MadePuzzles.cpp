// The made puzzles' names: made, the next free one, and the level read back.
#include "files/MadePuzzles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>

#include "board/Board.h"
#include "files/FileBytes.h"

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

std::optional<std::string> WriteNewMadePuzzle(const std::string& folder, int rows, int cols,
                                              const std::string& levelWord, const std::string& text,
                                              std::string& error) {
  const std::string absolute = AbsolutePath(folder);
  for (int number = 1;; ++number) {
    const std::string path = absolute + "/" + MadePuzzleName(rows, cols, levelWord, number) + ".txt";
    // O_EXCL with O_CREAT takes a name nothing holds (a dangling link counts as held), atomically.
    const int claim = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (claim < 0 && errno == EEXIST) continue;
    if (claim < 0) {
      error = path + ": " + std::strerror(errno);
      return std::nullopt;
    }
    ::close(claim);
    if (WriteFileAtomically(path, text, error)) return path;
    ::unlink(path.c_str());
    return std::nullopt;
  }
}

std::optional<std::string> MadeLevelWordOf(const std::string& puzzleName) {
  static const std::regex made("Kabefuda(|G|H|S|[0-9]+x[0-9]+)-(easy|medium|hard)-[0-9]{4,}");
  std::smatch match;
  if (!std::regex_match(puzzleName, match, made)) return std::nullopt;
  return match[2].str();
}

}  // namespace kabefuda
