// The puzzle text: writing byte for byte, the reading rules, and atomic writes.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/Engine.h"
#include "board/RoomBuilder.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::BoardFromPicture;
using testing::CrLfText;
using testing::Example3x3;
using testing::FakeEffects;
using testing::TempFolder;

// Checks the puzzle text in both directions, down to the file on disk. A board loaded through an
// Engine or made by BoardFromPicture is written back by GameTextOf or ProblemTextOf and compared
// with the exact text. Tables then cover the reading rules, from single numbers up to the check
// that returns a refusal message or nothing. The last tests make a write fail and look at what is
// left. Loaded declares its engine last because it is built from the folder and the effects.
struct Loaded {
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
};

TEST(PuzzleText, ExampleGameIsWrittenBackByteForByte) {
  Loaded t;
  ASSERT_TRUE(testing::LoadLines(*t.engine, t.fx, Example3x3()));
  ASSERT_EQ(t.engine->View().history.MoveCount, 2);
  EXPECT_EQ(t.engine->View().clock.ElapsedSeconds, 75);
  EXPECT_EQ(GameTextOf(t.engine->View().board, t.engine->View().history.Played(), 75), CrLfText(Example3x3()));
}

TEST(PuzzleText, ProblemIsWrittenWithoutTheSection) {
  Loaded t;
  ASSERT_TRUE(testing::LoadLines(*t.engine, t.fx, Example3x3(), false));
  const std::vector<std::string> picture(Example3x3().begin(), Example3x3().begin() + 8);
  EXPECT_EQ(ProblemTextOf(t.engine->View().board), CrLfText(picture));
}

TEST(PuzzleText, SectionWithNoMovesHasItsLineOnly) {
  auto board = BoardFromPicture({"   1   1", "+-+", "| |", "+-+"});
  MoveHistory history;
  // The count is right-aligned in 4 places, then come a blank and the seconds in 6.
  EXPECT_EQ(GameTextOf(*board, history.Played(), 0), "   1   1\r\n+-+\r\n| |\r\n+-+\r\n   0      0\r\n");
}

TEST(PuzzleText, NumbersWiderThanTheirFieldsAreNotCut) {
  auto board = BoardFromPicture({"   1   1", "+-+", "| |", "+-+"});
  MoveHistory history;
  // Eight digits overrun the 6 places of the seconds; the blank before them stays, so the two
  // numbers do not run together.
  EXPECT_NE(GameTextOf(*board, history.Played(), 12345678).find("   0 12345678\r\n"), std::string::npos);
}

TEST(PuzzleText, CornersAreRewrittenByTheCornerRule) {
  // Corners hold junk; edges use "#"; a lower-case clue is kept.
  auto board = BoardFromPicture({"   3   3", "xxxxxxx", "|1  #a|", "x x # x", "|   # |", "x###x x", "|1  | |", "xxxxxxx"});
  const std::string text = ProblemTextOf(*board);
  // A # on an edge counts as a wall and comes back as - or | by its direction.
  EXPECT_EQ(text, "   3   3\r\n+---+-+\r\n|1  |a|\r\n|   | |\r\n|   | |\r\n+---+ |\r\n|1  | |\r\n+---+-+\r\n");
  ASSERT_TRUE(BuildRoomsOf(*board).Ok);
  // Ten digits and 26 capitals come before a, which gives 36.
  EXPECT_EQ(board->Rooms[2].Clue, 36);
}

TEST(PuzzleText, EveryCornerOutcome) {
  auto board = BoardFromPicture(std::vector<std::string>(Example3x3().begin(), Example3x3().begin() + 8));
  // Places count from 0 in the picture, with corners at even rows and columns. (2,2) lies inside
  // the 2 x 2 room and touches no wall, a wall passes straight through (2,4) and (4,2), and at
  // (4,4) three walls meet.
  EXPECT_EQ(CornerCharacter(*board, 2, 2), ' ');
  EXPECT_EQ(CornerCharacter(*board, 2, 4), '|');
  EXPECT_EQ(CornerCharacter(*board, 4, 2), '-');
  EXPECT_EQ(CornerCharacter(*board, 4, 4), '+');
  EXPECT_EQ(CornerCharacter(*board, 0, 0), '+');
  EXPECT_EQ(CornerCharacter(*board, 0, 2), '-');
  EXPECT_EQ(CornerCharacter(*board, 2, 0), '|');
}

TEST(ReadHeader, Table) {
  // The second number is found by its column, not by the blank before it: "50 64" is too short to
  // reach that column and gives 0, while "50   64" gives 64.
  struct Case {
    const char* line;
    int rows, cols;
  } cases[] = {{"  50  64", 50, 64}, {"50   64", 50, 64}, {"50 64", 50, 0}, {"", 0, 0}, {"   3   3", 3, 3}, {"  10  10xyz", 10, 10}};
  for (const Case& c : cases) {
    const HeaderSize size = ReadHeader(c.line);
    EXPECT_EQ(size.Rows, c.rows) << '"' << c.line << '"';
    EXPECT_EQ(size.Cols, c.cols) << '"' << c.line << '"';
  }
}

