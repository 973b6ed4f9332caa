// What a screen reader is told of each notice, in the real window (no screen reader listens in a
// test: the sentences are heard through the spoken notices' listener, the board's events through
// the board's): on the cursor's cell while the board has the keyboard's focus, with the sentence as
// the cell's description until the cursor leaves it; on the focused control or the status line
// otherwise; a check or a hint putting the cursor on the first framed cell and saying how many are
// framed; and the sentence said while a dialog holds the focus heard on the cell when the focus
// comes back to the board.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "app/Notices.h"
#include "support/KeyboardFormFixture.h"
#include "view/BoardAccessibility.h"
#include "view/SpokenNotices.h"

namespace kabefuda {
namespace {

using testing::KeyboardFormTest;

struct BoardEvent {
  QAccessible::Event Type;
  int Child;
};
std::vector<BoardEvent>* toldOfBoard = nullptr;
void RecordBoardEvent(const QAccessibleEvent& event) {
  if (toldOfBoard) toldOfBoard->push_back({event.type(), event.child()});
}

// 1 x 3, one room without a number: yellow throughout, or one green at either end.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};
// 1 x 3, one room numbered 0: all yellow, the only solution.
const std::vector<std::string> Unique1x3 = {"   1   3", "+-----+", "|0    |", "+-----+"};

class SpokenNoticesTest : public KeyboardFormTest {
 protected:
  void SetUp() override {
    KeyboardFormTest::SetUp();
    ListenToWhatIsSaid();
    toldOfBoard = &boardTold;
    ListenToBoardAnnouncements(RecordBoardEvent);
  }
  void TearDown() override {
    ListenToBoardAnnouncements(nullptr);
    toldOfBoard = nullptr;
    KeyboardFormTest::TearDown();
  }

  void WaitForWork() {
    QElapsedTimer clock;
    clock.start();
    while (form->RunningWork() && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(form->RunningWork(), nullptr) << "the work did not end";
  }
  QPoint CursorCell() { return QPoint(e().Interface().cursor.At.Col, e().Interface().cursor.At.Row); }
  QString CellDescription(QPoint cell) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(image());
    return table->tableInterface()->cellAt(cell.y() - 1, cell.x() - 1)->text(QAccessible::Description);
  }
  // The last sentence heard, said on cell at once: the table read afresh and the cell's focus.
  void ExpectSaidOnCell(const QString& text, QPoint cell, const std::string& after) {
    ASSERT_FALSE(said.empty()) << "after " << after;
    const SpokenNotice& last = said.back();
    EXPECT_EQ(last.Text, text) << "after " << after;
    EXPECT_EQ(last.Cell, std::optional<QPoint>(cell)) << "after " << after;
    EXPECT_EQ(last.Control, nullptr) << "after " << after;
    EXPECT_EQ(last.Events, (std::vector<QAccessible::Event>{QAccessible::TableModelChanged, QAccessible::Focus}))
        << "after " << after;
    EXPECT_EQ(CellDescription(cell), text) << "the cell's description says it, after " << after;
  }

