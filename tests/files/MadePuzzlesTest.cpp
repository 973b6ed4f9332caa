// The made puzzles' names: the four sizes by their suffixes and any other by rows x columns, the
// next free number, and the level read back only from a name of that form.
#include "files/MadePuzzles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/PuzzleNames.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

TEST(MadePuzzlesTest, NamesCarrySizeLevelAndNumberAndAreTheirOwnPuzzleNames) {
  struct Case {
    int Rows, Cols;
    const char* Level;
    int Number;
    const char* Name;
  };
  for (const Case& c : {Case{10, 10, "easy", 1, "Kabefuda-easy-0001"}, Case{17, 17, "medium", 12, "KabefudaG-medium-0012"},
                        Case{31, 45, "hard", 3, "KabefudaH-hard-0003"}, Case{50, 64, "easy", 1, "KabefudaS-easy-0001"},
                        Case{20, 30, "hard", 3, "Kabefuda20x30-hard-0003"}, Case{45, 31, "easy", 10000, "Kabefuda45x31-easy-10000"}}) {
    const std::string name = MadePuzzleName(c.Rows, c.Cols, c.Level, c.Number);
    EXPECT_EQ(name, c.Name);
    // The file's puzzle name is the whole name: nothing is cut at a "_" or a second ".".
    EXPECT_EQ(PuzzleNameOf("/some/made/" + name + ".txt"), name);
    EXPECT_EQ(MadeLevelWordOf(name), c.Level);
  }
}

TEST(MadePuzzlesTest, OnlyMadeNamesCarryALevel) {
  for (const char* other : {"Kabefuda000", "KabefudaS", "KabefudaG002", "Kabefuda-easy-01", "Kabefuda-search-0001",
                            "KabefudaX-easy-0001", "Kabefuda20x-hard-0001", "xKabefuda-easy-0001", "Kabefuda-easy-0001x", ""})
    EXPECT_EQ(MadeLevelWordOf(other), std::nullopt) << other;
}

TEST(MadePuzzlesTest, NextFreeNameSkipsEveryNameTakenAndOnlyThoseOfItsSizeAndLevel) {
  testing::TempFolder folder;
  const std::string at = folder.Path().string();
  EXPECT_EQ(NextFreeMadeFileName(at, 50, 64, "easy"), "KabefudaS-easy-0001.txt");
  std::ofstream(folder.File("KabefudaS-easy-0001.txt")) << "x";
  std::filesystem::create_directory(folder.File("KabefudaS-easy-0002.txt"));
  std::filesystem::create_symlink("gone", folder.File("KabefudaS-easy-0003.txt"));
  std::ofstream(folder.File("KabefudaS-easy-0005.txt")) << "x";
  // A gap is filled; a folder or a dangling link holds its name.
  EXPECT_EQ(NextFreeMadeFileName(at, 50, 64, "easy"), "KabefudaS-easy-0004.txt");
  EXPECT_EQ(NextFreeMadeFileName(at, 50, 64, "hard"), "KabefudaS-hard-0001.txt");
  EXPECT_EQ(NextFreeMadeFileName(at, 20, 30, "easy"), "Kabefuda20x30-easy-0001.txt");
}

}  // namespace
}  // namespace kabefuda
