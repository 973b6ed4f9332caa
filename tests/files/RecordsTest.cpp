// The records file: reading or creating it, finding a puzzle's line, and a new best time written
// with the answer file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "files/RecordsFolder.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;
using testing::TempFolder;

class RecordsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());

  void WriteRecords(const std::vector<std::string>& lines) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder.File(RecordsFileName), RecordsText(lines), error));
  }
  // The puzzle named name, its record looked up.
  void Name(const std::string& name) { engine->Files().SetPuzzleName(name); }
  // Solved after seconds.
  void Solve(int32_t seconds) {
    testing::Reseat(engine, fx, [seconds](GameState& s) { s.clock.ElapsedSeconds = seconds; });
    engine->Records().UpdateRecord();
  }
  std::vector<std::string> FileLines() { return SplitLines(ReadFileBytes(folder.File(RecordsFileName)).value_or("")); }
};

TEST_F(RecordsTest, OpeningFromAFolderWithoutRecordsCreatesAnEmptyFile) {
  engine->Records().LoadRecords();
  EXPECT_EQ(ReadFileBytes(folder.File(RecordsFileName)), "");
  EXPECT_EQ(engine->View().records.FilePath, folder.File(RecordsFileName));
}

TEST_F(RecordsTest, ALookedUpNameWithoutALineGetsOneAtItsSortedPlace) {
  WriteRecords({RecordLine("Kabefuda010", 754, "2001/09/14"), RecordLine("KabefudaG002", NoRecord)});
  engine->Records().LoadRecords();
  Name("Kabefuda01");  // not the line of Kabefuda010: it goes before it
  EXPECT_EQ(engine->View().records.BestTime, NoRecord);
  EXPECT_EQ(engine->View().records.RecordLineIndex, 0);
  EXPECT_EQ(engine->View().records.MemoRecord[0], "Kabefuda01             3600000");
  Name("KabefudaA");  // digits sort before capitals
  EXPECT_EQ(engine->View().records.RecordLineIndex, 2);
  EXPECT_EQ(FileLines().size(), 2u) << "the file changes only when a record is set";
}

TEST_F(RecordsTest, ARecordPastLine65535KeepsEveryOtherLine) {
  // 100,000 puzzles before this one: its line index does not fit 16 bits.
  std::vector<std::string> lines;
  char name[32];
  for (int k = 0; k < 100000; ++k) {
    std::snprintf(name, sizeof name, "Kabefuda%06d", k);
    lines.push_back(RecordLine(name, 1000 + k % 500, "2001/09/14"));
  }
  WriteRecords(lines);
  engine->Records().LoadRecords();
  Name("KabefudaZ");
  ASSERT_EQ(engine->View().records.RecordLineIndex, 100000u);
  Solve(99);
  std::vector<std::string> expected = lines;
  expected.push_back(RecordLine("KabefudaZ", 99, "2026/12/15"));
  EXPECT_TRUE(FileLines() == expected) << "another puzzle's line was overwritten";

  // A record for a puzzle far down the list replaces its own line only.
  Name("Kabefuda070000");
  Solve(5);
  expected[70000] = RecordLine("Kabefuda070000", 5, "2026/12/15");
  EXPECT_TRUE(FileLines() == expected);
}

TEST_F(RecordsTest, AKnownNameReadsItsTime) {
  WriteRecords({RecordLine("Kabefuda010", 754, "2001/09/14"), "KabefudaG002           3600000"});
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  EXPECT_EQ(engine->View().records.BestTime, 754);
  EXPECT_EQ(engine->View().records.RecordLineIndex, 0);
  Name("KabefudaG002");  // a line without a date
  EXPECT_EQ(engine->View().records.BestTime, NoRecord);
  EXPECT_EQ(engine->View().records.MemoRecord.size(), 2u);
}

