// The move rules: which steps are accepted, what an accepted step changes and repaints, and that
// a refused one only beeps.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "support/BoardFixture.h"
#include "support/Invariants.h"

namespace kabefuda::testing {
namespace {

// Rows become columns, so {"C", "B", "A", "A"} turns into {"CBAA"}. The size is taken from the
// first line, so the picture must have at least one line and all lines must be equally long.
Picture Transposed(const Picture& p) {
  Picture t(p[0].size(), std::string(p.size(), ' '));
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = 0; j < p[i].size(); ++j) t[j][i] = p[i][j];
  return t;
}

// The cell drawn as 'x' (white) in a colour picture.
std::pair<int, int> MarkedCell(const Picture& colours) {
  for (size_t i = 0; i < colours.size(); ++i) {
    const size_t j = colours[i].find('x');
    if (j != std::string::npos) return {static_cast<int>(i) + 1, static_cast<int>(j) + 1};
  }
  // Cells count from 1, so (0, 0) is off the board and a picture without an x would make the move
  // a refused one.
  return {0, 0};
}

// Yellow runs, drawn as columns from top to bottom; each is also run turned on its side as a row.
// Rooms have no clue, so only the run rule can refuse the yellow step on x.
struct RunCase {
  const char* name;
  Picture rooms;
  Picture colours;
  bool accepted;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// What counts is the number of different rooms in the joined run, not its length. With rooms B, A,
// A, A, C and yellow on both sides of x up to the ends, the run holds B, A and C and is refused.
// With the last cell white it stops at A and holds two rooms, so it is accepted.
const RunCase runCases[] = {
    {"TwoRoomsAboveRefuseWhateverBelow", {"C", "B", "A", "A"}, {"y", "y", "x", "."}, false},
    {"TwoRoomsAboveWithOwnYellowBelow", {"C", "B", "A", "A"}, {"y", "y", "x", "y"}, false},
    {"OneRoomAboveOneBelow", {"B", "A", "C"}, {"y", "x", "y"}, false},
    {"OwnRoomThenAnotherAbove", {"B", "A", "A", "A", "A"}, {"y", "y", "y", "x", "."}, true},
    {"OwnRoomBothSidesThenAnotherAtEachEnd", {"B", "A", "A", "A", "C"}, {"y", "y", "x", "y", "y"}, false},
    {"OwnRoomBothSidesThenAnotherAtOneEnd", {"B", "A", "A", "A", "C"}, {"y", "y", "x", "y", "."}, true},
    {"OneOtherRoomOnOneSide", {"B", "A"}, {"y", "x"}, true},
    {"WhiteCellEndsTheWalk", {"C", "B", "B", "A"}, {"y", "y", ".", "x"}, true},
    {"GreenCellEndsTheWalk", {"C", "B", "B", "A"}, {"y", "y", "g", "x"}, true},
    {"WhiteCellOnEachSide", {"C", "B", "A", "D", "E"}, {"y", ".", "x", ".", "y"}, true},
    {"WalkFromTheFirstLineAcrossTwoRooms", {"A", "B", "C"}, {"x", "y", "y"}, false},
    {"WalkToTheLastLineAcrossTwoRooms", {"C", "B", "A"}, {"y", "y", "x"}, false},
    {"SameRoomAllTheWay", {"A", "A", "A", "A"}, {"y", "y", "x", "y"}, true},
};

class YellowRun : public PlayTest, public ::testing::WithParamInterface<std::tuple<RunCase, bool>> {};

// Rooms and colours are turned together and x is looked up afterwards, so a cell at (3, 1) in the
// column form is played at (1, 3) in the row form. A refused step must leave the colour, the
// history and the board's counts as they were.
TEST_P(YellowRun, IsRefusedExactlyWhenItWouldTouchThreeRooms) {
  const auto& [c, sideways] = GetParam();
  const Picture rooms = sideways ? Transposed(c.rooms) : c.rooms;
  const Picture colours = sideways ? Transposed(c.colours) : c.colours;
  Build(rooms);
  Paint(colours);
  const auto [row, col] = MarkedCell(colours);

  e().Play().ApplyMove(mvTowardYellow, {row, col});

  EXPECT_EQ(StateAt(row, col), c.accepted ? csYellow : csWhite);
  EXPECT_EQ(fx.Has("Beep"), !c.accepted);
  EXPECT_EQ(e().View().history.MoveCount, c.accepted ? 1 : 0);
  EXPECT_TRUE(BoardKeepsRules(e().View().board));
}

// Combine runs each of the 13 cases in both directions, 26 tests in all. The suffix is needed
// because test names in a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, YellowRun, ::testing::Combine(::testing::ValuesIn(runCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Row" : "_Column");
                         });

