// The recovery copy's text: header values of any bytes read back as written, a game and a problem
// still being drawn decoded whole, and every damaged copy refused with the reason a damaged file
// of its kind gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/RoomBuilder.h"
#include "files/PuzzleText.h"
#include "files/RecoveryCopy.h"
#include "support/PuzzleFixture.h"

namespace kabefuda::testing {
namespace {

// The 3 x 3 example's problem: its lines without the saved game.
std::vector<std::string> ProblemLines() {
  std::vector<std::string> lines = Example3x3();
  // The size line and the 2 * 3 + 1 = 7 lines of the picture make 8; what follows in the example
  // is its saved game.
  lines.resize(8);
  return lines;
}

// The hint flags stay at their defaults, so a test that needs them sets them itself.
RecoveryHeader SomeHeader(RecoveryKind kind) {
  RecoveryHeader header;
  header.Kind = kind;
  header.Name = "Kabefuda3";
  header.Folder = "/home/me/my puzzles";
  header.RecordsFile = "/home/me/my puzzles/RecKabefuda.txt";
  header.FilterIndex = 2;
  return header;
}

TEST(RecoveryCopyTest, AGameReadsBackWithItsHeaderMovesAndSeconds) {
  RecoveryHeader header = SomeHeader(RecoveryKind::Game);
  // Any bytes a file system allows in a name: blanks, "%", line breaks, bytes of UTF-8 text.
  header.Folder = "/tmp/100% done\r\nx/\xe5\x95\x8f\xe9\xa1\x8c";
  // The folder's own line break would split its header line in two if it were written raw, so
  // comparing Folder below tests the escaping both ways.
  const RecoveryDecoding decoded = DecodeRecoveryCopy(RecoveryCopyText(header, CrLfText(Example3x3())));
  ASSERT_TRUE(decoded.Copy) << decoded.Refusal;
  const RecoveryCopy& copy = *decoded.Copy;
  EXPECT_EQ(copy.Header.Kind, RecoveryKind::Game);
  EXPECT_EQ(copy.Header.Name, header.Name);
  EXPECT_EQ(copy.Header.Folder, header.Folder);
  EXPECT_EQ(copy.Header.RecordsFile, header.RecordsFile);
  EXPECT_EQ(copy.Header.FilterIndex, 2);
  EXPECT_EQ(copy.Puzzle->Lines, Example3x3());
  EXPECT_TRUE(copy.Puzzle->HasSavedGame);
  EXPECT_EQ(copy.Puzzle->Seconds, 75);
  ASSERT_EQ(copy.Puzzle->Moves.size(), 2u);
  EXPECT_EQ(copy.Puzzle->Grid->RoomCount, 3);
}

TEST(RecoveryCopyTest, TheHintIsKeptAndACopyFromBeforeTheHintLineHasNone) {
  RecoveryHeader header = SomeHeader(RecoveryKind::Game);
  header.HintUsed = true;
  const std::string text = RecoveryCopyText(header, CrLfText(Example3x3()));
  // Searching for the neighbouring lines as well fixes the place of the hint line: right after the
  // filter, right before the puzzle's size line.
  EXPECT_NE(text.find("\r\nfilter 2\r\nhint 1\r\n   3   3\r\n"), std::string::npos);
  const RecoveryDecoding hinted = DecodeRecoveryCopy(text);
  ASSERT_TRUE(hinted.Copy) << hinted.Refusal;
  EXPECT_TRUE(hinted.Copy->Header.HintUsed);
  EXPECT_FALSE(hinted.Copy->Header.SolutionShown);

  // A shown solution is the hint line's third value, and counts as a hint taken.
  header.SolutionShown = true;
  const std::string shownText = RecoveryCopyText(header, CrLfText(Example3x3()));
  EXPECT_NE(shownText.find("\r\nhint 2\r\n"), std::string::npos);
  const RecoveryDecoding shown = DecodeRecoveryCopy(shownText);
  ASSERT_TRUE(shown.Copy) << shown.Refusal;
  EXPECT_TRUE(shown.Copy->Header.HintUsed);
  EXPECT_TRUE(shown.Copy->Header.SolutionShown);

  // This text was built before SolutionShown was set, so the line taken out at index 6 is "hint
  // 1". HintUsed must then read as false, although it was true in the header the copy was written
  // from.
  std::vector<std::string> lines = SplitLines(text);
  lines.erase(lines.begin() + 6);  // as copies were written before
  const RecoveryDecoding older = DecodeRecoveryCopy(CrLfText(lines));
  ASSERT_TRUE(older.Copy) << older.Refusal;
  EXPECT_FALSE(older.Copy->Header.HintUsed);
  EXPECT_EQ(older.Copy->Puzzle->Lines, Example3x3());
}

TEST(RecoveryCopyTest, AProblemBeingDrawnNeedsNoFinishedRooms) {
  // A wall that closes no room yet, and a number away from any room's top-left corner.
  const std::vector<std::string> draft = {"   2   3", "+-+-+-+", "| |3  |", "+ + + +", "|     |", "+-+-+-+"};
  const RecoveryDecoding decoded =
      DecodeRecoveryCopy(RecoveryCopyText(SomeHeader(RecoveryKind::Problem), CrLfText(draft)));
  ASSERT_TRUE(decoded.Copy) << decoded.Refusal;
  const Board& board = *decoded.Copy->Puzzle->Grid;
  EXPECT_EQ(board.Rows, 2);
  EXPECT_EQ(board.Cols, 3);
  // Grid counts walls and cells alike, from 0 below the size line: in row 1, "| |3  |", position 2
  // is the second "|". Cell counts cells from 1, so cell (1, 2) is at row 2 * 1 - 1 = 1, position
  // 2 * 2 - 1 = 3, where the 3 stands.
  EXPECT_EQ(board.Grid(1, 2).State, esThick);
  EXPECT_EQ(board.Grid(3, 2).State, esThin);
  EXPECT_EQ(board.Cell(1, 2).Clue, '3');
  // The wall parts only the first two cells of the top row; they stay joined through the row
  // below.
  EXPECT_EQ(board.RoomCount, 0);
  EXPECT_EQ(ProblemTextOf(board), ProblemTextOf(*BoardFromPicture(draft)));
}

struct RefusalCase {
  const char* name;
  std::string copy;
  std::string refusal;
};
// GoogleTest finds this by its name and type when it prints a parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RecoveryCopyRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RecoveryCopyRefused, WithTheReasonOfADamagedFile) {
  const RecoveryDecoding decoded = DecodeRecoveryCopy(GetParam().copy);
  EXPECT_FALSE(decoded.Copy);
  EXPECT_EQ(decoded.Refusal, GetParam().refusal);
}

std::string GameCopy(const std::vector<std::string>& lines) {
  return RecoveryCopyText(SomeHeader(RecoveryKind::Game), CrLfText(lines));
}
std::string ProblemCopy(const std::vector<std::string>& lines) {
  return RecoveryCopyText(SomeHeader(RecoveryKind::Problem), CrLfText(lines));
}
// The header of a good copy with one line replaced.
std::string WithHeaderLine(size_t index, const std::string& line) {
  std::vector<std::string> lines = SplitLines(GameCopy(Example3x3()));
  lines[index] = line;
  return CrLfText(lines);
}

std::vector<std::string> CutShort(std::vector<std::string> lines, size_t keep) {
  // The list is a copy, so the caller's stays whole. A keep above its size would add empty lines
  // instead of cutting.
  lines.resize(keep);
  return lines;
}
std::vector<std::string> Replaced(std::vector<std::string> lines, size_t index, const std::string& line) {
  lines[index] = line;
  return lines;
}

// From GameWithoutItsMoves on the header is good, so the refusal must come from the puzzle's text.
// GamePictureCutShort keeps the size line and 4 of the 7 picture lines; "|1" has 2 of the 2 * 3 +
// 1 = 7 characters that a row of three cells takes.
const RefusalCase refusalCases[] = {
    {"Empty", "", MsgNotARecoveryCopy},
    {"APuzzleFileInstead", CrLfText(Example3x3()), MsgNotARecoveryCopy},
    {"OtherVersion", WithHeaderLine(0, "KabefudaRecovery 2"), MsgNotARecoveryCopy},
    {"UnknownKind", WithHeaderLine(1, "kind answer"), MsgNotARecoveryCopy},
    {"FieldMissing", WithHeaderLine(2, "folder /tmp"), MsgNotARecoveryCopy},
    {"FieldWithoutValue", WithHeaderLine(3, "folder"), MsgNotARecoveryCopy},
    {"BrokenEscape", WithHeaderLine(2, "name Kabe%4"), MsgNotARecoveryCopy},
    {"FilterOutOfRange", WithHeaderLine(5, "filter 9"), MsgNotARecoveryCopy},
    {"HintOfNoKnownKind", WithHeaderLine(6, "hint 3"), MsgNotARecoveryCopy},
    {"HintWithoutValue", WithHeaderLine(6, "hint"), MsgNotARecoveryCopy},
    {"HeaderCutShort", CrLfText(CutShort(SplitLines(GameCopy(Example3x3())), 4)), MsgNotARecoveryCopy},
    {"GameWithoutItsMoves", GameCopy(ProblemLines()), MsgMovesCutOff},
    {"GameMovesCutOff", GameCopy(CutShort(Example3x3(), 10)), MsgMovesCutOff},
    {"GamePictureCutShort", GameCopy(CutShort(Example3x3(), 5)), MsgPictureTooShort},
    {"GameRoomNotRectangular", GameCopy(Replaced(Example3x3(), 2, "|1| |1|")), MsgRoomNotRectangular},
    {"ProblemBadSize", ProblemCopy(Replaced(ProblemLines(), 0, " 200   3")), MsgBadSize},
    {"ProblemLineTooShort", ProblemCopy(Replaced(ProblemLines(), 2, "|1")), MsgPictureLineTooShort},
    {"ProblemClueNotADigit", ProblemCopy(Replaced(ProblemLines(), 2, "|1  |#|")), MsgClueNotDigit},
};
// The case's name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Copies, RecoveryCopyRefused, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kabefuda::testing
