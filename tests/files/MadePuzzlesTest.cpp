// The made puzzles' names: the four sizes by their suffixes and any other by rows x columns, the
// next free number, and the level read back only from a name of that form.
#include "files/MadePuzzles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <set>

#include "files/FileBytes.h"
#include "files/PuzzleNames.h"
#include "support/Simultaneous.h"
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

// Programs making at once each claim a number of their own: no made puzzle overwrites another.
TEST(MadePuzzlesTest, MakersAtOnceNeverShareANumber) {
  testing::TempFolder folder;
  constexpr int Makers = 24;
  const std::string made = folder.File("made");
  std::filesystem::create_directory(made);
  ASSERT_TRUE(testing::RunAllAtOnce(Makers, [&](int maker) {
    std::string error;
    return WriteNewMadePuzzle(made, 10, 10, "easy", "maker " + std::to_string(maker), error) ? 0 : 1;
  }));
  std::set<std::string> texts;
  for (int number = 1; number <= Makers; ++number)
    texts.insert(ReadFileBytes(made + "/" + MadePuzzleName(10, 10, "easy", number) + ".txt").value_or("(missing)"));
  std::set<std::string> expected;
  for (int maker = 0; maker < Makers; ++maker) expected.insert("maker " + std::to_string(maker));
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(NextFreeMadeFileName(made, 10, 10, "easy"), MadePuzzleName(10, 10, "easy", Makers + 1) + ".txt");
}

// A claim whose write fails is given back; a name held by anything is passed over.
TEST(MadePuzzlesTest, AFailedWriteGivesItsNumberBackAndAHeldNameIsPassedOver) {
  testing::TempFolder folder;
  std::filesystem::create_symlink("nowhere", folder.File(MadePuzzleName(10, 10, "hard", 1) + ".txt"));
  std::string error;
  const auto path = WriteNewMadePuzzle(folder.Path().string(), 10, 10, "hard", "text", error);
  ASSERT_TRUE(path) << error;
  EXPECT_EQ(*path, folder.File(MadePuzzleName(10, 10, "hard", 2) + ".txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere"))) << "a link at a name is never written through";
  {
    const testing::FileSizeLimit full(2);
    EXPECT_FALSE(WriteNewMadePuzzle(folder.Path().string(), 10, 10, "hard", "a longer text", error));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File(MadePuzzleName(10, 10, "hard", 3) + ".txt")));
  EXPECT_EQ(error.rfind(folder.File(MadePuzzleName(10, 10, "hard", 3) + ".txt") + ": ", 0), 0u) << error;
}

}  // namespace
}  // namespace kabefuda