using MoveRules = PlayTest;

// A clue of 0 sets the green limit to 0 and the yellow limit to 4 - 0 = 4. So all four greens
// beep, and the count of beeps stays at 4 while the room fills with yellow.
TEST_F(MoveRules, ClueZeroRoomTakesNoGreenAndAllYellow) {
  Build({"AAB", "AAB"}, {{'A', 0}});
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) e().Play().ApplyMove(mvTowardGreen, {i, j});
  EXPECT_EQ(fx.Count("Beep"), 4);
  EXPECT_EQ(e().View().board.GreenCount, 0);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) e().Play().ApplyMove(mvTowardYellow, {i, j});
  EXPECT_EQ(Cells(), (Picture{"yy.", "yy."}));
  EXPECT_EQ(fx.Count("Beep"), 4);
}

// Four cells less clue 4 leave room for 0 yellows, so the first one is refused. The green at (1,
// 2) is the second refusal: the room holds 2 of its 4 greens, so only the neighbours can be the
// reason.
TEST_F(MoveRules, RoomAsLargeAsItsClueTakesNoYellowAndGreenOnlyApart) {
  Build({"AAB", "AAB"}, {{'A', 4}});
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  EXPECT_EQ(fx.Count("Beep"), 1);
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  e().Play().ApplyMove(mvTowardGreen, {2, 2});
  e().Play().ApplyMove(mvTowardGreen, {1, 2});  // beside both greens
  EXPECT_EQ(Cells(), (Picture{"g..", ".g."}));
  EXPECT_EQ(fx.Count("Beep"), 2);
}

TEST_F(MoveRules, YellowLimitIsRoomSizeLessClue) {
  Build({"AAB", "AAB"}, {{'A', 1}});
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  e().Play().ApplyMove(mvTowardYellow, {2, 1});
  EXPECT_FALSE(fx.Has("Beep"));
  e().Play().ApplyMove(mvTowardYellow, {2, 2});
  EXPECT_EQ(fx.Count("Beep"), 1);
  EXPECT_EQ(StateAt(2, 2), csWhite);
  // The limit is 4 - 1 = 3, and the refused fourth yellow must not have been counted.
  EXPECT_EQ(e().View().board.RoomOf(1, 1).Yellows, 3);
}

TEST_F(MoveRules, GreenLimitIsTheClueEvenWithoutNeighbours) {
  Build({"AAA", "AAA", "AAA"}, {{'A', 2}});
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  e().Play().ApplyMove(mvTowardGreen, {1, 3});
  // This cell has no green beside it, so the beep can only come from the clue of 2 being reached.
  e().Play().ApplyMove(mvTowardGreen, {3, 1});
  EXPECT_EQ(Cells(), (Picture{"g.g", "...", "..."}));
  EXPECT_EQ(fx.Count("Beep"), 1);
}

TEST_F(MoveRules, RoomWithoutClueHasNoLimits) {
  Build({"AAA", "AAA"});
  for (int j = 1; j <= 3; ++j) e().Play().ApplyMove(mvTowardYellow, {1, j});
  e().Play().ApplyMove(mvTowardGreen, {2, 1});
  e().Play().ApplyMove(mvTowardGreen, {2, 3});
  EXPECT_FALSE(fx.Has("Beep"));
  EXPECT_EQ(Cells(), (Picture{"yyy", "g.g"}));
  // The counts are kept even in a room without a clue, where no limit reads them.
  EXPECT_EQ(e().View().board.RoomOf(1, 1).Yellows, 3);
  EXPECT_EQ(e().View().board.RoomOf(1, 1).Greens, 2);
}

