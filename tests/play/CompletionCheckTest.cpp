// The completion check: the flood over the yellow cells, the marks it leaves on an unsolved board,
// the solved sequence and the record, and the mark queue itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/BoardFixture.h"
#include "support/Invariants.h"
#include "support/DescribedTexts.h"

namespace kabefuda::testing {
namespace {

namespace fs = std::filesystem;

const std::string CongratulationLine = MessageLine(Congratulation);

using CompletionCheck = PlayTest;

TEST_F(CompletionCheck, BoardWithWhiteCellsIsNotLookedAt) {
  Build({"AAA", "AAA"});
  Paint({"yyy", "y.."});
  e().Play().ApplyMove(mvTowardYellow, {2, 2});
  EXPECT_EQ(Cells(), (Picture{"yyy", "yy."}));
  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
  EXPECT_FALSE(fx.HasPrefix("Message"));
}

TEST_F(CompletionCheck, UnsolvedBoardKeepsTheReachedAreaMarkedUntilTheNextClear) {
  Build({"AAA", "AAA", "AAA"});
  Paint({".yy", "yyg", "ygy"});  // (3, 3) is cut off by the two greens
  e().Play().ApplyMove(mvTowardYellow, {1, 1});

  EXPECT_EQ(Cells(), (Picture{"YYY", "YYg", "Ygy"}));
  EXPECT_EQ(e().Screen().queue.ReachedCount, 6);
  EXPECT_FALSE(fx.HasPrefix("Message"));
  EXPECT_FALSE(fx.HasPrefix("Timer"));
  EXPECT_TRUE(MarksMatchQueue(View().board, Screen().queue));
  // Painted as reached, breadth first from (1, 1): each neighbour in the order up, down, left, right.
  const std::vector<std::string> flood = {Drawn(1, 1), Drawn(2, 1), Drawn(1, 2), Drawn(3, 1), Drawn(2, 2), Drawn(1, 3)};
  ASSERT_GE(fx.Log.size(), flood.size());
  EXPECT_EQ(std::vector<std::string>(fx.Log.end() - flood.size(), fx.Log.end()), flood);

  fx.Log.clear();
  e().Play().ClearMarks();
  EXPECT_EQ(Cells(), (Picture{"yyy", "yyg", "ygy"}));
  EXPECT_EQ(fx.Log.size(), 6u);
  EXPECT_TRUE(BoardKeepsRules(e().View().board));
}

TEST_F(CompletionCheck, SolvedBoardStopsTheClockThenCongratulatesThenSetsTheCommands) {
  Build({"AA", "AA"}, {{'A', 1}});
  Paint({"g.", "yy"});
  Position().clock.TimerEnabled = true;
  Position().records.BestTime = 50;
  Position().clock.ElapsedSeconds = 50;

  e().Play().ApplyMove(mvTowardYellow, {1, 2});  // the flood starts at (1, 2): (1, 1) is green

  EXPECT_EQ(Cells(), (Picture{"gy", "yy"}));
  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
  EXPECT_FALSE(e().View().clock.TimerEnabled);
  const int timer = fx.IndexOf("Timer off"), message = fx.IndexOf(CongratulationLine),
            commands = fx.IndexOf("Commands " + std::to_string(MaskSolved));
  ASSERT_GE(timer, 0);
  EXPECT_LT(timer, message);
  EXPECT_LT(message, commands);
  EXPECT_EQ(e().View().EnabledCommands, MaskSolved);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);  // solving leaves the mode alone
}

TEST_F(CompletionCheck, SolvedBoardIsFloodedBreadthFirstAndRestoredLastFirst) {
  Build({"AAA", "AAA"});
  Paint({"gyg", "yy."});
  e().Play().ApplyMove(mvTowardYellow, {2, 3});

  const int move = fx.IndexOf(Drawn(2, 3)), timer = fx.IndexOf("Timer off");
  ASSERT_GE(move, 0);
  ASSERT_GT(timer, move);
  // After the cell and its clue cell: the flood from (1, 2), which finds (2, 1) before (2, 3)
  // from (2, 2), then the restoration from the last entry back.
  const std::vector<std::string> painted(fx.Log.begin() + move + 2, fx.Log.begin() + timer);
  EXPECT_EQ(painted, (std::vector<std::string>{Drawn(1, 2), Drawn(2, 2), Drawn(2, 1), Drawn(2, 3), Drawn(2, 3),
                                               Drawn(2, 1), Drawn(2, 2), Drawn(1, 2)}));
}

TEST_F(CompletionCheck, OneColumnBoardWithGreenTopCellIsSolved) {
  Build({"A", "A", "A"});
  Paint({"g", "y", "."});
  e().Play().ApplyMove(mvTowardYellow, {3, 1});
  EXPECT_TRUE(fx.Has(CongratulationLine));
  EXPECT_EQ(Cells(), (Picture{"g", "y", "y"}));
  EXPECT_EQ(e().View().board.Grid(1, 3).State, esOutside);
}

TEST_F(CompletionCheck, BoardWithoutYellowCellsIsConnected) {
  Build({"A"}, {{'A', 1}});
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  EXPECT_TRUE(fx.Has(CongratulationLine));
}

// The record update writes the records file and the answer file into the engine's folder, the
// test's own.
class CompletionRecord : public PlayTest {
 protected:
  void SetUp() override {
    Build({"AA", "AA"}, {{'A', 1}});
    Paint({"g.", "yy"});
    Position().PuzzleName = "Kabefuda001";
    Position().records.FilePath = (folder.Path() / "RecKabefuda.txt").string();
    Position().records.MemoRecord = {"Kabefuda001                100"};
    Position().records.RecordLineIndex = 0;
    Position().records.BestTime = 100;
  }
};

TEST_F(CompletionRecord, EqualTimeIsNoRecord) {
  Position().clock.ElapsedSeconds = 100;
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  ASSERT_TRUE(fx.Has(CongratulationLine));
  EXPECT_EQ(e().View().records.BestTime, 100);
  EXPECT_FALSE(fs::exists(folder.Path() / "Kabefuda001_Kotae.txt"));
}

TEST_F(CompletionRecord, OneSecondFasterIsRecordedAfterTheCongratulation) {
  Position().clock.ElapsedSeconds = 99;
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  ASSERT_TRUE(fx.Has(CongratulationLine));
  EXPECT_EQ(e().View().records.BestTime, 99);
  EXPECT_TRUE(fs::exists(folder.Path() / "Kabefuda001_Kotae.txt"));
}

using MarkQueue = PlayTest;

TEST_F(MarkQueue, PushMarksAndPaintsAndPopReadsInOrder) {
  Build({"AA"});
  Paint({"yg"});
  GameState& s = Position();
  CellQueue& queue = ScreenPosition().queue;
  queue.QueueLength = 0;
  queue.QueueRead = 1;
  QueuePush(queue, s.board, fx, 1, 1);
  QueuePush(queue, s.board, fx, 1, 3);
  EXPECT_EQ(Cells(), (Picture{"Y5"}));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{Drawn(1, 1), Drawn(1, 2)}));
  const auto first = QueuePop(queue);
  const auto second = QueuePop(queue);
  EXPECT_EQ(first.Col, 1);
  EXPECT_EQ(second.Col, 3);
  EXPECT_EQ(queue.QueueLength, 2);  // popping keeps the list of marked cells
  e().Play().ClearMarks();
  EXPECT_EQ(Cells(), (Picture{"yg"}));
  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
}

