// The green chain warning: the class of a chain from its border cells and loops, the same class
// from every cell, and the marks it leaves.
#include <gtest/gtest.h>

#include "support/BoardFixture.h"
#include "support/Invariants.h"

namespace kabefuda::testing {
namespace {

struct ChainCase {
  const char* name;
  Picture colours;  // on a board of one room without clue; '*' is the green cell traced
  Picture classes;  // the board after the trace
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ChainCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }


// The expected digits fit a class of 5, plus one for each border cell of the chain, plus two for a
// closed loop. LoopWithTwoBorderCells has (1, 2) and (2, 1) on the border and closes a ring of
// four: 5 + 2 + 2 = 9. LoopOfFourInside touches no border: 5 + 2 = 7. A corner cell lies on two
// borders and still adds only one.
const ChainCase chainCases[] = {
    {"LoneInnerCell", {".....", "..*..", "....."}, {".....", "..5..", "....."}},
    {"LoneCornerCountsOnce", {"*....", ".....", "....."}, {"6....", ".....", "....."}},
    {"CornerCutOff", {".*...", "g....", "....."}, {".7...", "7....", "....."}},
    {"TopCellCutOff", {"g.g..", ".*...", "....."}, {"7.7..", ".7...", "....."}},
    {"LoopOfFourInside", {".....", "..g..", ".g.*.", "..g..", "....."},
     {".....", "..7..", ".7.7.", "..7..", "....."}},
    {"LoopWithTwoBorderCells", {".g...", "g.*..", ".g...", "....."}, {".9...", "9.9..", ".9...", "....."}},
    {"LongDiagonalWithOneBorderEnd", {".*.....", "..g....", "...g...", "....g..", ".......", "......."},
     {".6.....", "..6....", "...6...", "....6..", ".......", "......."}},
    {"OtherChainsStayGreen", {"g.....", "......", "..*...", "...g..", "......"},
     {"g.....", "......", "..5...", "...5..", "......"}},
    {"BorderToBorderAcrossTheBoard", {"..g..", ".g...", "*....", "....."}, {"..7..", ".7...", "7....", "....."}},
};

Picture WithStartAsGreen(Picture p) {
  for (std::string& line : p)
    for (char& ch : line)
      if (ch == '*') ch = 'g';
  return p;
}

Picture SameRoom(const Picture& shape) {
  Picture rooms = shape;
  for (std::string& line : rooms) line.assign(line.size(), 'A');
  return rooms;
}

// PlayTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring a second base.
class ChainClass : public PlayTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainClass, IsWrittenIntoEveryCellOfTheChain) {
  const ChainCase& c = GetParam();
  Build(SameRoom(c.colours));
  Paint(WithStartAsGreen(c.colours));
  int row = 0, col = 0;
  // Turns the string index of the star into a 1-based cell: in LoneInnerCell the star at [1][2]
  // becomes (2, 3). Each picture needs exactly one star, since the loop does not stop at the first
  // and (0, 0) would remain without one.
  for (size_t i = 0; i < c.colours.size(); ++i)
    if (size_t j = c.colours[i].find('*'); j != std::string::npos) row = int(i) + 1, col = int(j) + 1;

  e().Play().TraceGreenChain({row, col});

