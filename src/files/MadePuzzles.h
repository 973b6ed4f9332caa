// The names of the puzzles the program makes at a level, kept in the made folder of the user's
// data folder: "Kabefuda" + the size + "-" + the level's word + "-" + a four-digit number + ".txt".
// The size is the suffix of one of the four board sizes ("", "G", "H", "S") or "<rows>x<cols>";
// the level's word is "easy", "medium" or "hard". A made name holds no "_" and no second ".", so
// the puzzle name (the file name up to the first "_" or ".") is the whole name before ".txt", and
// records and answer files work as for any puzzle:
//
//   KabefudaS-easy-0001.txt       the first easy 50 x 64 problem
//   Kabefuda20x30-hard-0003.txt   the third hard 20 x 30 one
#pragma once

#include <optional>
#include <string>

namespace kabefuda {

// The made folder's name inside the user's data folder.
inline constexpr const char* MadeFolderName = "made";

// The puzzle name (no ".txt") of made problem number of rows x cols at the level's word.
std::string MadePuzzleName(int rows, int cols, const std::string& levelWord, int number);

// The file name (with ".txt", no folder) of the first number from 1 whose file is not in folder.
std::string NextFreeMadeFileName(const std::string& folder, int rows, int cols, const std::string& levelWord);

// Writes text as a new made puzzle in folder (which exists) under the first free number, and
// returns its absolute path; nothing, with "<path>: <reason>" in error, when it cannot. The
// number is claimed by creating its file exclusively before the text replaces it atomically, so
// that two programs making at once never take the same number: the one that loses the race takes
// the next. A claim whose write fails is removed again.
std::optional<std::string> WriteNewMadePuzzle(const std::string& folder, int rows, int cols,
                                              const std::string& levelWord, const std::string& text,
                                              std::string& error);

// The level's word a made puzzle name carries ("KabefudaS-easy-0001" gives "easy"); nothing for a
// name that is not a made one, so other puzzles keep their captions as they are.
std::optional<std::string> MadeLevelWordOf(const std::string& puzzleName);

}  // namespace kabefuda
