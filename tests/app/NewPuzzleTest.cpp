// A new problem: ButtonNew asks only with unsaved work and then offers the sizes with none
// selected; a size gives its empty board, its name, its save filter and editing mode.
#include <gtest/gtest.h>

#include "support/FormFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::RunCommandRow;
using testing::FormTest;

const QString AskNew = QString::fromStdString(testing::AskLine(testing::NewProblemQuestion));

TEST_F(FormTest, NewWithCancelLeavesEverythingAndShowsNoSizes) {
  MakeUnsavedWork();
  dialogs->Log.clear();
  dialogs->Answers = {false};
  Button("ButtonNew")->click();
  EXPECT_EQ(dialogs->Log, QStringList{AskNew});
  EXPECT_TRUE(Choice("RadioGroupSize")->isHidden());
  EXPECT_EQ(e().View().board.Rows, 50);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_TRUE(e().View().Modified);
}

TEST_F(FormTest, NewWithoutUnsavedWorkOffersTheSizesWithNoneSelected) {
  NewPuzzle(2);
  ASSERT_EQ(Choice("RadioGroupSize")->ItemIndex(), 2);
  Button("ButtonNew")->click();
  EXPECT_TRUE(dialogs->Log.isEmpty());
  EXPECT_FALSE(Choice("RadioGroupSize")->isHidden());
  EXPECT_EQ(Choice("RadioGroupSize")->ItemIndex(), -1);
}

TEST_F(FormTest, EachSizeGivesItsBoardNameAndSaveFilter) {
  const struct {
    int k;
    int rows, cols;
    std::string name;
  } sizes[] = {{0, 10, 10, "Kabefuda"}, {1, 17, 17, "KabefudaG"}, {2, 31, 45, "KabefudaH"}, {3, 50, 64, "KabefudaS"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    NewPuzzle(size.k);
    EXPECT_TRUE(Choice("RadioGroupSize")->isHidden());
    EXPECT_EQ(e().View().board.Rows, size.rows);
    EXPECT_EQ(e().View().board.Cols, size.cols);
    EXPECT_EQ(e().View().board.WhiteCount, size.rows * size.cols);
    EXPECT_EQ(e().View().board.Grid(1, 2).State, esThin);
    EXPECT_EQ(e().View().PuzzleName, size.name);
    EXPECT_EQ(e().View().Mode, ProgramMode::Editing);
    EXPECT_EQ(form->windowTitle(),
              QString::fromStdString(testing::PuzzleCaptionHead) + QString::fromStdString(size.name) + QStringLiteral("     60000分 0秒"));
    EXPECT_EQ(Label("PanelWhite")->text(), QString::asprintf("%5d", size.rows * size.cols));
    // The command state stays as it was.
    EXPECT_EQ(e().View().EnabledCommands, MaskIdle);

    RunCommandRow(*form, CommandId::Save);  // off in the state kept: the handler itself
    ASSERT_TRUE(dialogs->LastSaveOptions.has_value());
    EXPECT_EQ(dialogs->LastSaveOptions->FilterIndex, size.k + 1);
    EXPECT_EQ(dialogs->LastSaveOptions->InitialName, QString::fromStdString(size.name));
    EXPECT_EQ(dialogs->LastSaveOptions->DefaultExtension, QStringLiteral("txt"));
    EXPECT_TRUE(dialogs->LastSaveOptions->Filter.startsWith(QStringLiteral("かべふだ|Kabefuda*.txt|")));
  }
}

TEST_F(FormTest, ChoosingTheSameSizeEmptiesTheBoardAndKeepsUnsavedWorkUnsaved) {
  NewPuzzle(0);
  Click(PixelOfWorld(-3, -4), Qt::LeftButton);  // a wall drawn on the edge (6, 7)
  ASSERT_EQ(e().View().board.Grid(6, 7).State, esThick);
  ASSERT_TRUE(e().View().Modified);
  dialogs->Answers = {true};
  NewPuzzle(0);
  EXPECT_EQ(dialogs->Log, QStringList{AskNew});
  EXPECT_EQ(e().View().board.Grid(6, 7).State, esThin);
  // The next New, Open or Quit must still ask.
  EXPECT_TRUE(e().View().Modified);
}

}  // namespace
}  // namespace kabefuda
