// Taking moves back: each of the four steps, a whole game walked back, the completion check after
// an undo, and a history that no longer belongs to the board.
#include <gtest/gtest.h>

#include <vector>

#include "support/BoardFixture.h"
#include "support/Invariants.h"
#include "play/MoveRules.h"
#include "support/DescribedTexts.h"

namespace kabefuda::testing {
namespace {

const std::string CongratulationLine = MessageLine(Congratulation);

struct StepCase {
  const char* name;
  Picture before;  // the board before the move; the move is on cell (1, 2)
  uint8_t kind;
  char after;  // the cell's colour after the move
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }


const StepCase stepCases[] = {
    {"WhiteToYellow", {"...", "..."}, mvTowardYellow, 'y'},
    {"GreenToWhite", {".g.", "..."}, mvTowardYellow, '.'},
    {"YellowToWhite", {".y.", "..."}, mvTowardGreen, '.'},
    {"WhiteToGreen", {"...", "..."}, mvTowardGreen, 'g'},
};

class UndoStep : public PlayTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoStep, RestoresTheBoardBeforeTheMove) {
  const StepCase& c = GetParam();
  Build({"AAA", "BBB"}, {{'A', 1}});
  Paint(c.before);
  e().Play().ApplyMove(c.kind, {1, 2});
  ASSERT_EQ(Cells()[0][1], c.after);
  ASSERT_TRUE(e().Files().WritePuzzleFile(folder.File("Kabefuda_.txt"), true));  // saved: nothing unsaved
  fx.Log.clear();

  e().Play().Undo();