TEST(ReadNumber, ValueAndPositionTable) {
  // Position is 0 when the number runs to the end of the text, otherwise the 1-based place where
  // reading stopped: in "  12 x" that is 5, the blank behind 12. Blank text stops one past its
  // end. A minus sign is not read, and a number too large is held at INT_MAX.
  struct Case {
    const char* text;
    int32_t value;
    int position;
  } cases[] = {{"", 0, 1},      {"   ", 0, 4},   {"12", 12, 0},   {"  12 x", 12, 5}, {"x", 0, 1},
               {"  7", 7, 0},   {"0   1", 0, 2}, {"-5", 0, 1},    {"99999999999", INT_MAX, 0}};
  for (const Case& c : cases) {
    const NumberScan scan = ReadNumber(c.text);
    EXPECT_EQ(scan.Value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(scan.Position, c.position) << '"' << c.text << '"';
  }
}

TEST(ReadNumber, CuttingRemovesTheNumberAndOneCharacterBehindIt) {
  // Position 5 drops the first five characters; 0 means that nothing follows the number, and the
  // text stays as it is.
  EXPECT_EQ(CutAfterNumber("  12 34", 5), "34");
  EXPECT_EQ(CutAfterNumber("12", 0), "12");
  EXPECT_EQ(CutAfterNumber("", 1), "");
}

TEST(SplitLines, AcceptsCrLfCrAndLf) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  // A line end closes a line without opening another, so it takes a second one to give an empty
  // line. A saved game that is just one empty line depends on this.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  // In this order they are two line ends, not one.
  EXPECT_EQ(SplitLines("\n\r"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  // A byte-order mark opens the text only; anywhere else it is bytes like any other.
  EXPECT_EQ(SplitLines("\xEF\xBB\xBF   1   1\r\n+-+"), (std::vector<std::string>{"   1   1", "+-+"}));
  EXPECT_EQ(SplitLines("a\r\n\xEF\xBB\xBF"), (std::vector<std::string>{"a", "\xEF\xBB\xBF"}));
}

TEST(ReadSavedGame, OneEmptyLineIsASectionWithNoMovesAndNoTime) {
  std::vector<std::string> lines(Example3x3().begin(), Example3x3().begin() + 8);
  lines.push_back("");
  // With 3 rows the section begins at index 2 * 3 + 2 = 8, the empty line just added.
  const SavedGame game = ReadSavedGame(lines, 3);
  EXPECT_EQ(game.MoveCount, 0);
  EXPECT_EQ(game.Seconds, 0);
  EXPECT_TRUE(game.Moves.empty());
}

TEST(CheckPuzzleText, RefusesWhatTheReaderCannotRead) {
  const auto& ex = Example3x3();
  std::vector<std::string> shortLine = ex;
  shortLine[3] = "|   |";  // 5 characters where 6 are needed
  std::vector<std::string> cutOff = ex;
  cutOff.pop_back();  // announces 2 moves, holds 1
  std::vector<std::string> truncated(ex.begin(), ex.begin() + 7);
  std::vector<std::string> tooMany(ex.begin(), ex.begin() + 8);
  tooMany.push_back("65536      0");
  std::vector<std::string> fullButShort = tooMany;
  // 65535 is the largest count accepted, so the check goes on and finds the moves missing.
  fullButShort.back() = "65535      0";
  struct Case {
    std::vector<std::string> lines;
    bool withMoves;
    std::optional<std::string> refusal;
  } cases[] = {
      {ex, true, std::nullopt},
      {{}, true, MsgBadSize},
      {{"   0   3"}, true, MsgBadSize},
      {{" 127   3"}, true, MsgBadSize},
      {{"   3 127"}, true, MsgBadSize},
      {{"50 64"}, true, MsgBadSize},
      {truncated, true, MsgPictureTooShort},
      {shortLine, true, MsgPictureLineTooShort},
      {cutOff, true, MsgMovesCutOff},
      {cutOff, false, std::nullopt},  // a problem's open never reads the section
      {tooMany, true, MsgTooManyMoves},  // told before a single move line is read
      {tooMany, false, std::nullopt},
      {fullButShort, true, MsgMovesCutOff},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPuzzleText(c.lines, c.withMoves), c.refusal) << (c.lines.empty() ? "" : c.lines[0]);
}

TEST(WriteFileAtomically, FailedWriteKeepsTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("Kabefuda001.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "old contents\r\n", error));
  {
    // With 8 bytes allowed the write of 100 must fail. The block ends the limit before the old
    // file is read back.
    testing::FileSizeLimit limit(8);
    EXPECT_FALSE(WriteFileAtomically(path, std::string(100, 'x'), error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(path), "old contents\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";
}

TEST(WritePuzzleFile, FailureShowsAnErrorAndKeepsModified) {
  Loaded t;
  ASSERT_TRUE(testing::LoadLines(*t.engine, t.fx, Example3x3()));
  testing::MakeUnsaved(*t.engine);
  EXPECT_FALSE(t.engine->Files().WritePuzzleFile("/nonexistent-folder/Kabefuda.txt", false));
  EXPECT_TRUE(t.engine->View().Modified);
  EXPECT_TRUE(t.fx.HasPrefix("Error "));

  // Passing true writes the saved game as well, so the file equals the whole example; the
  // successful write is what clears Modified.
  EXPECT_TRUE(t.engine->Files().WritePuzzleFile(t.folder.File("Kabefuda.txt"), true));
  EXPECT_FALSE(t.engine->View().Modified);
  EXPECT_EQ(ReadFileBytes(t.folder.File("Kabefuda.txt")), CrLfText(Example3x3()));
}

}  // namespace
}  // namespace kabefuda