TEST_F(RecordsTest, EqualTimeIsNoRecordAndOneSecondFasterIs) {
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  testing::Reseat(engine, fx, [](GameState& s) { s.records.BestTime = 100; });
  Solve(100);
  EXPECT_FALSE(FileExists(folder.File("Kabefuda010_Kotae.txt")));
  EXPECT_TRUE(FileLines().empty());

  Solve(99);
  EXPECT_EQ(engine->View().records.BestTime, 99);
  EXPECT_EQ(FileLines(), std::vector<std::string>{"Kabefuda010                 99          2026/12/15"});
  EXPECT_TRUE(FileExists(folder.File("Kabefuda010_Kotae.txt")));
  EXPECT_FALSE(engine->View().Modified);

  Name("Kabefuda010");  // read back
  EXPECT_EQ(engine->View().records.BestTime, 99);
}

TEST_F(RecordsTest, LongNamesAreFoundAgain) {
  const std::string name40(40, 'K');
  engine->Records().LoadRecords();
  Name(name40);
  Solve(500);
  Name(name40);
  EXPECT_EQ(engine->View().records.BestTime, 500);
  EXPECT_EQ(engine->View().records.MemoRecord.size(), 1u);
  // A longer name that begins with this one is another puzzle.
  Name(name40 + "X");
  EXPECT_EQ(engine->View().records.BestTime, NoRecord);
  EXPECT_EQ(engine->View().records.MemoRecord.size(), 2u);
}

TEST_F(RecordsTest, ATimeThatIsNotANumberIsNoRecordAndTheLineIsReplacedByTheNextRecord) {
  WriteRecords({"Kabefuda010          12ab34", "Kabefuda011                 oops"});
  engine->Records().LoadRecords();
  Name("Kabefuda011");
  EXPECT_EQ(engine->View().records.BestTime, NoRecord);
  Name("Kabefuda010");
  EXPECT_EQ(engine->View().records.BestTime, NoRecord);
  Solve(60);
  EXPECT_EQ(FileLines()[0], RecordLine("Kabefuda010", 60, "2026/12/15"));
  EXPECT_EQ(FileLines().size(), 2u);
}

TEST_F(RecordsTest, ARecordBeforeAnyRecordsFileWasReadKeepsTheFolderLines) {
  WriteRecords({RecordLine("Kabefuda", 30, "2020/01/01"), RecordLine("KabefudaG", 900, "2020/01/01")});
  Name("KabefudaG");  // a new puzzle named by its size: nothing read yet
  Solve(800);
  EXPECT_EQ(FileLines(), (std::vector<std::string>{RecordLine("Kabefuda", 30, "2020/01/01"),
                                                   RecordLine("KabefudaG", 800, "2026/12/15")}));
  Name("Kabefuda");
  Solve(40);  // slower than the folder's record for this name: nothing changes
  EXPECT_EQ(FileLines()[0], RecordLine("Kabefuda", 30, "2020/01/01"));
}

// A line break in a name would split its line in two: the name's own record would be lost, and
// the broken line would hide the records after it. Such a name has no line; its solve is said to
// set none, the records file stays byte for byte, and the answer is written as for any solve.
TEST_F(RecordsTest, ANameWithAControlCharacterSetsNoRecordAndChangesNothing) {
  const std::vector<std::string> lines = {RecordLine("Kabefuda001", 9999, "2001/09/14"),
                                          RecordLine("Kabefuda002", 500, "2001/09/14")};
  for (const std::string name : {"Kabefuda001\nx", "Kabefuda001\rx", "Kabefuda001\tx", "x\x7f"}) {
    SCOPED_TRACE(::testing::PrintToString(name));
    WriteRecords(lines);
    const std::string before = ReadFileBytes(folder.File(RecordsFileName)).value_or("");
    fx.Log.clear();
    testing::Reseat(engine, fx, [](GameState& s) { s.records = RecordBook{}; });
    engine->Records().LoadRecords();
    Name(name);
    EXPECT_EQ(engine->View().records.BestTime, NoRecord);
    EXPECT_EQ(engine->View().records.MemoRecord, lines) << "no line made for it";
    Solve(3);
    EXPECT_TRUE(fx.Has("Error 名前に制御文字があるので記録しません: " + name));
    EXPECT_EQ(ReadFileBytes(folder.File(RecordsFileName)), std::optional<std::string>(before));
    EXPECT_TRUE(FileExists(folder.File(AnswerFileNameOf(name))));

    // The puzzle of that name's first line still finds its best time, and betters it in its line.
    Name("Kabefuda001");
    EXPECT_EQ(engine->View().records.BestTime, 9999);
    Solve(3);
    EXPECT_EQ(FileLines(), (std::vector<std::string>{RecordLine("Kabefuda001", 3, "2026/12/15"), lines[1]}));
  }
}