TEST_F(MoveRules, GreenBesideGreenIsRefusedButCornersMayTouch) {
  struct Case {
    int i, j;
    bool accepted;
  };
  const Case cases[] = {{1, 2, false}, {3, 2, false}, {2, 1, false}, {2, 3, false},
                        {1, 1, true},  {1, 3, true},  {3, 1, true},  {3, 3, true}};
  // The four refused cases come first, so each round needs a fresh log from Build and Paint; a
  // beep left over from them would fail the accepted cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "green at (" << c.i << ", " << c.j << ")");
    Build({"AAA", "AAA", "AAA"});
    Paint({"...", "...", "..."});
    // Writing the state directly goes past the move rules and the room counts, which is why the
    // board must be painted again from its own picture before the move.
    Position().board.Cell(c.i, c.j).State = csGreen;
    Paint(Cells());  // recount
    e().Play().ApplyMove(mvTowardGreen, {2, 2});
    EXPECT_EQ(StateAt(2, 2), c.accepted ? csGreen : csWhite);
    EXPECT_EQ(fx.Has("Beep"), !c.accepted);
  }
}

TEST_F(MoveRules, BorderCellsReadTheRingAsNeitherGreenNorYellow) {
  Build({"AAAA", "AAAA", "AAAA"});
  // Greens in all four corners, then yellow runs reaching every border.
  const std::pair<int, int> corners[] = {{1, 1}, {1, 4}, {3, 1}, {3, 4}};
  for (auto [i, j] : corners) e().Play().ApplyMove(mvTowardGreen, {i, j});
  for (int j = 2; j <= 3; ++j) {
    e().Play().ApplyMove(mvTowardYellow, {1, j});
    e().Play().ApplyMove(mvTowardYellow, {3, j});
  }
  EXPECT_FALSE(fx.Has("Beep"));
  EXPECT_EQ(Cells(), (Picture{"gyyg", "....", "gyyg"}));
  // Cell (i, j) lies at grid position (2i - 1, 2j - 1). Column -1 is therefore the ring left of
  // the first column, and rows -1 to 7 run from the ring above this board of three rows to the
  // ring below it.
  for (int r = -1; r <= 7; ++r) EXPECT_EQ(e().View().board.Grid(r, -1).State, esOutside);
}

TEST_F(MoveRules, OneCellBoardTakesEitherColour) {
  Build({"A"});
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  EXPECT_EQ(StateAt(1, 1), csGreen);
  // Green goes back to white before it can turn yellow, so it takes two steps toward yellow to get
  // there.
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  EXPECT_EQ(StateAt(1, 1), csYellow);
  EXPECT_FALSE(fx.Has("Beep"));
}

TEST_F(MoveRules, StepsThatGoNowhereOnlyBeep) {
  struct Case {
    uint8_t kind;
    int i, j;  // in the picture below: (1,1) white, (1,2) yellow, (1,3) green
  };
  const Case cases[] = {{mvTowardYellow, 1, 2}, {mvTowardGreen, 1, 3}, {2, 1, 1}, {2, 1, 2},
                        {2, 1, 3},              {3, 1, 1},             {255, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " on (" << c.i << ", " << c.j << ")");
    Build({"AAA"});
    Paint({".yg"});
    e().Play().ApplyMove(c.kind, {c.i, c.j});
    // Comparing the whole log shows that a refused step paints nothing and sends no change of the
    // commands.
    EXPECT_EQ(fx.Log, (std::vector<std::string>{"Beep"}));
    EXPECT_EQ(Cells(), (Picture{".yg"}));
    EXPECT_EQ(e().View().history.MoveCount, 0);
    EXPECT_FALSE(e().View().Modified);
    EXPECT_FALSE(e().View().IsCommandEnabled(Command::Undo));
  }
}

