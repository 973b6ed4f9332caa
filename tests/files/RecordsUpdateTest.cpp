// Records saved by several programs at once into one records file: each reads the file again
// under the lock and merges its own line, so every program's record is in the file afterwards.
#include "files/RecordsUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/Simultaneous.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

TEST(SaveRecordsMerging, ProgramsSavingAtOnceLoseNoRecordAndLeaveNoLock) {
  testing::TempFolder folder;
  const std::string path = folder.File(RecordsFileName);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, RecordsText({RecordLine("Kabefuda000", 5, "2001/09/14")}), error));
  constexpr int Programs = 16;
  const auto nameOf = [](int program) { return "Kabefuda1" + std::to_string(10 + program); };
  // Each reads the file first, as an open does, and all save at the same moment.
  ASSERT_TRUE(testing::RunAllAtOnce(Programs, [&](int program) {
    RecordBook book;
    book.FilePath = path;
    book.MemoRecord = SplitLines(ReadFileBytes(path).value_or(""));
    book.BestTime = NoRecord;
    LookUpRecord(book, nameOf(program));
    SetRecord(book, nameOf(program), 100 + program, "2026/12/15");
    std::string why;
    return SaveRecordsMerging(book, nameOf(program), why) ? 0 : 1;
  }));
  std::vector<std::string> expected{RecordLine("Kabefuda000", 5, "2001/09/14")};
  for (int program = 0; program < Programs; ++program)
    expected.push_back(RecordLine(nameOf(program), 100 + program, "2026/12/15"));
  EXPECT_EQ(SplitLines(ReadFileBytes(path).value_or("")), expected);
  EXPECT_FALSE(std::filesystem::exists(RecordsLockPathOf(path)));
}

// A records file removed since it was read is written from the program's own lines.
TEST(SaveRecordsMerging, AFileRemovedMeanwhileIsWrittenFromTheProgramsLines) {
  testing::TempFolder folder;
  RecordBook book;
  book.FilePath = folder.File(RecordsFileName);
  book.MemoRecord = {RecordLine("Kabefuda001", 50, "2001/09/14")};
  book.BestTime = NoRecord;
  LookUpRecord(book, "Kabefuda002");
  SetRecord(book, "Kabefuda002", 60, "2026/12/15");
  std::string error;
  ASSERT_TRUE(SaveRecordsMerging(book, "Kabefuda002", error)) << error;
  EXPECT_EQ(SplitLines(ReadFileBytes(book.FilePath).value_or("")),
            (std::vector<std::string>{RecordLine("Kabefuda001", 50, "2001/09/14"), RecordLine("Kabefuda002", 60, "2026/12/15")}));
}

}  // namespace
}  // namespace kabefuda