TEST_F(MarkQueue, CellsMadeWhiteByANewStartStayWhite) {
  Build({"AAA", "AAA"});
  Paint({".g.", "g.y"});
  e().Play().TraceGreenChain({1, 2});
  ASSERT_EQ(e().Screen().queue.QueueLength, 2);
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  // Still listed, the two cells show white: a mark shows only over the colour it was made on.
  EXPECT_EQ(Cells(), (Picture{"...", "..."}));

  e().Play().ApplyMove(mvTowardYellow, {2, 3});  // its ClearMarks meets the two listed cells, now white

  EXPECT_EQ(Cells(), (Picture{"...", "..y"}));
  EXPECT_TRUE(BoardKeepsRules(e().View().board));
}

TEST_F(MarkQueue, PositionsOutsideTheCurrentBoardAreLeftAlone) {
  Build({"AAAAA", "AAAAA", "AAAAA", "AAAAA", "AAAAA"});
  Paint({".....", ".....", ".....", ".....", "...yg"});
  GameState& s = Position();
  CellQueue& queue = ScreenPosition().queue;
  QueuePush(queue, s.board, fx, 9, 7);  // cell (5, 4), yellow: marked csYellowReached
  QueuePush(queue, s.board, fx, 9, 9);  // cell (5, 5), green: marked csChainFree
  ASSERT_EQ(queue.Marks.At(9, 7), csYellowReached);
  ASSERT_EQ(queue.Marks.At(9, 9), csChainFree);
  // The board shrinks without emptying the queue: (9, 9) lies beyond the new ring, and a
  // position on the ring itself must stay esOutside.
  s.board.Rows = 3;
  s.board.Cols = 3;
  s.board.ClearBoard();
  queue.Entries[++queue.QueueLength] = {7, 1};
  fx.Log.clear();

  e().Play().ClearMarks();

  // Nothing is repainted or written beyond the board, and no mark stays behind there for a
  // larger board to show later.
  EXPECT_EQ(e().View().board.Grid(9, 7).State, csYellow);
  EXPECT_EQ(e().View().board.Grid(9, 9).State, csGreen);
  EXPECT_EQ(e().View().board.Grid(7, 1).State, esOutside);
  EXPECT_EQ(e().Screen().queue.Marks.At(9, 7), NoMark);
  EXPECT_EQ(e().Screen().queue.Marks.At(9, 9), NoMark);
  EXPECT_EQ(e().Screen().queue.Marks.At(7, 1), NoMark);
  EXPECT_TRUE(fx.Log.empty());
  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
}