// The date is the system's short date, in whatever form the locale writes it, right-aligned in its
// field; the time before it is read the same whatever the date looks like.
TEST_F(RecordsTest, TheDateIsTheSystemsShortDateInTheLocalesForm) {
  for (const std::string date : {"2001/09/14", "9/14/01", "14.09.01", "2001-09-14"}) {
    SCOPED_TRACE(date);
    WriteRecords({});
    testing::Reseat(engine, fx, [](GameState& s) { s.records = RecordBook{}; });
    engine->Records().LoadRecords();
    fx.DateText = date;
    Name("Kabefuda010");
    Solve(754);
    const std::string expected = "Kabefuda010                754" + std::string(20 - date.size(), ' ') + date;
    EXPECT_EQ(FileLines(), std::vector<std::string>{expected});
    Name("Kabefuda010");
    EXPECT_EQ(engine->View().records.BestTime, 754);
  }
}

// The solve is not lost with its record: the answer file is written all the same.
TEST_F(RecordsTest, UnwritableRecordsFileKeepsTheNewTimeAndStillWritesTheAnswer) {
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  testing::Reseat(engine, fx, [](GameState& s) { s.records.FilePath = "/nonexistent-folder/RecKabefuda.txt"; });
  Solve(42);
  EXPECT_EQ(engine->View().records.BestTime, 42);
  EXPECT_EQ(engine->View().records.MemoRecord[0], RecordLine("Kabefuda010", 42, "2026/12/15"));
  EXPECT_TRUE(fx.HasPrefix("Error "));
  EXPECT_TRUE(FileExists(folder.File("Kabefuda010_Kotae.txt")));
}

// Each way a records file cannot be written says why, naming it, and the answer file is written.
TEST_F(RecordsTest, EachUnwritableRecordsFileSaysWhyAndTheAnswerIsWritten) {
  struct Case {
    const char* Name;
    std::function<void()> Spoil;  // run after the records are read, before the solve
    std::string Reason;
  };
  const std::string records = folder.File(RecordsFileName);
  const Case cases[] = {
      {"read-only", [&] { ::chmod(records.c_str(), 0444); }, std::strerror(EACCES)},
      {"a folder in its place",
       [&] {
         std::filesystem::remove(records);
         std::filesystem::create_directory(records);
       },
       std::strerror(EISDIR)},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(records);
    std::filesystem::remove(folder.File("Kabefuda010_Kotae.txt"));
    fx.Log.clear();
    engine = std::make_unique<Engine>(fx, folder.Path().string());
    engine->Records().LoadRecords();
    Name("Kabefuda010");
    c.Spoil();
    Solve(42);
    EXPECT_EQ(fx.Count("Error 記録ファイルに書き込めません: " + records + ": " + c.Reason), 1) << c.Name;
    EXPECT_TRUE(FileExists(folder.File("Kabefuda010_Kotae.txt"))) << c.Name;
    EXPECT_EQ(engine->View().records.BestTime, 42) << c.Name;
  }
}

