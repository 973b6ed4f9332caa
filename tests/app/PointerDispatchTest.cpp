// The pointer on the board image, through synthetic mouse events: Ctrl pans in every mode, the
// editing mode drags edges and opens the clue picker, the play mode moves and traces, a paused
// game takes nothing; and the picker's placement, clamped to the image, and the pointer's move on
// to the next cell after a choice.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <cmath>

#include "support/FormFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

class PointerTest : public FormTest {
 protected:
  // An empty 10 x 10 problem in editing mode.
  void EditNewProblem() {
    NewPuzzle(0);
    ASSERT_EQ(e().View().Mode, ProgramMode::Editing);
  }
  int8_t EdgeAt(int r, int c) { return e().View().board.Grid(r, c).State; }
  bool PickerShown() { return !Choice("RadioGroupKazu")->isHidden(); }
};

TEST_F(PointerTest, CtrlWithTheRightButtonWhileEditingPansAndOpensNoPicker) {
  EditNewProblem();
  const QPoint start = PixelOfCell(5, 5);
  const double centreX = panel()->ViewCenterX();
  Press(start, Qt::RightButton, Qt::ControlModifier);
  EXPECT_TRUE(panel()->Panning());
  MoveTo(start + QPoint(-3 * image()->Scale, 0));
  EXPECT_DOUBLE_EQ(panel()->ViewCenterX(), centreX + 3);  // the board follows the pointer
  Release(start + QPoint(-3 * image()->Scale, 0), Qt::RightButton);
  EXPECT_FALSE(panel()->Panning());
  EXPECT_FALSE(PickerShown());
  EXPECT_FALSE(e().View().Modified);
}