  std::vector<BoardEvent> boardTold;
};

TEST_F(SpokenNoticesTest, EveryNoticeOfAGameByKeysIsSaidOnTheCursorsCell) {
  PlayProblem3x3();
  FocusBoard();  // (1, 1)
  struct Step {
    const char* What;
    std::function<void()> Do;
    QString Says;
  };
  const Step steps[] = {
      {"Space: green", [&] { Key(Qt::Key_Space); }, QStringLiteral("1行1列: 緑マス")},
      // The room of (1, 1) is numbered 1: a second green in it is refused, and why is said.
      {"Right, Space: refused", [&] { Key(Qt::Key_Right); Key(Qt::Key_Space); },
       QStringLiteral("1行2列: この部屋にはもう数の分だけ緑マスがあります．")},
      {"Enter: yellow", [&] { Key(Qt::Key_Return); }, QStringLiteral("1行2列: 黄マス")},
      {"undo", [&] { Button("ButtonUndo")->click(); }, QStringLiteral("元に戻しました: 1行2列: 白マス")},
      {"pause", [&] { Button("ButtonPause")->click(); }, QStringLiteral("時計が止まりました")},
      {"continue", [&] { Button("ButtonContinue")->click(); }, QStringLiteral("時計が動きました")},
  };
  for (const Step& step : steps) {
    step.Do();
    EXPECT_EQ(StatusText(), step.Says) << step.What;
    ExpectSaidOnCell(step.Says, CursorCell(), step.What);
  }
  EXPECT_EQ(CursorCell(), QPoint(2, 1));
}

TEST_F(SpokenNoticesTest, TheSentenceStandsOnTheCellUntilTheCursorLeavesIt) {
  PlayProblem3x3();
  FocusBoard();
  const QString walls = CellDescription(QPoint(1, 1));
  Key(Qt::Key_Space);
  EXPECT_EQ(CellDescription(QPoint(1, 1)), QStringLiteral("1行1列: 緑マス"));
  Key(Qt::Key_Down);  // (2, 1): another cell, and the sentence goes
  EXPECT_EQ(CellDescription(QPoint(1, 1)), walls);
  Key(Qt::Key_Up);
  EXPECT_EQ(CellDescription(QPoint(1, 1)), walls) << "back on the cell, its own description";
  // The same sentence twice is heard twice.
  Key(Qt::Key_Return);  // yellow
  Button("ButtonUndo")->click();
  Button("ButtonRedo")->click();
  Button("ButtonUndo")->click();
  Button("ButtonRedo")->click();
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[said.size() - 1].Text, said[said.size() - 3].Text);
  EXPECT_EQ(said.back().Events.size(), 2u);
}

TEST_F(SpokenNoticesTest, AHintPutsTheCursorOnTheFirstFramedCellAndSaysHowManyAreFramed) {
  Choice("RadioGroupMenu")->Item(1)->click();
  OpenFile(Unique1x3, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpenAll"));
  Button("ButtonStart")->click();
  FocusBoard();
  Key(Qt::Key_End);  // (1, 3): not the first of the hint's cells
  Button("ButtonHint")->click();
  WaitForWork();
  if (!image()->hasFocus()) {  // the work's progress box held the focus
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QCoreApplication::processEvents();
  const std::vector<QPoint> framed = panel()->Highlight();
  ASSERT_EQ(framed.size(), 3u) << StatusText().toStdString();
  EXPECT_EQ(framed.front(), QPoint(1, 1));
  EXPECT_EQ(CursorCell(), framed.front());
  EXPECT_EQ(panel()->CursorFrame(), std::optional<QPoint>(framed.front())) << "shown there";
  const QString count = FramedCountText(static_cast<int>(framed.size()));
  EXPECT_TRUE(count.contains(QString::number(framed.size()))) << count.toStdString();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back().Text, StatusText() + QLatin1Char(' ') + count);
  EXPECT_EQ(CellDescription(framed.front()), StatusText() + QLatin1Char(' ') + count);
  // The cursor's focus on the first framed cell was told last.
  ASSERT_FALSE(boardTold.empty());
  EXPECT_EQ(boardTold.back().Type, QAccessible::Focus);
  EXPECT_EQ(boardTold.back().Child, 0);
}

TEST_F(SpokenNoticesTest, F3AndShiftF3StepThroughTheFramedCellsAndSayWhichOfHowManyEachIs) {
  Choice("RadioGroupMenu")->Item(1)->click();
  OpenFile(Unique1x3, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpenAll"));
  Button("ButtonStart")->click();
  FocusBoard();
  Key(Qt::Key_F3);
  EXPECT_EQ(CursorCell(), QPoint(1, 1)) << "nothing framed: the key does nothing";
  EXPECT_NE(StatusText(), QStringLiteral("枠のマス 3 マスのうち 1 マス目"));

  Button("ButtonHint")->click();
  WaitForWork();
  if (!image()->hasFocus()) {  // the work's progress box held the focus
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  ASSERT_EQ(panel()->Highlight().size(), 3u);  // (1, 1), (1, 2), (1, 3)
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    QPoint To;
    QString Says;
  } steps[] = {
      {Qt::Key_F3, Qt::NoModifier, QPoint(2, 1), QStringLiteral("枠のマス 3 マスのうち 2 マス目")},
      {Qt::Key_F3, Qt::NoModifier, QPoint(3, 1), QStringLiteral("枠のマス 3 マスのうち 3 マス目")},
      {Qt::Key_F3, Qt::NoModifier, QPoint(1, 1), QStringLiteral("枠のマス 3 マスのうち 1 マス目")},
      {Qt::Key_F3, Qt::ShiftModifier, QPoint(3, 1), QStringLiteral("枠のマス 3 マスのうち 3 マス目")},
      {Qt::Key_F3, Qt::ShiftModifier, QPoint(2, 1), QStringLiteral("枠のマス 3 マスのうち 2 マス目")},
  };
  for (const auto& step : steps) {
    Key(step.Key, step.Modifiers);
    EXPECT_EQ(CursorCell(), step.To) << step.Says.toStdString();
    EXPECT_EQ(StatusText(), step.Says);
    ExpectSaidOnCell(step.Says, step.To, step.Says.toStdString());
  }

  // From a button, the board takes the keys, its cursor on the next framed cell.
  Button("ButtonPalette")->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(e().Interface().cursor.Shown);
  Key(Qt::Key_F3);
  EXPECT_TRUE(image()->hasFocus());
  EXPECT_EQ(panel()->CursorFrame(), std::optional<QPoint>(QPoint(3, 1)));
  ExpectSaidOnCell(QStringLiteral("枠のマス 3 マスのうち 3 マス目"), QPoint(3, 1), "F3 from a button");
}

TEST_F(SpokenNoticesTest, ACheckWithoutTheBoardsFocusPutsTheCursorWhereTheBoardShowsItNext) {
  Choice("RadioGroupMenu")->Item(0)->click();
  OpenFile(Several1x3, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
  ASSERT_EQ(e().View().Mode, ProgramMode::Editing);
  Button("ButtonCheck")->click();
  WaitForWork();
  const std::vector<QPoint> framed = panel()->Highlight();
  ASSERT_EQ(framed.size(), 1u) << "an end, where two solutions differ";
  EXPECT_FALSE(panel()->CursorFrame()) << "no cursor shows while the board has no keyboard focus";
  EXPECT_EQ(CursorCell(), framed.front());
  form->activateWindow();  // after the work's progress box
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  FocusBoard();
  EXPECT_EQ(panel()->CursorFrame(), std::optional<QPoint>(framed.front()));
}

TEST_F(SpokenNoticesTest, AfterACheckInABoxOnlyHowManyAreFramedIsSaid) {
  Choice("RadioGroupMenu")->Item(0)->click();
  OpenFile(Several1x3, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
  FocusBoard();
  const qsizetype boxes = dialogs->Log.size();
  Button("ButtonCheck")->click();
  WaitForWork();
  ASSERT_EQ(dialogs->Log.size(), boxes + 1) << "the verdict's box, read out as it opens";
  // The check's long work held the focus; the sentence is heard once the board has it back.
  ASSERT_FALSE(panel()->Highlight().empty());
  if (!image()->hasFocus()) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QCoreApplication::processEvents();
  ASSERT_TRUE(image()->hasFocus());
  EXPECT_EQ(CellDescription(panel()->Highlight().front()), FramedCountText(1));
  EXPECT_EQ(FramedCountText(1), QStringLiteral("枠のマスは 1 マスです．"));
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back().Text, FramedCountText(1)) << "the verdict itself is not said again";
}

TEST_F(SpokenNoticesTest, OffTheBoardTheFocusedControlSaysItAndGetsItsOwnDescriptionBack) {
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  QPushButton* start = Button("ButtonStart");
  QPushButton* palette = Button("ButtonPalette");
  palette->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(palette->hasFocus());
  const QString own = palette->accessibleDescription();
  const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(palette));
  QCoreApplication::processEvents();  // what the open said
  said.clear();
  start->click();
  EXPECT_TRUE(said.empty()) << "said once the events under way are done";
  QCoreApplication::processEvents();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].Text, QStringLiteral("時計が動きました"));
  EXPECT_EQ(said[0].Control, palette);
  EXPECT_FALSE(said[0].Cell);
  EXPECT_EQ(said[0].Events, std::vector<QAccessible::Event>{QAccessible::Focus});
  QAccessibleInterface* now = QAccessible::queryAccessibleInterface(palette);
  EXPECT_NE(QAccessible::uniqueId(now), before) << "a new object, read whole";
  EXPECT_EQ(now->text(QAccessible::Description), QStringLiteral("時計が動きました"));

  // The focus moves on: the control's own description comes back.
  Button("ButtonPause")->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(palette->accessibleDescription(), own);
}

// A command that turns its own button off passes the focus on: the sentence is said on the
// control the focus went to, and stays its description while it has the focus.
TEST_F(SpokenNoticesTest, ACommandThatTurnsItsButtonOffIsHeardWhereTheFocusWent) {
  PlayProblem3x3();  // the clock runs
  QPushButton* pause = Button("ButtonPause");
  pause->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(pause->hasFocus());
  // Something said on the pause button first, so that its description is borrowed when the focus
  // moves on.
  SayToScreenReader(panel(), Label("LabelStatus"), QStringLiteral("前の文"));
  QCoreApplication::processEvents();
  ASSERT_EQ(pause->accessibleDescription(), QStringLiteral("前の文"));
  said.clear();
  pause->click();
  ASSERT_FALSE(pause->isEnabled());
  QWidget* now = QApplication::focusWidget();
  ASSERT_NE(now, pause);
  ASSERT_NE(now, nullptr);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back().Text, QStringLiteral("時計が止まりました"));
  EXPECT_EQ(said.back().Control, now);
  EXPECT_EQ(now->accessibleDescription(), QStringLiteral("時計が止まりました")) << "not given back under it";
  EXPECT_NE(pause->accessibleDescription(), QStringLiteral("前の文")) << "the pause button's own back";
}