TEST_F(MoveRules, CellsOffTheBoardNeverReachTheGrid) {
  // A larger board first, so that entries beyond the small board's ring hold white cells of
  // rooms that no longer exist.
  Build({"AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA"});
  Build({"AB", "AB"});
  auto before = std::make_unique<Board>(e().View().board);
  // The first four cells lie just off each side of the 2 x 2 board, (5, 5) lies inside the earlier
  // 6 x 6 board, and the rest are far away or negative.
  const std::pair<int, int> cells[] = {{0, 1}, {1, 0}, {3, 1}, {1, 3}, {5, 5}, {-3, 1}, {200, 200}, {-200, 2}};
  for (auto [i, j] : cells) {
    for (uint8_t kind : {mvTowardYellow, mvTowardGreen}) {
      SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " on (" << i << ", " << j << ")");
      fx.Log.clear();
      e().Play().ApplyMove(kind, {i, j});
      EXPECT_EQ(fx.Log, (std::vector<std::string>{"Beep"}));
      // The arrays are compared in full, not just the 2 x 2 part, so a stray write into entries
      // left by the larger board would show as well.
      EXPECT_EQ(std::memcmp(before->Entries, e().View().board.Entries, sizeof before->Entries), 0);
      EXPECT_EQ(std::memcmp(before->Rooms, e().View().board.Rooms, sizeof before->Rooms), 0);
      EXPECT_EQ(e().View().history.MoveCount, 0);
    }
  }
}

TEST_F(MoveRules, AcceptedMoveIsRecordedRepaintedAndModifies) {
  Build({"AAB", "AAB"});
  e().Play().ApplyMove(mvTowardGreen, {2, 2});

  EXPECT_EQ(e().View().history.MoveCount, 1);
  // The history counts from 1: the first move is in Moves[1], and MoveCount is also the index of
  // the last one.
  EXPECT_EQ(e().View().history.Moves[1].Kind, mvTowardGreen);
  EXPECT_EQ(e().View().history.Moves[1].Row, 2);
  EXPECT_EQ(e().View().history.Moves[1].Col, 2);
  EXPECT_TRUE(e().View().IsCommandEnabled(Command::Undo));
  EXPECT_TRUE(e().View().Modified);
  // Stops the test before the index size() - 2 below could wrap around on a log that is too short.
  ASSERT_GE(fx.Log.size(), 2u);
  // The cell, then its room's clue cell, and nothing else: white cells are left, no check runs.
  EXPECT_EQ(fx.Log.back(), Drawn(1, 1));
  EXPECT_EQ(fx.Log[fx.Log.size() - 2], Drawn(2, 2));
  EXPECT_FALSE(fx.HasPrefix("Beep"));
  EXPECT_EQ(fx.Count(Drawn(2, 2)) + fx.Count(Drawn(1, 1)), 2);
}

// (1, 3) is itself the clue cell of room B, so the repaint of the cell and that of the clue cell
// fall on the same place and are not merged. The move is legal, as B may hold 2 - 1 = 1 yellow.
TEST_F(MoveRules, MoveOnTheClueCellRepaintsItTwice) {
  Build({"AAB", "AAB"}, {{'B', 1}});
  e().Play().ApplyMove(mvTowardYellow, {1, 3});
  EXPECT_EQ(fx.Count(Drawn(1, 3)), 2);
}

TEST_F(MoveRules, RefusedMoveStillClearsAChainOnShow) {
  Build({"AAA", "AAA"});
  Paint({".g.", "g.."});
  e().Play().TraceGreenChain({1, 2});
  ASSERT_EQ(Cells(), (Picture{".7.", "7.."}));
  fx.Log.clear();

  e().Play().ApplyMove(mvTowardGreen, {1, 2});  // a green cell takes no step toward green

  EXPECT_EQ(Cells(), (Picture{".g.", "g.."}));
  EXPECT_EQ(fx.Log.back(), "Beep");
  // The marks are taken back before the step is judged: each of the two chain cells is repainted
  // once, and the beep comes last.
  EXPECT_EQ(fx.Count(Drawn(1, 2)) + fx.Count(Drawn(2, 1)), 2);
  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
}