// Two programs solving in one folder: each record is merged into the file as it is at that
// moment, so neither program's puzzles nor a better time set by the other is lost.
TEST_F(RecordsTest, TwoProgramsInOneFolderKeepEachOthersRecords) {
  WriteRecords({RecordLine("Kabefuda001", 900, "2001/09/14")});
  auto other = std::make_unique<Engine>(fx, folder.Path().string());
  engine->Records().LoadRecords();
  other->Records().LoadRecords();
  Name("Kabefuda010");
  other->Files().SetPuzzleName("Kabefuda020");
  testing::Reseat(other, fx, [](GameState& s) { s.clock.ElapsedSeconds = 300; });
  other->Records().UpdateRecord();  // the other program solves its puzzle first
  Solve(400);
  EXPECT_EQ(FileLines(), (std::vector<std::string>{RecordLine("Kabefuda001", 900, "2001/09/14"),
                                                   RecordLine("Kabefuda010", 400, "2026/12/15"),
                                                   RecordLine("Kabefuda020", 300, "2026/12/15")}));

  // The same puzzle: the other's 600 s stands against a slower 700 s solved afterwards.
  other = std::make_unique<Engine>(fx, folder.Path().string());
  engine = std::make_unique<Engine>(fx, folder.Path().string());
  engine->Records().LoadRecords();
  other->Records().LoadRecords();
  Name("Kabefuda030");
  other->Files().SetPuzzleName("Kabefuda030");
  testing::Reseat(other, fx, [](GameState& s) { s.clock.ElapsedSeconds = 600; });
  other->Records().UpdateRecord();
  Solve(700);
  EXPECT_EQ(FileLines().back(), RecordLine("Kabefuda030", 600, "2026/12/15"));
  EXPECT_EQ(engine->View().records.BestTime, 600);
  EXPECT_EQ(FileLines().size(), 4u);
}

TEST_F(RecordsTest, UnwritableAnswerFileComesAfterTheRecordsAreSaved) {
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  // The folder of the file on show is one that has since been removed: nothing can be created in
  // it, not even by root.
  const std::filesystem::path gone = folder.Path() / "gone";
  std::filesystem::create_directory(gone);
  testing::Reseat(engine, fx, [](GameState&) {}, gone.string());
  std::filesystem::remove(gone);
  Solve(42);
  EXPECT_EQ(SplitLines(*ReadFileBytes(folder.File(RecordsFileName))),
            std::vector<std::string>{RecordLine("Kabefuda010", 42, "2026/12/15")});
  EXPECT_EQ(fx.Count("Error ファイルに書き込めません: Kabefuda010_Kotae.txt: No such file or directory"), 1);
}

// The folder of the puzzles takes no new file (installed samples, a read-only disc): records and
// answers go to its place in the user's data folder and are read from there.
class RecordsElsewhereTest : public RecordsTest {
 protected:
  TempFolder data;
  std::string place = data.File("records/" + RecordsPlaceNameOf(folder.Path().string()));

  void SetUp() override { engine->Records().SetUserDataFolder(data.Path().string()); }
  void TearDown() override { ::chmod(folder.Path().c_str(), 0755); }
  void MakeReadOnly() { ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0); }
  // Solved after seconds, by an engine that knows the data folder.
  void SolveHere(int32_t seconds) {
    testing::Reseat(engine, fx, [seconds](GameState& s) { s.clock.ElapsedSeconds = seconds; });
    engine->Records().SetUserDataFolder(data.Path().string());
    engine->Records().UpdateRecord();
  }
  std::vector<std::string> PlaceLines() { return SplitLines(ReadFileBytes(place + "/" + RecordsFileName).value_or("(none)")); }
};

TEST_F(RecordsElsewhereTest, AWritableFolderKeepsItsRecordsBesideThePuzzles) {
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  SolveHere(42);
  EXPECT_EQ(FileLines(), std::vector<std::string>{RecordLine("Kabefuda010", 42, "2026/12/15")});
  EXPECT_TRUE(FileExists(folder.File("Kabefuda010_Kotae.txt")));
  EXPECT_FALSE(std::filesystem::exists(data.File("records"))) << "nothing made in the data folder";
}

