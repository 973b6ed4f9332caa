// What the board tells the player besides its cells, on a real (offscreen) window: the wheel
// scrolling and zooming it, a refused move flashing its cell and saying why to a screen reader,
// and the names assistive technology hears for the controls around the board.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>

#include "support/FormFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

class BoardFeedbackTest : public FormTest {
 protected:
  // The wheel turned by angle over pixel at of the board image.
  void Wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(QPointF(at), QPointF(image()->mapToGlobal(at)), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(image(), &event);
  }
  QScrollBar* Vertical() { return panel()->VerticalScrollBar(); }
  QScrollBar* Horizontal() { return panel()->HorizontalScrollBar(); }
  QSlider* Zoom() { return panel()->ZoomSlider(); }
};

TEST_F(BoardFeedbackTest, TheWheelScrollsUpAndDownShiftWheelSidewaysAndPartsOfANotchAddUp) {
  const int lines = QApplication::wheelScrollLines();
  const QPoint middle(image()->width() / 2, image()->height() / 2);
  const int zoom = Zoom()->value();
  ASSERT_EQ(Vertical()->value(), 0);
  Wheel(middle, QPoint(0, -120));  // towards the user: further down the board
  EXPECT_EQ(Vertical()->value(), 2 * lines);
  EXPECT_EQ(panel()->ViewCenterY(), 2.0 * lines);
  Wheel(middle, QPoint(0, 120));
  EXPECT_EQ(Vertical()->value(), 0);

  Wheel(middle, QPoint(0, -120), Qt::ShiftModifier);
  EXPECT_EQ(Horizontal()->value(), 2 * lines);
  EXPECT_EQ(Vertical()->value(), 0);
  Wheel(middle, QPoint(120, 0));  // a wheel that tilts
  EXPECT_EQ(Horizontal()->value(), 0);

  // A fine wheel: two halves make a notch.
  Wheel(middle, QPoint(0, -60));
  EXPECT_EQ(Vertical()->value(), 0);
  Wheel(middle, QPoint(0, -60));
  EXPECT_EQ(Vertical()->value(), 2 * lines);

  // The bars stop at the board's edge.
  for (int k = 0; k < 50; ++k) Wheel(middle, QPoint(0, -120));
  EXPECT_EQ(Vertical()->value(), Vertical()->maximum());
  EXPECT_EQ(Zoom()->value(), zoom) << "no zoom without Ctrl";
}

TEST_F(BoardFeedbackTest, CtrlWheelZoomsByTheSlidersStepsAboutThePointUnderThePointer) {
  const int before = Zoom()->value();
  const QPoint at = PixelOfCell(10, 12);
  const QPointF held = image()->PixelToWorld(at.x(), at.y());
  const int repaints = panel()->BoardRepaintCount();

  Wheel(at, QPoint(0, 120), Qt::ControlModifier);
  EXPECT_EQ(Zoom()->value(), before + Zoom()->singleStep());
  EXPECT_EQ(image()->Scale, Zoom()->value());
  const QPointF now = image()->PixelToWorld(at.x(), at.y());
  EXPECT_NEAR(now.x(), held.x(), 1.0 / image()->Scale);
  EXPECT_NEAR(now.y(), held.y(), 1.0 / image()->Scale);
  EXPECT_EQ(panel()->BoardRepaintCount(), repaints + 1);
  // The invariant of every view operation: the bars show the view centre.
  EXPECT_EQ(Horizontal()->value(), RoundHalfEven(panel()->ViewCenterX()));
  EXPECT_EQ(Vertical()->value(), RoundHalfEven(panel()->ViewCenterY()));

  Wheel(at, QPoint(0, -240), Qt::ControlModifier);
  EXPECT_EQ(Zoom()->value(), before - Zoom()->singleStep());

  // At the slider's end nothing moves or repaints.
  Zoom()->setValue(Zoom()->maximum());
  const int atEnd = panel()->BoardRepaintCount();
  const double centreX = panel()->ViewCenterX();
  Wheel(at, QPoint(0, 120), Qt::ControlModifier);
  EXPECT_EQ(Zoom()->value(), Zoom()->maximum());
  EXPECT_EQ(panel()->BoardRepaintCount(), atEnd);
  EXPECT_EQ(panel()->ViewCenterX(), centreX);

  // Zoomed about a point far out in a corner, the view centre stays on the board.
  Zoom()->setValue(Zoom()->minimum());
  Wheel(QPoint(0, 0), QPoint(0, 120 * 20), Qt::ControlModifier);
  EXPECT_GE(panel()->ViewCenterX(), -e().View().board.Cols);
  EXPECT_GE(panel()->ViewCenterY(), -e().View().board.Rows);
}

