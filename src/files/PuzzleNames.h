// What a file name says of its puzzle: a problem, its saved games and its answer file share one
// puzzle name, and with it one line of the records file.
#pragma once

#include <string>

namespace kabefuda {

// The name without its folder (either separator), then without anything from the first "_", then
// without anything from the first ".": "dir/KabefudaG002_3.txt" names "KabefudaG002".
std::string PuzzleNameOf(std::string fileName);

// The name a saved game of the puzzle is proposed under, and its answer file.
std::string SavedGameNameOf(const std::string& puzzleName);
std::string AnswerFileNameOf(const std::string& puzzleName);

}  // namespace kabefuda
