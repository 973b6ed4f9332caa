// The puzzles of a folder as the library lists them: which files are puzzles, their sizes from the
// header, the level a made name carries, the best times of the records file where the program
// reads it (beside them, or the folder's place in the user's data folder), and a saved game beside.
#include "files/PuzzleCatalog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/Records.h"
#include "files/RecordsFolder.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::TempFolder;

// A 2 x 3 problem with one room: only its header is read.
constexpr const char* SmallProblem =
    "   2   3\r\n"
    "+-----+\r\n"
    "|1    |\r\n"
    "|     |\r\n"
    "+-----+\r\n";

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string RecordsWith(const std::string& name, int32_t seconds) {
  return RecordsText({RecordLine(name, seconds, "2026/12/31")});
}

TEST(PuzzleCatalogTest, ListsTheProblemFilesOnlyWithTheirSizesLevelsRecordsAndSavedGames) {
  TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "puzzles";
  std::filesystem::create_directory(folder);
  Write(folder / "Kabefuda010.txt", SmallProblem);
  Write(folder / "Kabefuda010_.txt", SmallProblem);       // its saved game
  Write(folder / "Kabefuda010_Kotae.txt", SmallProblem);  // its answer file
  Write(folder / "KabefudaG002.txt", "  31  45\r\n");
  Write(folder / "Kabefuda20x30-hard-0003.txt", "  20  30\r\n");
  Write(folder / "Kabefuda999.txt", "not a header\r\n");   // no board size: no puzzle
  Write(folder / "Kabefuda998.txt", " 127   3\r\n");        // larger than any board
  Write(folder / "Kabefuda.old.txt", SmallProblem);        // a second "."
  Write(folder / "notes.txt", SmallProblem);
  Write(folder / "kabefuda011.txt", SmallProblem);          // the program's names begin with a capital
  std::filesystem::create_directory(folder / "Kabefuda012.txt");
  Write(folder / RecordsFileName, RecordsText({RecordLine("Kabefuda010", 754, "2026/12/31"),
                                               RecordLine("KabefudaG002", NoRecord)}));

  const std::vector<CatalogEntry> entries = ListPuzzlesIn(folder.string(), "");
  ASSERT_EQ(entries.size(), 3u);
  const struct {
    const char* name;
    int rows, cols;
    std::optional<std::string> level;
    int32_t best;
    bool solved, saved;
  } expected[] = {
      {"Kabefuda010", 2, 3, std::nullopt, 754, true, true},
      {"Kabefuda20x30-hard-0003", 20, 30, "hard", NoRecord, false, false},
      {"KabefudaG002", 31, 45, std::nullopt, NoRecord, false, false},
  };
  for (size_t k = 0; k < entries.size(); ++k) {
    const CatalogEntry& entry = entries[k];
    SCOPED_TRACE(expected[k].name);
    EXPECT_EQ(entry.Name, expected[k].name);
    EXPECT_EQ(entry.Path, (folder / (std::string(expected[k].name) + ".txt")).string());
    EXPECT_EQ(entry.Folder, folder.string());
    EXPECT_EQ(entry.Rows, expected[k].rows);
    EXPECT_EQ(entry.Cols, expected[k].cols);
    EXPECT_EQ(entry.LevelWord, expected[k].level);
    EXPECT_EQ(entry.BestTime, expected[k].best);
    EXPECT_EQ(entry.Solved(), expected[k].solved);
    EXPECT_EQ(entry.HasSavedGame(), expected[k].saved);
  }
  EXPECT_EQ(entries[0].SavedGamePath, (folder / "Kabefuda010_.txt").string());
}

TEST(PuzzleCatalogTest, NamesOfProblemFiles) {
  const struct {
    const char* name;
    bool listed;
  } cases[] = {
      {"Kabefuda001.txt", true},        {"KabefudaS-easy-0001.txt", true}, {"Kabefuda.txt", true},
      {"Kabefuda001_.txt", false},      {"Kabefuda001_3.txt", false},      {"Kabefuda001_Kotae.txt", false},
      {"RecKabefuda.txt", false},       {"Kabefuda001.TXT", false},        {"Kabefuda001", false},
      {"Kabefuda001.txt.bak", false},   {"XKabefuda001.txt", false},       {".txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCatalogFileName(c.name), c.listed) << c.name;
}

TEST(PuzzleCatalogTest, AFolderTheUserCannotWriteInHasItsRecordsReadFromItsPlaceAndNothingIsCreated) {
  TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "samples";
  const std::filesystem::path data = temp.Path() / "data";
  std::filesystem::create_directory(folder);
  Write(folder / "Kabefuda001.txt", SmallProblem);
  Write(folder / "Kabefuda002.txt", SmallProblem);
  // A records file left beside the samples stands until the place has its own.
  Write(folder / RecordsFileName, RecordsWith("Kabefuda002", 99));
  ::chmod(folder.c_str(), 0555);
  const std::string place = RecordsFolderOf(folder.string(), data.string());
  ASSERT_NE(place, folder.string());

  std::vector<CatalogEntry> entries = ListPuzzlesIn(folder.string(), data.string());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].BestTime, NoRecord);
  EXPECT_EQ(entries[1].BestTime, 99);
  EXPECT_FALSE(std::filesystem::exists(data)) << "the list reads records, it never makes their place";

  std::filesystem::create_directories(place);
  Write(std::filesystem::path(place) / RecordsFileName, RecordsWith("Kabefuda001", 42));
  entries = ListPuzzlesIn(folder.string(), data.string());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].BestTime, 42);
  EXPECT_EQ(entries[1].BestTime, NoRecord) << "the place's own file replaces the one beside the puzzles";
  ::chmod(folder.c_str(), 0755);
}

TEST(PuzzleCatalogTest, AMissingFolderListsNothing) {
  TempFolder temp;
  EXPECT_TRUE(ListPuzzlesIn((temp.Path() / "gone").string(), "").empty());
}

}  // namespace
}  // namespace kabefuda