TEST_F(BoardFeedbackTest, ARefusedMoveFlashesItsCellOnScreenOnlyAndTellsAScreenReaderWhy) {
  PlayProblem3x3();
  const QString resting = image()->accessibleDescription();
  Click(PixelOfCell(1, 1), Qt::RightButton);  // green
  e().Play().ClearMarks();
  QCoreApplication::processEvents();
  const QImage canvas = image()->Surface().Image().copy();
  const QColor before = image()->grab().toImage().pixelColor(PixelOfCell(1, 2));

  Click(PixelOfCell(1, 2), Qt::RightButton);  // beside the green: refused
  EXPECT_EQ(system->Beeps, 1);
  ASSERT_TRUE(panel()->FlashedCell().has_value());
  EXPECT_EQ(*panel()->FlashedCell(), QPoint(2, 1));
  const QColor flashed = image()->grab().toImage().pixelColor(PixelOfCell(1, 2));
  EXPECT_NE(flashed, before);
  EXPECT_GT(flashed.red(), flashed.green()) << "a red wash";
  EXPECT_EQ(image()->Surface().Image(), canvas) << "never into the board's picture";
  // What a screen reader reads of the board: its description, the reason. (The change events
  // reach a screen reader through at-spi, which a test without a desktop bus does not have.)
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(image());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->text(QAccessible::Description), QStringLiteral("1行2列: この部屋にはもう数の分だけ緑マスがあります．"));

  // The flash ends by its timer, and the reason goes with it.
  auto* timer = panel()->findChild<QTimer*>(QStringLiteral("RefusalFlashTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(panel()->FlashedCell().has_value());
  EXPECT_EQ(image()->grab().toImage().pixelColor(PixelOfCell(1, 2)), before);
  EXPECT_EQ(image()->accessibleDescription(), resting);

  // The middle button makes no move: refused and said so.
  Click(PixelOfCell(3, 3), Qt::MiddleButton);
  EXPECT_EQ(*panel()->FlashedCell(), QPoint(3, 3));
  EXPECT_EQ(image()->accessibleDescription(), QStringLiteral("3行3列: その操作ではマスの色は変わりません．"));
}

TEST_F(BoardFeedbackTest, ControlsAroundTheBoardHaveHumanNamesAndEmptyPickerItemsAreNotShown) {
  const struct {
    QWidget* control;
    QString name;
  } named[] = {
      {Zoom(), QStringLiteral("拡大率")},
      {Vertical(), QStringLiteral("縦スクロール")},
      {Horizontal(), QStringLiteral("横スクロール")},
      {image(), QStringLiteral("盤面")},
      {Button("ButtonPalette"), QStringLiteral("配色の切り替え")},
      {Button("ButtonExport"), QStringLiteral("画像に書き出す")},
      {Button("ButtonPrint"), QStringLiteral("盤面を印刷")},
      {Button("ButtonHelp"), QStringLiteral("ヘルプの窓を開く")},
  };
  for (const auto& control : named) {
    SCOPED_TRACE(control.name.toStdString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), control.name);
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
  }

  // The counter and the clock are heard with their values.
  PlayProblem3x3();
  Click(PixelOfCell(1, 2), Qt::LeftButton);
  QAccessibleInterface* count = QAccessible::queryAccessibleInterface(Label("PanelWhite"));
  EXPECT_EQ(count->text(QAccessible::Name), QStringLiteral("未確定のマス 8"));
  EXPECT_FALSE(count->text(QAccessible::Description).isEmpty());
  system->AdvanceSeconds(65);
  testing::TickClock(*form);
  QAccessibleInterface* time = QAccessible::queryAccessibleInterface(Label("PanelTime"));
  EXPECT_EQ(time->text(QAccessible::Name), QStringLiteral("プレイ時間 1分 5秒"));

  // The clue picker shows its 37 meaningful items and its title; the three empty ones are not
  // there for a screen reader, and no tab stop.
  RadioGroup* picker = Choice("RadioGroupKazu");
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(picker);
  EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("緑マスの個数"));
  EXPECT_EQ(group->childCount(), 37);
  for (int k = 0; k < group->childCount(); ++k) {
    EXPECT_FALSE(group->child(k)->text(QAccessible::Name).isEmpty()) << k;
    EXPECT_EQ(group->indexOfChild(group->child(k)), k);
  }
  for (int k = 37; k < 40; ++k) {
    EXPECT_EQ(group->indexOfChild(QAccessible::queryAccessibleInterface(picker->Item(k))), -1);
    EXPECT_EQ(picker->Item(k)->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(picker->Item(k)->isHidden()) << "still drawn in its place";
  }

  // None of the internal names is heard anywhere in the window.
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible) continue;
    const QString name = accessible->text(QAccessible::Name);
    for (const char* internal : {"TrackBarUnit", "ScrollBarTate", "ScrollBarYoko", "ZoomSlider", "VerticalScrollBar"})
      EXPECT_NE(name, QString::fromLatin1(internal)) << widget->objectName().toStdString();
  }
}

}  // namespace
}  // namespace kabefuda