  EXPECT_EQ(Cells(), c.before);
  EXPECT_EQ(e().View().history.MoveCount, 0);
  EXPECT_FALSE(e().View().IsCommandEnabled(Command::Undo));
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(fx.Has(Drawn(1, 2)));
  EXPECT_TRUE(fx.Has(Drawn(1, 1)));  // the clue cell of the room
  EXPECT_FALSE(fx.Has("Beep"));
  EXPECT_TRUE(BoardKeepsRules(e().View().board));
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoStep, ::testing::ValuesIn(stepCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Undo = PlayTest;

TEST_F(Undo, WalksAGameBackMoveByMoveToTheWhiteBoard) {
  Build({"AAB", "CCB", "CCB"}, {{'A', 1}, {'B', 1}});
  const std::pair<uint8_t, std::pair<int, int>> moves[] = {
      {mvTowardGreen, {1, 1}}, {mvTowardYellow, {1, 2}}, {mvTowardYellow, {2, 1}}, {mvTowardGreen, {1, 3}},
      {mvTowardYellow, {1, 3}}, {mvTowardYellow, {1, 3}}, {mvTowardGreen, {2, 2}}, {mvTowardGreen, {3, 3}},
      {mvTowardYellow, {2, 3}}};
  std::vector<Picture> boards;
  for (const auto& [kind, cell] : moves) {
    boards.push_back(Cells());
    e().Play().ApplyMove(kind, {cell.first, cell.second});
  }
  ASSERT_FALSE(fx.Has("Beep"));
  ASSERT_EQ(e().View().history.MoveCount, 9);

  while (!boards.empty()) {
    EXPECT_TRUE(e().View().IsCommandEnabled(Command::Undo));
    e().Play().Undo();
    EXPECT_EQ(Cells(), boards.back()) << "after taking back move " << boards.size();
    EXPECT_EQ(e().View().history.MoveCount, boards.size() - 1);
    EXPECT_TRUE(BoardKeepsRules(e().View().board));
    boards.pop_back();
  }
  EXPECT_EQ(Cells(), (Picture{"...", "...", "..."}));
  EXPECT_FALSE(e().View().IsCommandEnabled(Command::Undo));
  EXPECT_FALSE(fx.Has("Beep"));

  fx.Log.clear();
  e().Play().Undo();  // nothing left to take back
  EXPECT_TRUE(fx.Log.empty());
}

TEST_F(Undo, LeavesNoTraceInTheHistory) {
  Build({"AAA"});
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  e().Play().ApplyMove(mvTowardGreen, {1, 2});
  e().Play().Undo();
  e().Play().ApplyMove(mvTowardYellow, {1, 3});
  ASSERT_EQ(e().View().history.MoveCount, 2);
  EXPECT_EQ(e().View().history.Moves[1].Col, 1);
  EXPECT_EQ(e().View().history.Moves[2].Kind, mvTowardYellow);
  EXPECT_EQ(e().View().history.Moves[2].Col, 3);
}

TEST_F(Undo, FinishingTheBoardAgainIsCongratulatedAgain) {
  Build({"AA", "AA"}, {{'A', 1}});
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  e().Play().ApplyMove(mvTowardYellow, {2, 1});
  e().Play().ApplyMove(mvTowardYellow, {2, 2});
  ASSERT_EQ(fx.Count(CongratulationLine), 1);
  e().Play().ApplyMove(mvTowardYellow, {1, 1});  // green back to white: unfinished
  ASSERT_EQ(fx.Count(CongratulationLine), 1);
  fx.Log.clear();

  e().Play().Undo();

  EXPECT_EQ(Cells(), (Picture{"gy", "yy"}));
  EXPECT_EQ(fx.Count(CongratulationLine), 1);
  EXPECT_LT(fx.IndexOf(CongratulationLine), fx.IndexOf("Commands " + std::to_string(MaskSolved)));
  // The solved state, with the undo still offered: four moves are left to take back.
  EXPECT_EQ(e().View().EnabledCommands, MaskSolved | CommandBit(Command::Undo));
  EXPECT_EQ(e().View().history.MoveCount, 4);
}

TEST_F(Undo, WorksWithAFullHistory) {
  Build({"AA"});
  Paint({"y."});
  Position().history.MoveCount = MoveHistory::Capacity;
  Position().history.Moves[MoveHistory::Capacity] = Move{mvTowardYellow, 1, 1};
  Position().EnabledCommands |= CommandBit(Command::Undo);

  e().Play().Undo();

  EXPECT_EQ(Cells(), (Picture{".."}));
  EXPECT_EQ(e().View().history.MoveCount, MoveHistory::Capacity - 1);
  EXPECT_FALSE(fx.Has("Beep"));
}

TEST_F(Undo, HistoryOfAnotherBoardRemovesNothing) {
  // The last entry says cell (1, 1) went white -> yellow, but it is green: the inverse step has
  // nothing to take back.
  Build({"AAA"});
  Paint({"g.."});
  Position().history.MoveCount = 2;
  Position().history.Moves[1] = Move{mvTowardGreen, 1, 3};
  Position().history.Moves[2] = Move{mvTowardYellow, 1, 1};
  fx.Log.clear();

  e().Play().Undo();

  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Beep"}));
  EXPECT_EQ(Cells(), (Picture{"g.."}));
  EXPECT_EQ(e().View().history.MoveCount, 2);
  EXPECT_FALSE(e().View().Modified);
}

TEST_F(Undo, HistoryMeetingABoardWithoutRoomsRemovesNothing) {
  // Two moves made on a 2 x 2 board, then a new empty 3 x 3 board, its rooms not built.
  Build({"AA", "AA"});
  GameState& s = Position();
  ASSERT_TRUE(ApplyMoveStep(s.board, mvTowardGreen, 1, 1));
  s.history.Append(Move{mvTowardGreen, 1, 1});
  ASSERT_TRUE(ApplyMoveStep(s.board, mvTowardYellow, 2, 2));
  s.history.Append(Move{mvTowardYellow, 2, 2});
  s.board.Rows = 3;
  s.board.Cols = 3;
  s.board.ClearBoard();
  fx.Log.clear();

  e().Play().Undo();
  e().Play().Undo();

  EXPECT_EQ(fx.Count("Beep"), 2);
  EXPECT_EQ(e().View().history.MoveCount, 2);
  EXPECT_EQ(Cells(), (Picture{"...", "...", "..."}));
}

}  // namespace
}  // namespace kabefuda::testing
