// Drawing walls by pressing and dragging along a grid line.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "support/FakeEffects.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

class EdgeEditingTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());  // an empty 10 x 10 board
  int8_t State(int r, int c) const { return engine->View().board.Grid(r, c).State; }
  // The world point of grid entry (r, c) on the 10 x 10 board.
  static double X(int c) { return c - 10.0; }
  static double Y(int r) { return r - 10.0; }
  std::vector<int> ThickColumnsOfRow(int r) const {
    std::vector<int> cols;
    for (int c = 1; c <= 19; c += 2)
      if (State(r, c) == esThick) cols.push_back(c);
    return cols;
  }
};

TEST_F(EdgeEditingTest, NearestEdgeTable) {
  struct Case {
    double x, y;
    int r, c;
  } cases[] = {
      {-3, -4, 6, 7},          // midpoint of the horizontal edge (6, 7)
      {X(3), Y(3), 3, 4},      // centre of cell (2, 2): the vertical edge on its right
      {X(19), Y(3), 3, 20},    // centre of cell (2, 10): the frame on its right
      {X(4), Y(4), 4, 5},      // grid corner (4, 4): the horizontal edge on its right
      {-10.4, -10.4, -1, 0},   // floor toward minus infinity: truncation would give (0, 1)
      {1e12, -1e12, -999990, 1000011},  // far away: held, never overflowing
  };
  for (const Case& c : cases) {
    const auto [r, col] = NearestEdge(engine->View().board, c.x, c.y);
    EXPECT_EQ(r, c.r) << c.x << "," << c.y;
    EXPECT_EQ(col, c.c) << c.x << "," << c.y;
  }
}

TEST_F(EdgeEditingTest, DragRunFollowsThePointerAlongTheAnchorLine) {
  engine->Edit().BeginEdgeDrag({-3, -4});
  EXPECT_TRUE(engine->Interface().edit.Dragging);
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{7}));
  EXPECT_TRUE(engine->View().Modified);
  EXPECT_TRUE(engine->View().IsCommandEnabled(Command::Save));

  engine->Edit().ContinueEdgeDrag({X(11), Y(6)});
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{7, 9, 11}));
  engine->Edit().ContinueEdgeDrag({X(11) + 0.3, Y(8)});  // nearest edge on another horizontal line: its column counts
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{7, 9, 11}));
  EXPECT_EQ(ThickColumnsOfRow(8), (std::vector<int>{}));
  engine->Edit().ContinueEdgeDrag({X(12), Y(5)});  // a vertical edge: the run keeps its end
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{7, 9, 11}));
  engine->Edit().ContinueEdgeDrag({X(3), Y(6)});  // past the anchor to the other side
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{3, 5, 7}));
  engine->Edit().ContinueEdgeDrag({X(40), Y(6)});  // off the board: the run stays
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{3, 5, 7}));
  engine->Edit().ContinueEdgeDrag({X(7), Y(6)});
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{7}));

  engine->Edit().EndEdgeDrag();
  EXPECT_FALSE(engine->Interface().edit.Dragging);
  EXPECT_EQ(ThickColumnsOfRow(6), (std::vector<int>{7}));
}

TEST_F(EdgeEditingTest, PressAtACellCentreTogglesTheEdgeOnItsRightAndRepaintsIt) {
  engine->Edit().BeginEdgeDrag({X(3), Y(3)});
  EXPECT_EQ(State(3, 4), esThick);
  EXPECT_EQ(fx.Log.front(), "DrawEdge 3 4");
  engine->Edit().EndEdgeDrag();
  engine->Edit().BeginEdgeDrag({X(3), Y(3)});
  engine->Edit().EndEdgeDrag();
  EXPECT_EQ(State(3, 4), esThin) << "two clicks leave it as it was";
  EXPECT_TRUE(engine->View().Modified);
}

TEST_F(EdgeEditingTest, FrameAndMarginStartNothingButTheReleaseStillSetsModified) {
  for (auto [x, y] : {std::pair{X(19), Y(3)}, std::pair{X(30), Y(30)}, std::pair{-1e9, 5.0}}) {
    engine->Edit().BeginEdgeDrag({x, y});
    EXPECT_FALSE(engine->Interface().edit.Dragging);
  }
  EXPECT_TRUE(fx.Log.empty());
  EXPECT_FALSE(engine->View().Modified);
  engine->Edit().EndEdgeDrag();
  EXPECT_TRUE(engine->View().Modified);
  EXPECT_EQ(State(3, 20), esThick);
}

TEST_F(EdgeEditingTest, VerticalRunsToo) {
  engine->Edit().BeginEdgeDrag({X(4), Y(3)});  // vertical edge (3, 4)
  engine->Edit().ContinueEdgeDrag({X(4), Y(9)});
  for (int r = 1; r <= 19; r += 2) EXPECT_EQ(State(r, 4), (r >= 3 && r <= 9) ? esThick : esThin) << r;
}

}  // namespace
}  // namespace kabefuda
