// Where a folder's records and answers go: its own folder while a file can be made there, else a
// place of its own in the user's data folder, named safely and uniquely from the folder's path.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "files/RecordsFolder.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::TempFolder;

TEST(RecordsPlaceNameTest, NamesFoldersByTheirPath) {
  struct Case {
    std::string Folder;
    std::string Name;
  };
  const Case cases[] = {
      {"/usr/share/games/kabefuda/puzzles", "usr-share-games-kabefuda-puzzles"},
      {"/usr/share/games/kabefuda/puzzles/", "usr-share-games-kabefuda-puzzles"},
      {"/media/cd/My Puzzles", "media-cd-My%20Puzzles"},
      {"/a-b/c", "a%2Db-c"},
      {"/a/b-c", "a-b%2Dc"},
      {"/x/50%/~y", "x-50%25-%7Ey"},
      {"/.hidden/..x/v1.2", "%2Ehidden-%2E.x-v1.2"},
      {"/パズル", "%E3%83%91%E3%82%BA%E3%83%AB"},
      {"/", "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordsPlaceNameOf(c.Folder), c.Name) << c.Folder;
}

TEST(RecordsPlaceNameTest, FoldersThatLookAlikeGetPlacesOfTheirOwn) {
  const std::string folders[] = {"/a/b", "/a-b", "/a_b", "/a b", "/a%2Db", "/a/b/c", "/a/b-c", "/a-b/c", "/ab"};
  std::set<std::string> names;
  for (const std::string& f : folders) names.insert(RecordsPlaceNameOf(f));
  EXPECT_EQ(names.size(), std::size(folders));
}

TEST(RecordsPlaceNameTest, ALongPathKeepsItsBeginningAndEndsInAHashOfTheWhole) {
  const std::string deep = "/" + std::string(150, 'a') + "/" + std::string(150, 'b');
  const std::string name = RecordsPlaceNameOf(deep);
  EXPECT_EQ(name.size(), 200u);
  EXPECT_EQ(name.substr(0, 150), std::string(150, 'a'));
  EXPECT_EQ(name[183], '~');
  // Only the last component differs, beyond the part kept: the hash tells them apart.
  EXPECT_NE(RecordsPlaceNameOf(deep + "c"), name);
  EXPECT_EQ(RecordsPlaceNameOf(deep), name) << "the same place at every run";
  // A cut never splits an escaped byte.
  const std::string spaced = "/" + std::string(182, 'a') + " tail" + std::string(100, 'z');
  const std::string cut = RecordsPlaceNameOf(spaced);
  EXPECT_EQ(cut.substr(0, 183), std::string(182, 'a') + "~");
  for (const std::string& n : {name, cut}) EXPECT_EQ(n.find('/'), std::string::npos);
}

class RecordsFolderTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string puzzles = folder.File("puzzles");
  std::string data = folder.File("data");

  void SetUp() override { std::filesystem::create_directory(puzzles); }
  void TearDown() override { ::chmod(puzzles.c_str(), 0755); }
};

TEST_F(RecordsFolderTest, AWritableFolderKeepsItsOwn) {
  EXPECT_TRUE(FolderTakesNewFiles(puzzles));
  EXPECT_EQ(RecordsFolderOf(puzzles, data), puzzles);
}

// A folder nobody may write in, as the installed samples are for a player: root too is sent to
// the data folder, as it is refused a file nobody may write.
TEST_F(RecordsFolderTest, AReadOnlyFolderGoesToItsPlaceInTheDataFolder) {
  ASSERT_EQ(::chmod(puzzles.c_str(), 0555), 0);
  EXPECT_FALSE(FolderTakesNewFiles(puzzles));
  EXPECT_EQ(RecordsFolderOf(puzzles, data), data + "/records/" + RecordsPlaceNameOf(puzzles));
  EXPECT_EQ(RecordsFolderOf(puzzles, ""), puzzles) << "no data folder known: as before";
}

TEST_F(RecordsFolderTest, AMissingFolderOrAFileTakesNothing) {
  EXPECT_FALSE(FolderTakesNewFiles(folder.File("gone")));
  std::filesystem::path file = folder.File("file.txt");
  { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  EXPECT_FALSE(FolderTakesNewFiles(file));
}

TEST_F(RecordsFolderTest, MakeFoldersMakesEveryMissingLevelOrSaysWhy) {
  std::string error;
  const std::string place = data + "/records/x-y";
  ASSERT_TRUE(MakeFolders(place, error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(place));
  EXPECT_TRUE(MakeFolders(place, error)) << "an existing folder is made already";
  const std::string file = folder.File("file.txt");
  { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  EXPECT_FALSE(MakeFolders(file + "/below", error));
  EXPECT_EQ(error.rfind(file + "/below: ", 0), 0u) << error;
}

}  // namespace
}  // namespace kabefuda
