// The marks of help taken in saved games: kept and read back by the exact bytes of the saved game,
// removed, and taken as no help whenever they are missing, damaged or of other bytes.
#include "files/HintMarks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "files/FileBytes.h"
#include "support/TempFolder.h"

namespace kabefuda::testing {
namespace {

// A saved game's bytes, short but of the usual shape.
const std::string SavedGame = "   1   3\r\n+-----+\r\n|0    |\r\n+-----+\r\n";

class HintMarksTest : public ::testing::Test {
 protected:
  TempFolder data;
  std::string Data() const { return data.Path().string(); }
  std::string MarkPath() const { return HintMarkPathOf(Data(), SavedGame); }
  void Keep(HelpTaken help) {
    std::string error;
    ASSERT_TRUE(KeepHintMark(Data(), SavedGame, help, error)) << error;
  }
};

TEST_F(HintMarksTest, TheKeyIsTheHashOfTheBytesAndTheirLength) {
  // FNV-1a's published values for "" and "a": marks written by one build are found by the next.
  EXPECT_EQ(HintMarkKeyOf(""), "cbf29ce484222325-0");
  EXPECT_EQ(HintMarkKeyOf("a"), "af63dc4c8601ec8c-1");
  EXPECT_EQ(MarkPath(), Data() + "/hints/" + HintMarkKeyOf(SavedGame));
}

TEST_F(HintMarksTest, AMarkIsReadBackAsKeptAndGoesWhenNoHelpIsKept) {
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::None) << "no mark yet";
  Keep(HelpTaken::Hint);
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::Hint);
  EXPECT_EQ(ReadFileBytes(MarkPath()), std::optional<std::string>("hint\n"));
  EXPECT_EQ(std::filesystem::status(MarkPath()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Keep(HelpTaken::Solution);
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::Solution);
  EXPECT_EQ(ReadFileBytes(MarkPath()), std::optional<std::string>("solution\n"));
  Keep(HelpTaken::None);
  EXPECT_FALSE(FileExists(MarkPath()));
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::None);
  Keep(HelpTaken::None);  // nothing to remove is no failure
}

TEST_F(HintMarksTest, OtherBytesDoNotInheritTheMark) {
  Keep(HelpTaken::Hint);
  std::string oneByteChanged = SavedGame;
  oneByteChanged[4] = '2';
  for (const std::string& other : {oneByteChanged, SavedGame + "\r\n", SavedGame.substr(1), std::string()})
    EXPECT_EQ(ReadHintMark(Data(), other), HelpTaken::None) << other;
}

TEST_F(HintMarksTest, ADamagedMarkMeansNoHelp) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no line end", "hint"},
      {"another word", "HINT\n"},
      {"more after the word", "solution\nhint\n"},
      {"a carriage return", "hint\r\n"},
      {"too large to be a mark", "hint\n" + std::string(100, ' ')},
  };
  std::filesystem::create_directories(Data() + "/hints");
  for (const auto& c : cases) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(MarkPath(), c.bytes, error)) << error;
    EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::None) << c.what;
  }
  // A folder in the mark's place is no mark either.
  std::filesystem::remove(MarkPath());
  std::filesystem::create_directory(MarkPath());
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::None);
}

TEST_F(HintMarksTest, AMarkThatCannotBeWrittenIsAFailureNamingItsPlace) {
  // A file where the hints folder would be: neither a mark nor a removal can go there.
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Data() + "/hints", "in the way", error)) << error;
  for (const HelpTaken help : {HelpTaken::Hint, HelpTaken::Solution}) {
    error.clear();
    EXPECT_FALSE(KeepHintMark(Data(), SavedGame, help, error));
    EXPECT_NE(error.find(Data() + "/hints"), std::string::npos) << error;
  }
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::None);
  // No help to keep needs no folder: nothing to remove is no failure, and the file stays.
  EXPECT_TRUE(KeepHintMark(Data(), SavedGame, HelpTaken::None, error)) << error;
  EXPECT_EQ(ReadFileBytes(Data() + "/hints"), std::optional<std::string>("in the way"));
}

TEST_F(HintMarksTest, AFullDiskLeavesNoMarkAndNoHalfOfOne) {
  Keep(HelpTaken::Hint);
  {
    const FileSizeLimit full(4);  // "solution\n" is 9 bytes
    std::string error;
    EXPECT_FALSE(KeepHintMark(Data(), SavedGame, HelpTaken::Solution, error));
    EXPECT_NE(error.find(Data() + "/hints"), std::string::npos) << error;
  }
  // The mark written before stays whole, and no temporary is left beside it.
  EXPECT_EQ(ReadHintMark(Data(), SavedGame), HelpTaken::Hint);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data() + "/hints"), {}), 1);
}

}  // namespace
}  // namespace kabefuda::testing
