// The engine's side of the window's commands: the command mask, the quit question, a new puzzle
// of a chosen size, and the cell under a world point.
#include <gtest/gtest.h>

#include <memory>

#include "engine/CellAtPoint.h"
#include "engine/Engine.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

// The engine is built from fx and the folder's path, so both are declared before it. Members are
// destroyed in reverse order, so the engine goes first, while the effects it reports to still
// exist.
class EngineCommandsTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
};

// Bits above the nine are dropped: 0xFFFF becomes 0x1FF, and 0xFE00, which has none of the nine,
// becomes 0.
TEST_F(EngineCommandsTest, MasksEnableOnlyTheirNineBits) {
  struct Case {
    uint16_t mask, enabled;
  } cases[] = {{267, 267}, {331, 331}, {32, 32}, {459, 459}, {395, 395}, {0, 0}, {0xFFFF, 0x1FF}, {0xFE00, 0}};
  for (const Case& c : cases) {
    engine->SetCommandState(c.mask);
    EXPECT_EQ(engine->View().EnabledCommands, c.enabled) << c.mask;
    // The effects are told the cut-down mask, not the one passed in, so the window and the state
    // agree.
    EXPECT_EQ(fx.Log.back(), "Commands " + std::to_string(c.enabled));
  }
}

// The answers are used up in order, one per question: the first refuses to quit, the second
// agrees.
TEST_F(EngineCommandsTest, QuitAsksOnlyWithUnsavedWork) {
  EXPECT_TRUE(engine->ConfirmQuit());
  EXPECT_TRUE(fx.Log.empty());
  testing::MakeUnsaved(*engine);
  fx.Answers = {false, true};
  EXPECT_FALSE(engine->ConfirmQuit());
  EXPECT_TRUE(engine->ConfirmQuit());
  // Refusing leaves the work unsaved, so the second call has to ask again; two questions in all.
  EXPECT_EQ(fx.Count(testing::AskLine(testing::QuitQuestion)), 2);
}

TEST_F(EngineCommandsTest, NewPuzzleAsksOnlyWithUnsavedWork) {
  EXPECT_TRUE(engine->Edit().BeginNewPuzzle());
  testing::MakeUnsaved(*engine);
  fx.Answers = {false};
  EXPECT_FALSE(engine->Edit().BeginNewPuzzle());
  EXPECT_TRUE(fx.Has(testing::AskLine(testing::NewProblemQuestion)));
}

// The index selects size, name and filter together. The filter number is one higher than the
// index, so index 2 gives 31 x 45, 1395 white cells and filter 3.
TEST_F(EngineCommandsTest, EachSizeGivesItsBoardNameAndSaveFilter) {
  struct Case {
    int index, rows, cols;
    const char* name;
  } cases[] = {{0, 10, 10, "Kabefuda"}, {1, 17, 17, "KabefudaG"}, {2, 31, 45, "KabefudaH"}, {3, 50, 64, "KabefudaS"}};
  for (const Case& c : cases) {
    engine->Edit().ChooseBoardSize(c.index);
    EXPECT_EQ(engine->View().board.Rows, c.rows);
    EXPECT_EQ(engine->View().board.Cols, c.cols);
    EXPECT_EQ(engine->View().board.WhiteCount, c.rows * c.cols);
    EXPECT_EQ(engine->View().PuzzleName, c.name);
    EXPECT_EQ(engine->Interface().SaveFilterIndex, c.index + 1);
    EXPECT_EQ(engine->View().Mode, ProgramMode::Editing);
  }
}

TEST_F(EngineCommandsTest, ChoosingASizeEmptiesTheBoardAndTheOldGameButKeepsModifiedAndTheOtherButtons) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, testing::Example3x3()));
  ASSERT_EQ(engine->View().history.MoveCount, 2);
  testing::MakeUnsaved(*engine);
  // Drops the lines written while loading, so the order checked below comes from ChooseBoardSize
  // alone.
  fx.Log.clear();

  engine->Edit().ChooseBoardSize(0);

  EXPECT_EQ(engine->View().history.MoveCount, 0);
  EXPECT_FALSE(engine->View().IsCommandEnabled(Command::Undo));
  EXPECT_FALSE(engine->View().IsCommandEnabled(Command::Continue));
  // 331 without the 64 of Continue is 267: the old game can no longer be continued, and the other
  // bits stay as they were.
  EXPECT_EQ(engine->View().EnabledCommands, MaskSavedGame & ~CommandBit(Command::Continue));
  EXPECT_TRUE(engine->View().Modified);
  EXPECT_EQ(engine->View().board.RoomCount, 0);
  EXPECT_EQ(engine->View().board.Cell(1, 1).Clue, ' ');
  EXPECT_EQ(engine->View().board.Grid(1, 4).State, esThin);
  // The view must be fitted to the new size before the grid is drawn.
  EXPECT_LT(fx.IndexOf("FitView"), fx.IndexOf("DrawGrid"));
  EXPECT_EQ(fx.Log.back(), "Caption " + std::string(testing::PuzzleCaptionHead) + "Kabefuda     60000分 0秒");
}

// Row 4 owns both its lines: (y + 11) / 2 gives 3.5 at y = -4 and 4.5 at y = -2, and both go to
// the even 4. At x = -10 the same sum gives 0.5, which goes to 0, off the board.
TEST_F(EngineCommandsTest, CellAtPointSendsLinePointsToTheEvenCell) {
  // The engine's first board, 10 x 10: cell row i spans y from 2i - 12 to 2i - 10.
  struct Case {
    double x, y;
    bool onBoard;
    int row, col;
  } cases[] = {
      {-9, -4, true, 4, 1},     // on the line between rows 3 and 4
      {-9, -2, true, 4, 1},     // on the line between rows 4 and 5
      {-9, -3, true, 4, 1},     // centre of row 4
      {-10, -9, false, 0, 0},   // the left border line goes to the even column 0: off the board
      {9.9, 9.9, true, 10, 10},
      {10.1, 0, false, 0, 0},
      {0, -11, false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<Cell> hit = CellAtPoint(engine->View().board, {c.x, c.y});
    EXPECT_EQ(hit.has_value(), c.onBoard) << c.x << "," << c.y;
    // A failed EXPECT does not end the test, so the result is checked again before it is read.
    if (c.onBoard && hit) {
      EXPECT_EQ(hit->Row, c.row) << c.x << "," << c.y;
      EXPECT_EQ(hit->Col, c.col) << c.x << "," << c.y;
    }
  }
}

}  // namespace
}  // namespace kabefuda
