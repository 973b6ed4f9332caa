// The editor's history through the engine, for the edits the window tests do not reach: a problem
// made by the program taken back to the one before, and a made problem refused leaving the
// history as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

// 1 x 3, one room without a number.
const std::vector<std::string> Open1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};
// 2 x 2, two rooms side by side, the left one numbered 1.
const std::vector<std::string> Two2x2 = {"   2   2", "+-+-+", "|1| |", "+ + +", "| | |", "+-+-+"};

class EditHistoryTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
  std::string Text() const { return ProblemTextOf(engine->View().board); }
  void SetClue(int i, int j, int item) {
    engine->Edit().BeginCluePick({i, j});
    engine->Edit().ChooseClue(item);
  }
};

TEST_F(EditHistoryTest, AMadeProblemIsTakenBackToTheProblemBefore) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Open1x3, false));
  SetClue(1, 1, 0);
  const std::string edited = Text();
  const std::string name = engine->View().PuzzleName;

  const std::unique_ptr<Board> made = testing::BoardFromPicture(Two2x2);
  ASSERT_TRUE(engine->Edit().InstallMadeProblem(*made));
  testing::FinishLoading(*engine, fx);
  const std::string madeText = Text();
  ASSERT_NE(madeText, edited);
  ASSERT_TRUE(engine->Edit().CanUndoEdit());

  engine->Edit().UndoEdit();
  EXPECT_EQ(Text(), edited) << "the 1 x 3 problem again, its size with it";
  EXPECT_EQ(engine->View().board.Rows, 1);
  EXPECT_EQ(engine->View().PuzzleName, name);
  engine->Edit().UndoEdit();
  EXPECT_EQ(Text(), ProblemTextOf(*testing::BoardFromPicture(Open1x3))) << "the clue before it, too";
  EXPECT_FALSE(engine->Edit().CanUndoEdit()) << "the load began the history";
  engine->Edit().RedoEdit();
  engine->Edit().RedoEdit();
  EXPECT_EQ(Text(), madeText);
  EXPECT_FALSE(engine->Edit().CanRedoEdit());
}

TEST_F(EditHistoryTest, AMadeProblemRefusedLeavesTheHistoryAsItWas) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Open1x3, false));
  SetClue(1, 1, 0);
  const std::string edited = Text();
  const std::unique_ptr<Board> bad = testing::BoardFromPicture(Open1x3);
  bad->Cell(1, 3).Clue = '1';  // a number off its room's top-left cell
  EXPECT_FALSE(engine->Edit().InstallMadeProblem(*bad));
  EXPECT_EQ(Text(), edited);
  ASSERT_TRUE(engine->Edit().CanUndoEdit());
  engine->Edit().UndoEdit();
  EXPECT_NE(Text(), edited);
  EXPECT_FALSE(engine->Edit().CanUndoEdit());
}

}  // namespace
}  // namespace kabefuda
