// The puzzles of a folder, as the library of puzzles lists them: each problem file the program
// names ("Kabefuda<anything>.txt" whose name holds no "_" and no second "."), so that saved games
// ("Kabefuda010_.txt"), answer files ("Kabefuda010_Kotae.txt") and the records file stay out,
// with what can be said of it without decoding it:
//
//   Kabefuda010            17 x 17                  best 754 s, solved
//   KabefudaS-easy-0001    50 x 64   easy           no record         続きから (a saved game beside)
//
// The size is read from the header line alone; the level is the one a made puzzle's name carries
// (MadePuzzles.h); the best time is the folder's records file, where the program reads it
// (RecordsFolder.h: beside the puzzles, or the folder's place in the user's data folder), read and
// never created. A file whose header holds no board size is no puzzle and is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kabefuda {

struct CatalogEntry {
  std::string Folder;  // absolute, as given
  std::string Path;    // Folder + "/" + the file's name
  std::string Name;    // the puzzle name: the file's name without ".txt"
  int Rows = 0;
  int Cols = 0;
  // The level's word of a made puzzle ("easy", "medium", "hard"); nothing for any other.
  std::optional<std::string> LevelWord;
  // Seconds; NoRecord (Records.h) when the puzzle has none.
  int32_t BestTime = 0;
  // The path of the saved game proposed for it (SavedGameNameOf + ".txt") when one lies beside
  // it; empty when none does.
  std::string SavedGamePath;

  bool Solved() const;
  bool HasSavedGame() const { return !SavedGamePath.empty(); }
};

// Whether fileName (no folder) is a problem file's name as above.
bool IsCatalogFileName(const std::string& fileName);

// The puzzles of folder, sorted by name (bytes). userDataFolder is the user's data folder, where
// the records of a folder the user cannot write in are kept; empty when there is none. A folder
// that does not exist or cannot be read lists nothing.
std::vector<CatalogEntry> ListPuzzlesIn(const std::string& folder, const std::string& userDataFolder);

}  // namespace kabefuda