TEST_F(PointerTest, CtrlPansWhenIdleAndWithTheLeftButtonWhileEditing) {
  ASSERT_EQ(e().View().Mode, ProgramMode::Idle);
  Press(PixelOfCell(10, 10), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(panel()->Panning());
  Release(PixelOfCell(10, 10), Qt::LeftButton);
  EXPECT_FALSE(panel()->Panning());

  EditNewProblem();
  // The midpoint of the horizontal edge (6, 7): a plain press would toggle it.
  const QPoint edge = PixelOfWorld(-3, -4);
  Press(edge, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(panel()->Panning());
  EXPECT_FALSE(e().Interface().edit.Dragging);
  Release(edge, Qt::LeftButton);
  EXPECT_EQ(EdgeAt(6, 7), esThin);
  // The release ended the pan and nothing else: an edit release would have set Modified.
  EXPECT_FALSE(e().View().Modified);
}

TEST_F(PointerTest, EdgeDragFollowsThePointerAndEndsAtTheLeftRelease) {
  EditNewProblem();
  Press(PixelOfWorld(-3, -4), Qt::LeftButton);
  EXPECT_EQ(EdgeAt(6, 7), esThick);
  EXPECT_TRUE(Button("ButtonSave")->isEnabled());
  MoveTo(PixelOfWorld(1, -4));  // the midpoint of (6, 11)
  EXPECT_EQ(EdgeAt(6, 9), esThick);
  EXPECT_EQ(EdgeAt(6, 11), esThick);
  Release(PixelOfWorld(1, -4), Qt::LeftButton);
  EXPECT_FALSE(e().Interface().edit.Dragging);
  EXPECT_TRUE(e().View().Modified);
}

TEST_F(PointerTest, RightClickDuringAnEdgeDragOpensThePickerAndTheDragGoesOn) {
  EditNewProblem();
  Press(PixelOfWorld(-3, -4), Qt::LeftButton);
  ASSERT_TRUE(e().Interface().edit.Dragging);
  Press(PixelOfCell(2, 2), Qt::RightButton);
  Release(PixelOfCell(2, 2), Qt::RightButton);
  EXPECT_TRUE(PickerShown());
  EXPECT_EQ(Choice("RadioGroupKazu")->ItemIndex(), -1);
  EXPECT_EQ(e().Interface().edit.PickRow, 3);
  EXPECT_EQ(e().Interface().edit.PickCol, 3);
  EXPECT_TRUE(e().Interface().edit.Dragging);
  MoveTo(PixelOfWorld(1, -4));
  EXPECT_EQ(EdgeAt(6, 11), esThick);
  Release(PixelOfWorld(1, -4), Qt::LeftButton);
  EXPECT_FALSE(e().Interface().edit.Dragging);
}

TEST_F(PointerTest, RightReleaseOffTheBoardShowsNoPicker) {
  EditNewProblem();
  const QPoint outside = PixelOfWorld(-10.5, 0);  // half a cell left of the frame
  Click(outside, Qt::RightButton);
  EXPECT_FALSE(PickerShown());
  Click(outside, Qt::MiddleButton);
  EXPECT_FALSE(PickerShown());
}

TEST_F(PointerTest, PlayPressesMoveAndAGreenCellHasItsChainTraced) {
  PlayProblem3x3();
  Click(PixelOfCell(1, 1), Qt::RightButton);  // white -> green
  EXPECT_EQ(e().View().history.MoveCount, 1);
  // The trace leaves its marks on the green cell (classes 5 and above).
  EXPECT_GE(StateAt(1, 1), csChainFree);
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());

  // The middle button is no move: it beeps, changes nothing, and still traces the green cell.
  Click(PixelOfCell(1, 1), Qt::MiddleButton);
  EXPECT_EQ(system->Beeps, 1);
  EXPECT_EQ(e().View().history.MoveCount, 1);
  EXPECT_GE(StateAt(1, 1), csChainFree);

  // Right on green is the end of its cycle: refused, traced all the same.
  Click(PixelOfCell(1, 1), Qt::RightButton);
  EXPECT_EQ(system->Beeps, 2);
  EXPECT_GE(StateAt(1, 1), csChainFree);

  Click(PixelOfCell(3, 3), Qt::LeftButton);  // white -> yellow, no trace
  EXPECT_EQ(StateAt(3, 3), csYellow);
  EXPECT_EQ(e().View().history.MoveCount, 2);
}

TEST_F(PointerTest, MovementClearsMarksTracesAndNamesTheCell) {
  PlayProblem3x3();
  Click(PixelOfCell(1, 1), Qt::RightButton);
  MoveTo(PixelOfCell(2, 3));
  EXPECT_EQ(StateAt(1, 1), csGreen);  // marks cleared away from the green cell
  EXPECT_EQ(Label("PanelMasu")->text(), QStringLiteral("(2,3)"));
  MoveTo(PixelOfCell(1, 1));
  EXPECT_GE(StateAt(1, 1), csChainFree);
  EXPECT_EQ(Label("PanelMasu")->text(), QStringLiteral("(1,1)"));
  MoveTo(PixelOfWorld(3.5, 0));  // right of the board
  EXPECT_EQ(StateAt(1, 1), csGreen);
  EXPECT_EQ(Label("PanelMasu")->text(), QString());
}

TEST_F(PointerTest, PointerOnTheLineBetweenTwoRowsNamesTheEvenRow) {
  Button("ButtonStart")->click();  // the built-in 50 x 64 problem, playing
  const struct {
    double y;  // world y, on the board of 50 rows
    QString shown;
  } cases[] = {
      {6 - 50, QStringLiteral("(4,12)")},   // the line between rows 3 and 4
      {8 - 50, QStringLiteral("(4,12)")},   // the line between rows 4 and 5
      {5 - 50, QStringLiteral("(3,12)")},   // the centre of row 3
      {4 - 50.4, QStringLiteral("(2,12)")},
  };
  for (const auto& c : cases) {
    const QPoint pixel = PixelOfWorld(23 - 64, c.y);
    ASSERT_DOUBLE_EQ(image()->PixelToWorld(pixel.x(), pixel.y()).y(), std::round(c.y * image()->Scale) / image()->Scale);
    MoveTo(pixel);
    EXPECT_EQ(Label("PanelMasu")->text(), c.shown) << c.y;
  }
}

TEST_F(PointerTest, PausedGameTakesNoMoveAndNamesNoCell) {
  PlayProblem3x3();
  MoveTo(PixelOfCell(2, 2));
  Button("ButtonPause")->click();
  ASSERT_EQ(e().View().Mode, ProgramMode::Idle);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) Click(PixelOfCell(1, 1), button);
  MoveTo(PixelOfCell(3, 3));
  EXPECT_EQ(StateAt(1, 1), csWhite);
  EXPECT_EQ(e().View().history.MoveCount, 0);
  EXPECT_EQ(system->Beeps, 0);
  EXPECT_EQ(Label("PanelMasu")->text(), QStringLiteral("(2,2)"));
  EXPECT_FALSE(PickerShown());
}

// The picker's place for a right release at an image pixel, on a board zoomed in so far that
// every pixel of the image lies over a cell.
class CluePickerTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    if (HasFatalFailure()) return;
    EditNewProblem();
    panel()->ZoomSlider()->setValue(40);
  }
  QRect PickerAfterRightClickAt(QPoint pixel) {
    Click(pixel, Qt::RightButton);
    EXPECT_TRUE(PickerShown());
    return Choice("RadioGroupKazu")->geometry();
  }
  // The image's rectangle in the form's coordinates, where the picker is placed.
  QRect ImageInForm() { return QRect(image()->mapTo(form.get(), QPoint(0, 0)), image()->size()); }
};

