// Loading a puzzle text into the board, with and without its saved game, and the refusal of a
// damaged text before anything changes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "board/RoomBuilder.h"
#include "files/PuzzleText.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::Example3x3;
using testing::FakeEffects;
using testing::LoadLines;

// Loads a puzzle text, given as lines, into an Engine and checks the outcome through
// Engine::View() and the ordered log kept by FakeEffects. The last argument of LoadLines decides
// whether a saved game behind the picture is replayed. The 3 x 3 example splits at index 8: one
// size line and 2 * 3 + 1 = 7 picture lines form the problem returned here, and the rest is its
// saved game. The refusal cases load a damaged text over a game in progress, which must survive
// unchanged.
std::vector<std::string> ExampleProblem() { return {Example3x3().begin(), Example3x3().begin() + 8}; }

// The first section line holds the move count and the seconds; the later ones hold a move each as
// kind, row and column, where kind 1 is green and 0 yellow.
std::vector<std::string> WithSection(std::vector<std::string> section) {
  std::vector<std::string> lines = ExampleProblem();
  lines.insert(lines.end(), section.begin(), section.end());
  return lines;
}

class LoaderTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  // Declared last because it is built from the other two members, and so that it is destroyed
  // before them.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
};

TEST_F(LoaderTest, ProblemLoadedForPlayIsNotReplayedAndKeepsTheClockDisplay) {
  ASSERT_TRUE(LoadLines(*engine, fx, ExampleProblem(), true));
  EXPECT_EQ(engine->View().EnabledCommands, MaskIdle);
  EXPECT_EQ(engine->View().history.MoveCount, 0);
  EXPECT_EQ(engine->View().board.RoomCount, 3);
  EXPECT_EQ(engine->View().board.Rooms[1].Size, 4);
  EXPECT_FALSE(fx.HasPrefix("Time "));
  EXPECT_FALSE(engine->View().Modified);
  // The view is fitted to the new size before the board is painted and shown.
  EXPECT_LT(fx.IndexOf("FitView"), fx.IndexOf("DrawBoard"));
  EXPECT_EQ(fx.IndexOf("DrawBoard") + 1, fx.IndexOf("Events"));
}

TEST_F(LoaderTest, ProblemOpenIgnoresTheSavedGame) {
  ASSERT_TRUE(LoadLines(*engine, fx, Example3x3(), false));
  EXPECT_EQ(engine->View().history.MoveCount, 0);
  EXPECT_EQ(engine->View().board.WhiteCount, 9);
  EXPECT_EQ(engine->View().EnabledCommands, MaskIdle);
}

TEST_F(LoaderTest, SavedGameIsReplayedWithItsTime) {
  // A stale time from an earlier game: the load must replace it, since keeping it or adding to it
  // would not give 75.
  testing::Reseat(engine, fx, [](GameState& s) { s.clock.BankedSeconds = 999; });
  ASSERT_TRUE(LoadLines(*engine, fx, Example3x3(), true));
  EXPECT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_EQ(engine->View().board.Cell(1, 2).State, csGreen);
  EXPECT_EQ(engine->View().board.Cell(2, 2).State, csYellow);
  EXPECT_EQ(engine->View().clock.BankedSeconds, 75);
  EXPECT_EQ(engine->View().clock.ElapsedSeconds, 75);
  EXPECT_EQ(engine->View().records.BestTime, 75);
  EXPECT_EQ(fx.Log.back(), "Time    1分15秒");
  // The saved-game buttons, then Undo enabled by the replayed moves.
  EXPECT_EQ(engine->View().EnabledCommands, MaskSavedGame | CommandBit(Command::Undo));
  // The buttons change before the first replayed move is painted. Cells stand at odd places in the
  // picture, so cell (1,2) is drawn at 2 * 1 - 1 = 1 and 2 * 2 - 1 = 3.
  EXPECT_LT(fx.IndexOf("Commands 331"), fx.IndexOf("DrawCell 1 3"));
  EXPECT_TRUE(engine->View().Modified) << "replayed moves set it; the open command clears it afterwards";
}

TEST_F(LoaderTest, ASavedTimeBeyondTheClocksCeilingIsHeldThere) {
  ASSERT_TRUE(LoadLines(*engine, fx, WithSection({"   0 2147483647"}), true));
  EXPECT_EQ(engine->View().clock.BankedSeconds, MaxPlaySeconds);
  EXPECT_EQ(engine->View().clock.ElapsedSeconds, MaxPlaySeconds);
}

TEST_F(LoaderTest, OneEmptyLineAfterThePictureIsAGameOfNoMovesAtZero) {
  ASSERT_TRUE(LoadLines(*engine, fx, WithSection({""}), true));
  // Compared without masking: no move was replayed, so Undo stays disabled.
  EXPECT_EQ(engine->View().EnabledCommands, MaskSavedGame);
  EXPECT_EQ(fx.Log.back(), "Time    0分 0秒");
}

