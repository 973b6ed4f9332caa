// Puzzle names from file names.
#include "files/PuzzleNames.h"

namespace kabefuda {

std::string PuzzleNameOf(std::string s) {
  // The folder goes first: in "my_set/A.txt" the cut at "_" would otherwise leave "my".
  const size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s.erase(0, slash + 1);
  const size_t underscore = s.find('_');
  if (underscore != std::string::npos) s.erase(underscore);
  const size_t dot = s.find('.');
  if (dot != std::string::npos) s.erase(dot);
  return s;
}

// PuzzleNameOf cuts at the "_" again, so a saved game leads back to its puzzle.
std::string SavedGameNameOf(const std::string& puzzleName) { return puzzleName + "_"; }

std::string AnswerFileNameOf(const std::string& puzzleName) { return puzzleName + "_Kotae.txt"; }

}  // namespace kabefuda