TEST_F(RecordsElsewhereTest, AReadOnlyFolderSendsRecordAndAnswerToItsPlaceAndReadsThemBack) {
  MakeReadOnly();
  engine->Records().LoadRecords();
  EXPECT_FALSE(FileExists(folder.File(RecordsFileName))) << "no file beside the puzzles";
  EXPECT_FALSE(std::filesystem::exists(place)) << "nothing made before a record";
  EXPECT_EQ(engine->View().records.FilePath, place + "/" + RecordsFileName);
  Name("Kabefuda010");
  SolveHere(42);
  EXPECT_FALSE(fx.HasPrefix("Error "));
  EXPECT_EQ(PlaceLines(), std::vector<std::string>{RecordLine("Kabefuda010", 42, "2026/12/15")});
  EXPECT_TRUE(FileExists(place + "/Kabefuda010_Kotae.txt"));
  EXPECT_FALSE(FileExists(folder.File("Kabefuda010_Kotae.txt")));

  // The next run reads the record from the place.
  auto next = std::make_unique<Engine>(fx, folder.Path().string());
  next->Records().SetUserDataFolder(data.Path().string());
  next->Records().LoadRecords();
  next->Files().SetPuzzleName("Kabefuda010");
  EXPECT_EQ(next->View().records.BestTime, 42);
}

TEST_F(RecordsElsewhereTest, ARecordsFileInTheReadOnlyFolderStandsUntilThePlaceHasItsOwn) {
  WriteRecords({RecordLine("Kabefuda001", 500, "2001/09/14"), RecordLine("Kabefuda010", 300, "2001/09/14")});
  MakeReadOnly();
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  EXPECT_EQ(engine->View().records.BestTime, 300);
  SolveHere(299);
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{RecordLine("Kabefuda001", 500, "2001/09/14"),
                                                    RecordLine("Kabefuda010", 299, "2026/12/15")}));
  EXPECT_EQ(FileLines()[1], RecordLine("Kabefuda010", 300, "2001/09/14")) << "the folder's own file is untouched";
  // From now on the place's file is the one read.
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  EXPECT_EQ(engine->View().records.BestTime, 299);
}

TEST_F(RecordsElsewhereTest, ANameThatSetsNoRecordStillWritesItsAnswerToThePlace) {
  MakeReadOnly();
  engine->Records().LoadRecords();
  Name("Kabefuda\t010");
  SolveHere(5);
  EXPECT_TRUE(fx.Has("Error 名前に制御文字があるので記録しません: Kabefuda\t010"));
  EXPECT_TRUE(FileExists(place + "/Kabefuda\t010_Kotae.txt"));
  EXPECT_FALSE(FileExists(place + "/" + RecordsFileName));
}

// The installed samples' folder is read-only for everyone, root included, even where its mode
// would let root write: records and answers go to its place, and a records file found in it
// (left by another user) is not read as this user's.
TEST_F(RecordsElsewhereTest, AFolderKeptReadOnlyTakesNothingEvenFromRoot) {
  WriteRecords({RecordLine("Kabefuda010", 7, "2001/09/14")});  // root's, left behind
  KeepReadOnly(folder.Path().string());
  const std::set<std::string> before{RecordsFileName};
  engine->Records().LoadRecords();
  Name("Kabefuda010");
  EXPECT_EQ(engine->View().records.BestTime, NoRecord);
  SolveHere(42);
  ForgetKeptReadOnly();
  EXPECT_FALSE(fx.HasPrefix("Error "));
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.insert(entry.path().filename());
  EXPECT_EQ(names, before) << "nothing written beside the samples";
  EXPECT_EQ(PlaceLines(), std::vector<std::string>{RecordLine("Kabefuda010", 42, "2026/12/15")});
  EXPECT_TRUE(FileExists(place + "/Kabefuda010_Kotae.txt"));
}

}  // namespace
}  // namespace kabefuda