TEST_F(CluePickerTest, PickerIsCentredOnThePointerAndKeptOverTheImage) {
  const QRect img = ImageInForm();
  ASSERT_EQ(img.left(), panel()->ZoomSlider()->width());
  ASSERT_EQ(img.top(), 0);
  const int w = image()->width(), h = image()->height();
  const struct {
    const char* where;
    QPoint pixel;
    QPoint expectedTopLeft;  // in the form
  } cases[] = {
      {"middle", {w / 2, h / 2}, {w / 2 - 92 + img.left(), h / 2 - 116}},
      {"left", {10, h / 2}, {img.left(), h / 2 - 116}},
      {"right", {w - 5, h / 2}, {img.right() + 1 - 184, h / 2 - 116}},
      {"top", {w / 2, 3}, {w / 2 - 92 + img.left(), 0}},
      {"bottom", {w / 2, h - 2}, {w / 2 - 92 + img.left(), h - 233}},
      {"top left corner", {0, 0}, {img.left(), 0}},
  };
  for (const auto& c : cases) {
    const QRect picker = PickerAfterRightClickAt(c.pixel);
    EXPECT_EQ(picker.topLeft(), c.expectedTopLeft) << c.where;
    EXPECT_EQ(picker.size(), QSize(184, 233));
  }
  // The clamped sides line up with the image's.
  EXPECT_EQ(PickerAfterRightClickAt({w - 1, h - 1}).bottomRight(), img.bottomRight());
}

TEST_F(CluePickerTest, PickerLargerThanTheImageAlignsItsRightAndBottomEdges) {
  // The right-hand column keeps the window from getting lower than the column's minimum. Let the
  // window forget the size selector shown a moment ago: the column's new minimum travels up to
  // the window one layout request at a time.
  for (int step = 0; step < 4; ++step) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  form->resize(33 + 17 + 150 + 134, 100);
  QCoreApplication::processEvents();
  ASSERT_EQ(image()->width(), 150);
  ASSERT_LT(image()->height(), 233);
  const QRect picker = PickerAfterRightClickAt({75, 50});
  EXPECT_EQ(picker.right(), ImageInForm().right());
  EXPECT_EQ(picker.bottom(), ImageInForm().bottom());
}

TEST_F(CluePickerTest, ChoiceWritesTheClueAndMovesThePointerToTheNextCell) {
  const QPoint cell = PixelOfCell(4, 6);
  PickerAfterRightClickAt(cell);
  Choice("RadioGroupKazu")->Item(10)->click();
  EXPECT_EQ(e().View().board.Cell(4, 6).Clue, 'A');
  EXPECT_TRUE(Choice("RadioGroupKazu")->isHidden());
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(Button("ButtonSave")->isEnabled());
  ASSERT_EQ(system->PointerMoves.size(), 1u);
  EXPECT_EQ(system->PointerMoves[0].Widget, image());
  EXPECT_EQ(system->PointerMoves[0].At, PixelOfCell(4, 7));
}

TEST_F(CluePickerTest, ChoiceThroughAccessibilityActsAsAClick) {
  PickerAfterRightClickAt(PixelOfCell(2, 3));
  ChooseByAccessibility(Choice("RadioGroupKazu")->Item(7));
  EXPECT_EQ(e().View().board.Cell(2, 3).Clue, '7');
  EXPECT_TRUE(Choice("RadioGroupKazu")->isHidden());
  EXPECT_EQ(system->PointerMoves.size(), 1u);
}

TEST_F(CluePickerTest, ChoiceInTheLastColumnMovesThePointerHalfACellPastTheBoard) {
  panel()->ZoomSlider()->setValue(20);
  panel()->PanTo(10, 0);  // the right border in the middle of the view
  PickerAfterRightClickAt(PixelOfCell(5, 10));
  Choice("RadioGroupKazu")->Item(36)->click();  // なし
  EXPECT_EQ(e().View().board.Cell(5, 10).Clue, NoClue);
  ASSERT_EQ(system->PointerMoves.size(), 1u);
  const QPointF world = image()->PixelToWorld(system->PointerMoves[0].At.x(), system->PointerMoves[0].At.y());
  EXPECT_DOUBLE_EQ(world.x(), 11);
  EXPECT_DOUBLE_EQ(world.y(), -1);
}

TEST_F(CluePickerTest, SecondRightClickRetargetsThePicker) {
  PickerAfterRightClickAt(PixelOfCell(2, 2));
  Choice("RadioGroupKazu")->Item(3)->click();
  EXPECT_EQ(e().View().board.Cell(2, 2).Clue, '3');
  // Choosing the same item again is a change: the picker was reset to no item.
  PickerAfterRightClickAt(PixelOfCell(3, 4));
  EXPECT_EQ(Choice("RadioGroupKazu")->ItemIndex(), -1);
  Choice("RadioGroupKazu")->Item(3)->click();
  EXPECT_EQ(e().View().board.Cell(3, 4).Clue, '3');
}

}  // namespace
}  // namespace kabefuda