TEST_F(LoaderTest, RefusedAndUnreadableMovesBeepAndTheOthersAreKept) {
  // (1,2) green, (2,1) green: fine (diagonal); (2,2) green next to (1,2): refused by the rules;
  // kind 2, row 0, row 4 and column 9 never reach the grid.
  ASSERT_TRUE(LoadLines(*engine, fx, WithSection({"   7     10", "1   1   2", "1   2   2", "2   3   3", "0   0   1",
                                               "0   4   1", "0   1   9", "1   3   1"}),
                        true));
  // One beep for each dropped line: of the 7 announced moves 5 are dropped and 2 reach the
  // history, and the load still succeeds.
  EXPECT_EQ(fx.Count("Beep"), 5);
  EXPECT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_EQ(engine->View().board.Cell(1, 2).State, csGreen);
  EXPECT_EQ(engine->View().board.Cell(3, 1).State, csGreen);
  EXPECT_EQ(engine->View().board.Cell(2, 2).State, csWhite);
  EXPECT_EQ(engine->View().board.Cell(3, 3).State, csWhite);
}

TEST_F(LoaderTest, SolvedSavedGameIsCongratulatedButSetsNoRecord) {
  // Greens (1,1), (1,3), (3,2): one per room, yellow cells connected.
  std::vector<std::string> moves = {"   9    300"};
  // Three greens and six yellows mark all nine cells, so the last replayed move completes the
  // puzzle.
  const char* cells[9] = {"1   1   1", "1   1   3", "1   3   2", "0   1   2", "0   2   1",
                          "0   2   2", "0   2   3", "0   3   1", "0   3   3"};
  moves.insert(moves.end(), cells, cells + 9);
  ASSERT_TRUE(LoadLines(*engine, fx, WithSection(moves), true));
  EXPECT_EQ(fx.Count(testing::MessageLine(testing::Congratulation)), 1);
  EXPECT_EQ(engine->View().EnabledCommands & ~CommandBit(Command::Undo), MaskSolved);
  // BestTime already equals the saved 300 seconds, and an equal time is no record.
  EXPECT_EQ(engine->View().records.BestTime, 300);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "no records file, no answer file";
}

// The name also becomes part of the gtest case name, so it must be unique and hold only letters,
// digits or underscores.
struct Damaged {
  const char* name;
  std::vector<std::string> lines;
  const char* message;
};
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

// Calls can be nested to damage several lines, the inner result being the lines of the outer call.
// The index must be below lines.size().
std::vector<std::string> Replaced(size_t index, const std::string& line,
                                  std::vector<std::string> lines = Example3x3()) {
  lines[index] = line;
  return lines;
}

class LoaderRefuses : public ::testing::TestWithParam<Damaged> {};

TEST_P(LoaderRefuses, WithItsMessageAndLeavesEverythingAsItWas) {
  testing::TempFolder folder;
  FakeEffects fx;
  auto engine = std::make_unique<Engine>(fx, folder.Path().string());
  ASSERT_TRUE(LoadLines(*engine, fx, Example3x3(), true));
  // The refusal is met in the middle of a running game, so a mode, clock or board that is reset
  // too early shows up below.
  engine->Clock().ContinueGame();
  testing::MakeUnsaved(*engine);
  const auto before = std::make_unique<Board>(engine->View().board);
  const uint16_t commands = engine->View().EnabledCommands;
  const int32_t banked = engine->View().clock.BankedSeconds;
  fx.Log.clear();

  EXPECT_FALSE(LoadLines(*engine, fx, GetParam().lines, true));

  // The whole log must be this one message: no repaint, beep or button change may accompany the
  // refusal.
  EXPECT_EQ(fx.Log, std::vector<std::string>{std::string("Message ") + GetParam().message});
  EXPECT_TRUE(testing::SameBoard(*before, engine->View().board)) << "the board is untouched";
  EXPECT_TRUE(engine->View().Modified);
  EXPECT_EQ(engine->View().Mode, ProgramMode::Playing);
  EXPECT_EQ(engine->View().EnabledCommands, commands);
  EXPECT_EQ(engine->View().clock.BankedSeconds, banked);
  EXPECT_EQ(engine->View().history.MoveCount, 2);
}

// In the example, index 0 is the size, 1 to 7 the picture, 8 the move count and time, 9 and 10 the
// moves. Index 4 alone puts a wall between (2,1) and (2,2) that ends inside the 2 x 2 room; index
// 3 adds the one above (2,2) and so cuts that cell off. MisplacedNumber puts a clue in the room's
// bottom right cell. MovesCutOff announces 3 moves where 2 follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderRefuses,
    ::testing::Values(
        Damaged{"BadHeader", Replaced(0, "3 3"), MsgBadSize},
        Damaged{"SizeZero", Replaced(0, "   0   3"), MsgBadSize},
        Damaged{"Size127", Replaced(0, " 127   3"), MsgBadSize},
        Damaged{"TruncatedPicture", {"   3   3", "+---+-+", "|1  |1|"}, MsgPictureTooShort},
        Damaged{"ShortLine", Replaced(4, "|   "), MsgPictureLineTooShort},
        Damaged{"NonDigitClue", Replaced(2, "|?  |1|"), MsgClueNotDigit},
        // Cell (2,2) walled off from the 2 x 2 block leaves (1,1), (1,2), (2,1): an L.
        Damaged{"LShapedRoom", Replaced(3, "|  -| |", Replaced(4, "| | | |")), MsgRoomNotRectangular},
        Damaged{"WallEndingInsideARoom", Replaced(4, "| | | |"), MsgRoomNotRectangular},
        Damaged{"MisplacedNumber", Replaced(4, "|  1| |"), MsgClueNotTopLeft},
        Damaged{"MovesCutOff", Replaced(8, "   3     75"), MsgMovesCutOff}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return info.param.name; });

}  // namespace
}  // namespace kabefuda
