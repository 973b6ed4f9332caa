// Rooms from walls: numbering, sizes and clues, and the two refusals with the state they leave.
#include <gtest/gtest.h>

#include "board/RoomBuilder.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::BoardFromPicture;

TEST(BuildRooms, BoardWithoutInnerWallsIsOneRoom) {
  auto b = BoardFromPicture({"   2   3", "+-----+", "|     |", "+     +", "|     |", "+-----+"});
  ASSERT_TRUE(BuildRoomsOf(*b).Ok);
  EXPECT_EQ(b->RoomCount, 1);
  EXPECT_EQ(b->Rooms[1].Top, 1);
  EXPECT_EQ(b->Rooms[1].Left, 1);
  EXPECT_EQ(b->Rooms[1].Size, 6);
  EXPECT_EQ(b->Rooms[1].Clue, -1);
}

TEST(BuildRooms, EveryWallThickGivesOneRoomPerCellRowByRow) {
  auto b = BoardFromPicture({"   2   3", "+-+-+-+", "| | | |", "+-+-+-+", "| | | |", "+-+-+-+"});
  ASSERT_TRUE(BuildRoomsOf(*b).Ok);
  ASSERT_EQ(b->RoomCount, 6);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) {
      const int k = (i - 1) * 3 + j;
      EXPECT_EQ(b->Cell(i, j).RoomNo, k);
      EXPECT_EQ(b->Rooms[k].Size, 1);
      EXPECT_EQ(b->Rooms[k].Top, i);
      EXPECT_EQ(b->Rooms[k].Left, j);
    }
}

TEST(BuildRooms, ClueCharactersGiveTheirBase62Values) {
  auto b = BoardFromPicture({"   1   4", "+-+-+-+-+", "|3|A|z| |", "+-+-+-+-+"});
  ASSERT_TRUE(BuildRoomsOf(*b).Ok);
  EXPECT_EQ(b->Rooms[1].Clue, 3);
  EXPECT_EQ(b->Rooms[2].Clue, 10);
  EXPECT_EQ(b->Rooms[3].Clue, 61);
  EXPECT_EQ(b->Rooms[4].Clue, -1);
}

TEST(BuildRooms, RoomsOfMoreThan127CellsCountOnSixteenBits) {
  auto b = BoardFromPicture({"   1   1", "+-+", "| |", "+-+"});
  b->Rows = 20;
  b->Cols = 20;
  b->ClearBoard();
  ASSERT_TRUE(BuildRoomsOf(*b).Ok);
  EXPECT_EQ(b->Rooms[1].Size, 400);
  b->Rooms[1].Yellows = 400;  // holds every cell of one colour
  EXPECT_EQ(b->Rooms[1].Yellows, 400);
}

struct Refusal {
  const char* name;
  std::vector<std::string> lines;
  const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class BuildRoomsRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(BuildRoomsRefuses, WithItsMessage) {
  auto b = BoardFromPicture(GetParam().lines);
  b->RoomCount = 77;  // the value from before the call stays
  const RoomBuildResult result = BuildRoomsOf(*b);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, GetParam().message);
  EXPECT_EQ(b->RoomCount, 77);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildRoomsRefuses,
    ::testing::Values(
        // (1,1), (2,1), (2,2) closed off together, (1,2) apart: an L.
        Refusal{"LShape", {"   2   2", "+-+-+", "| | |", "+ +-+", "|   |", "+---+"}, MsgRoomNotRectangular},
        // A wall that ends inside a 2 x 2 room.
        Refusal{"WallInside", {"   2   2", "+---+", "| | |", "+   +", "|   |", "+---+"}, MsgRoomNotRectangular},
        Refusal{"ClueNotTopLeft", {"   1   2", "+---+", "|  1|", "+---+"}, MsgClueNotTopLeft},
        Refusal{"ClueNotADigit", {"   1   2", "+-+-+", "|?| |", "+-+-+"}, MsgClueNotDigit}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(BuildRooms, MisplacedClueLeavesTheCellsNumberedUpToTheOffendingOne) {
  // Room 1 is (1,1); room 2 is (1,2)-(2,3) with a clue in its second cell (1,3).
  auto b = BoardFromPicture({"   2   3", "+-+---+", "| |  1|", "+-+   +", "| |   |", "+-+---+"});
  ASSERT_FALSE(BuildRoomsOf(*b).Ok);
  EXPECT_EQ(b->Cell(1, 1).RoomNo, 1);
  EXPECT_EQ(b->Cell(1, 2).RoomNo, 2);
  EXPECT_EQ(b->Cell(1, 3).RoomNo, 2);  // the offending cell is numbered
  EXPECT_EQ(b->Cell(2, 2).RoomNo, 0);
  EXPECT_EQ(b->Cell(2, 3).RoomNo, 0);
  EXPECT_EQ(b->Cell(2, 1).RoomNo, 0);
  EXPECT_EQ(b->Rooms[2].Size, 4);  // the records written so far stay
  EXPECT_EQ(b->Grid(1, 5).Clue, '1');
}

TEST(IsRectangularRoom, LooksOnlyAtEdgesNeverCorners) {
  auto b = BoardFromPicture({"   1   1", "+-+", "| |", "+-+"});
  b->Grid(0, 0).State = esThin;  // a corner: not looked at
  EXPECT_TRUE(IsRectangularRoom(*b, 1, 1, 1, 1));
  b->Grid(0, 1).State = esThin;
  EXPECT_FALSE(IsRectangularRoom(*b, 1, 1, 1, 1));
}

TEST(CountAreaCells, FollowsTheWallsAsTheyStandWhateverTheRoomNumbersSay) {
  // A zigzag of four cells (no rectangle) and two single cells; no rooms built.
  auto b = BoardFromPicture({"   2   3", "+-+-+-+", "|   | |", "+-+ +-+", "| |   |", "+-+-+-+"});
  struct Case {
    Cell cell;
    int cells;
  } cases[] = {{{1, 1}, 4}, {{1, 2}, 4}, {{2, 2}, 4}, {{1, 3}, 1}, {{2, 1}, 1}, {{2, 3}, 4}};
  for (const Case& c : cases) EXPECT_EQ(CountAreaCells(*b, c.cell), c.cells) << c.cell.Row << "," << c.cell.Col;
  b->Grid(3, 4).State = esThick;  // (2, 2) | (2, 3) walled off
  EXPECT_EQ(CountAreaCells(*b, {2, 3}), 1);
  EXPECT_EQ(CountAreaCells(*b, {1, 1}), 3);
}

}  // namespace
}  // namespace kabefuda