TEST_F(SpokenNoticesTest, WithNoControlFocusedTheStatusLineSaysIt) {
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  QCoreApplication::processEvents();  // what the open said
  said.clear();
  Button("ButtonStart")->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].Control, Label("LabelStatus"));
  EXPECT_EQ(said[0].Text, QStringLiteral("時計が動きました"));
  EXPECT_EQ(said[0].Events, std::vector<QAccessible::Event>{QAccessible::Focus});
  // Nothing is said for a notice of nothing, nor when the line has said nothing yet.
  said.clear();
  SayToScreenReader(panel(), Label("LabelStatus"), QString());
  QCoreApplication::processEvents();
  EXPECT_TRUE(said.empty());
}

TEST_F(SpokenNoticesTest, OffTheBoardNothingIsSaidWhileADialogHoldsTheFocus) {
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  QDialog dialog(form.get());
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ok->setFocus(Qt::ActiveWindowFocusReason);
  const QString own = ok->accessibleDescription();
  QCoreApplication::processEvents();
  said.clear();
  Button("ButtonStart")->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(said.empty()) << "the dialog's button is not the window's";
  EXPECT_EQ(ok->accessibleDescription(), own);
  EXPECT_EQ(StatusText(), QStringLiteral("時計が動きました")) << "the line says it all the same";
}