TEST_F(MoveRules, FullHistoryRefusesTheMove) {
  Build({"AA"});
  // Only the count is set, with no moves behind it. The step itself would be legal, so the full
  // history is the sole reason for the beep.
  Position().history.MoveCount = MoveHistory::Capacity;
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Beep"}));
  EXPECT_EQ(StateAt(1, 1), csWhite);
  EXPECT_EQ(e().View().history.MoveCount, MoveHistory::Capacity);
}

TEST_F(MoveRules, EachRefusalNamesTheFirstRuleItBreaksAndAcceptedStepsNone) {
  // Rooms A (2 x 2, clue 1), B (the right column, clue 2), C and D (a cell each); greens at
  // (1, 1) and (1, 3), yellows at (3, 1) and (3, 2).
  const struct {
    const char* name;
    uint8_t kind;
    int i, j;
    MoveRefusal why;
  } cases[] = {
      {"room has its greens (and a green beside)", mvTowardGreen, 1, 2, MoveRefusal::RoomGreensFull},
      {"green beside green", mvTowardGreen, 2, 3, MoveRefusal::GreenBesideGreen},
      {"a yellow that breaks nothing", mvTowardYellow, 2, 2, MoveRefusal::None},
      {"yellow across three rooms", mvTowardYellow, 3, 3, MoveRefusal::YellowRunAcrossThreeRooms},
      {"already yellow", mvTowardYellow, 3, 1, MoveRefusal::AlreadyYellow},
      {"already green", mvTowardGreen, 1, 1, MoveRefusal::AlreadyGreen},
      {"back to white", mvTowardYellow, 1, 1, MoveRefusal::None},
      {"no move kind", 2, 1, 1, MoveRefusal::NotAMove},
      {"off the board", mvTowardYellow, 4, 1, MoveRefusal::NotAMove},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build({"AAB", "AAB", "CDB"}, {{'A', 1}, {'B', 2}});
    Paint({"g.g", "...", "yy."});
    // The check is asked directly and then through ApplyMove, so both must give the same reason.
    // It has to run first, since an accepted move changes the board.
    EXPECT_EQ(CheckMoveStep(e().View().board, c.kind, c.i, c.j), c.why);
    fx.Refusals.clear();
    e().Play().ApplyMove(c.kind, {c.i, c.j});
    if (c.why == MoveRefusal::None) {
      EXPECT_TRUE(fx.Refusals.empty());
    } else {
      ASSERT_EQ(fx.Refusals.size(), 1u);
      EXPECT_EQ(fx.Refusals[0].first, (Cell{c.i, c.j}));
      EXPECT_EQ(fx.Refusals[0].second, c.why);
    }
  }
}

TEST_F(MoveRules, ARoomWithAllItsYellowsIsSaidToBeSo) {
  // Room A is a single cell with clue 1, so its yellow limit is 1 - 1 = 0 and it counts as full
  // while still empty.
  Build({"AB"}, {{'A', 1}});
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  ASSERT_EQ(fx.Refusals.size(), 1u);
  EXPECT_EQ(fx.Refusals[0].second, MoveRefusal::RoomYellowsFull);
}

TEST_F(MoveRules, AFullHistoryIsSaidToBeFullWhateverTheRules) {
  Build({"AB"});
  Position().history.MoveCount = MoveHistory::Capacity;
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  ASSERT_EQ(fx.Refusals.size(), 1u);
  // CheckMoveStep is given the board but no history, so this reason has to come from ApplyMove.
  EXPECT_EQ(fx.Refusals[0].second, MoveRefusal::HistoryFull);
}

}  // namespace
}  // namespace kabefuda::testing