TEST_F(MarkQueue, ANewBoardSizeTakesTheMarksAwayWithTheList) {
  Build({"AAA", "AAA"});
  Paint({".g.", "g.."});
  e().Play().TraceGreenChain({1, 2});
  ASSERT_EQ(e().Screen().queue.Marks.At(1, 3), csChainSplit);

  e().Edit().ChooseBoardSize(0);

  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
  EXPECT_EQ(e().Screen().queue.Marks.At(1, 3), NoMark);
  EXPECT_EQ(e().Screen().queue.Marks.At(3, 1), NoMark);
  EXPECT_TRUE(MarksMatchQueue(View().board, Screen().queue));
}

TEST_F(MarkQueue, MarksLieOverTheBoardWhoseCellsKeepTheirColours) {
  Build({"AAA", "AAA", "AAA"});
  Paint({".yy", "yyg", "ygy"});
  e().Play().ApplyMove(mvTowardYellow, {1, 1});  // unsolved: (3, 3) is cut off, the reached area stays marked
  ASSERT_EQ(Cells(), (Picture{"YYY", "YYg", "Ygy"}));
  EXPECT_EQ(CellPicture(e().View().board), (Picture{"yyy", "yyg", "ygy"}));

  e().Play().TraceGreenChain({2, 3});
  ASSERT_EQ(Cells(), (Picture{"yyy", "yy7", "y7y"}));
  EXPECT_EQ(CellPicture(e().View().board), (Picture{"yyy", "yyg", "ygy"}));
}

}  // namespace
}  // namespace kabefuda::testing