TEST_F(SpokenNoticesTest, WhatIsSaidWhileADialogHoldsTheFocusIsHeardOnTheCellWhenTheFocusComesBack) {
  PlayProblem3x3();
  FocusBoard();
  Key(Qt::Key_Right);  // (1, 2)
  QDialog dialog(form.get());
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);  // takes the focus, as a box's button does
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QCoreApplication::processEvents();
  if (!ok->hasFocus()) ok->setFocus(Qt::ActiveWindowFocusReason);
  ASSERT_FALSE(image()->hasFocus());
  ASSERT_FALSE(panel()->CursorFrame());
  said.clear();
  Button("ButtonPause")->click();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].Text, QStringLiteral("時計が止まりました"));
  EXPECT_FALSE(said[0].Cell);
  EXPECT_EQ(said[0].Control, nullptr);
  EXPECT_TRUE(said[0].Events.empty()) << "it waits for the focus to come back";

  boardTold.clear();
  dialog.close();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QCoreApplication::processEvents();
  ASSERT_TRUE(image()->hasFocus()) << "the focus back on the board";
  EXPECT_EQ(panel()->CursorFrame(), std::optional<QPoint>(QPoint(2, 1))) << "with its cursor where it was";
  // The cell's focus is told last, after the board's own: the cell, not the table, is read, and
  // with it the sentence.
  ASSERT_GE(boardTold.size(), 2u);
  EXPECT_EQ(boardTold.back().Type, QAccessible::Focus);
  EXPECT_EQ(boardTold.back().Child, 1);
  EXPECT_EQ(boardTold[boardTold.size() - 2].Type, QAccessible::Focus);
  EXPECT_EQ(CellDescription(QPoint(2, 1)), QStringLiteral("時計が止まりました"));
}

}  // namespace
}  // namespace kabefuda