  EXPECT_EQ(Cells(), c.classes);
  EXPECT_TRUE(MarksMatchQueue(View().board, Screen().queue));
  EXPECT_TRUE(BoardKeepsRules(e().View().board));
}

TEST_P(ChainClass, IsTheSameFromEveryCellOfTheChain) {
  const ChainCase& c = GetParam();
  Build(SameRoom(c.colours));
  Paint(WithStartAsGreen(c.colours));
  for (int i = 1; i <= e().View().board.Rows; ++i) {
    for (int j = 1; j <= e().View().board.Cols; ++j) {
      const char expected = c.classes[i - 1][j - 1];
      // Only cells of the traced chain hold a digit. '.' sorts below '5' and 'g' above '9', so
      // white cells and the second chain of OtherChainsStayGreen are skipped.
      if (expected < '5' || expected > '9') continue;
      SCOPED_TRACE(::testing::Message() << "traced from (" << i << ", " << j << ")");
      // The board is not rebuilt between traces, so the pictures agree only if each trace first
      // takes back the marks of the one before.
      e().Play().TraceGreenChain({i, j});
      EXPECT_EQ(Cells(), c.classes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainClass, ::testing::ValuesIn(chainCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ChainTrace = PlayTest;

TEST_F(ChainTrace, PaintsEachCellWhenFoundAndAgainWithItsClass) {
  Build({"AAA", "AAA"});
  Paint({".g.", "g.."});
  e().Play().TraceGreenChain({1, 2});
  // The class depends on the whole chain, so it can be painted only after the walk has ended. The
  // second pass runs in the order of finding, not backwards.
  EXPECT_EQ(fx.Log, (std::vector<std::string>{Drawn(1, 2), Drawn(2, 1), Drawn(1, 2), Drawn(2, 1)}));
}

TEST_F(ChainTrace, RestoresTheLastChainFirst) {
  Build({"AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA"});
  Paint({"g.....", ".g....", "...g..", "......"});
  e().Play().TraceGreenChain({1, 1});
  ASSERT_EQ(Cells(), (Picture{"6.....", ".6....", "...g..", "......"}));
  e().Play().TraceGreenChain({3, 4});
  // (3, 4) is no corner neighbour of (2, 2), so it is a chain of its own, and without a border
  // cell its class is 5.
  EXPECT_EQ(Cells(), (Picture{"g.....", ".g....", "...5..", "......"}));
  EXPECT_TRUE(MarksMatchQueue(View().board, Screen().queue));
}

TEST_F(ChainTrace, CellThatIsNotGreenOnlyClearsTheMarks) {
  Build({"AAA", "AAA"});
  Paint({".g.", "g.y"});
  e().Play().TraceGreenChain({1, 2});
  e().Play().TraceGreenChain({2, 3});  // yellow
  EXPECT_EQ(Cells(), (Picture{".g.", "g.y"}));
  e().Play().TraceGreenChain({1, 1});  // white
  EXPECT_EQ(Cells(), (Picture{".g.", "g.y"}));
  EXPECT_EQ(e().Screen().queue.QueueLength, 0);
}

TEST_F(ChainTrace, AfterAMoveThatLeavesTheBoardUnsolvedShowsTheChainNotTheFlood) {
  Build({"AAA", "AAA", "AAA"});
  Paint({"yyy", "yy.", "ygy"});
  e().Play().ApplyMove(mvTowardGreen, {2, 3});  // cuts (3, 3) off: the flood's marks stay
  ASSERT_EQ(Cells(), (Picture{"YYY", "YYg", "Ygy"}));

  e().Play().TraceGreenChain({2, 3});

  // Both greens lie on the border, which gives 5 + 2 = 7, and the yellow cells marked by the flood
  // are back to plain yellow.
  EXPECT_EQ(Cells(), (Picture{"yyy", "yy7", "y7y"}));
  EXPECT_TRUE(MarksMatchQueue(View().board, Screen().queue));
}

TEST_F(ChainTrace, ClassIsHeldAtTheLargestState) {
  // A chequered band two cells wide around the largest board: one chain with about 250 border
  // cells, closing a loop.
  Picture rooms(MaxSide, std::string(MaxSide, 'A'));
  Picture colours(MaxSide, std::string(MaxSide, '.'));
  for (int i = 1; i <= MaxSide; ++i)
    for (int j = 1; j <= MaxSide; ++j) {
      // The second line of the band is needed to join the chain: (1, 1) and (1, 3) meet only
      // through (2, 2). The even sum of row and column keeps greens from lying side by side.
      const bool band = i <= 2 || j <= 2 || i >= MaxSide - 1 || j >= MaxSide - 1;
      if (band && (i + j) % 2 == 0) colours[i - 1][j - 1] = 'g';
    }
  Build(rooms);
  Paint(colours);

  e().Play().TraceGreenChain({1, 1});

  EXPECT_EQ(StateAt(1, 1), 127);
  EXPECT_EQ(StateAt(MaxSide, MaxSide), 127);
  EXPECT_EQ(StateAt(2, 2), 127);
  // Equal counts show that the band is a single chain and that closing the loop lists no cell
  // twice.
  EXPECT_EQ(e().Screen().queue.QueueLength, e().View().board.GreenCount);
}

}  // namespace
}  // namespace kabefuda::testing
