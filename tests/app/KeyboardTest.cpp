// The window by keyboard alone, on a real (offscreen) window made active: Tab's order and the
// focus frame, Space and Enter on buttons, arrows on radio groups, the shortcuts of the described
// commands and their tooltips, and the help: the help window F1 opens and the help text held up
// by 説明表示, all of which shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "app/CommandTable.h"
#include "app/HelpText.h"
#include "support/KeyboardFormFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::KeyboardFormTest;

// Keys are pressed where the focus is, through the shortcut map as real keys (Key).
class KeyboardTest : public KeyboardFormTest {
 protected:
  // The object name of the control with the focus, or of its radio group for a radio item.
  static QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return QStringLiteral("(none)");
    if (auto* item = qobject_cast<QRadioButton*>(focus))
      return item->parentWidget()->objectName() + QLatin1Char('/') + item->text();
    return focus->objectName();
  }
  // The controls Tab visits from the first item of the mode choice until it comes back there.
  // The controls themselves are kept in stops.
  QStringList TabRound() {
    Choice("RadioGroupMenu")->Item(0)->setFocus(Qt::TabFocusReason);
    QStringList visited{FocusName()};
    stops = {QApplication::focusWidget()};
    for (int k = 0; k < 60; ++k) {
      Key(Qt::Key_Tab);
      if (FocusName() == visited.front()) return visited;
      visited << FocusName();
      stops << QApplication::focusWidget();
    }
    ADD_FAILURE() << "Tab never came back: " << visited.join(QLatin1Char(' ')).toStdString();
    return visited;
  }
  QList<QWidget*> stops;
};

TEST_F(KeyboardTest, TabVisitsTheColumnFromTopToBottomThenTheBoardAndTheZoomSlider) {
  form->ChooseMenuItem(0);  // editing: the problem and judge panels
  const QStringList editing = TabRound();
  // The described controls, in their described order.
  const QStringList described = {
      QStringLiteral("RadioGroupMenu/問題編集"), QStringLiteral("ButtonOpen"),     QStringLiteral("ButtonNew"),
      QStringLiteral("ButtonSave"),              QStringLiteral("ButtonSetsumei"), QStringLiteral("ButtonClose"),
      QStringLiteral("BoardImage"),              QStringLiteral("ZoomSlider")};
  // Disabled buttons are passed over; whatever is enabled comes in this order.
  QStringList enabled;
  for (const QString& name : described) {
    auto* button = form->findChild<QPushButton*>(name);
    if (!button || button->isEnabled()) enabled << name;
  }
  QStringList describedVisited;
  for (const QString& name : editing)
    if (described.contains(name)) describedVisited << name;
  EXPECT_EQ(describedVisited, enabled);
  EXPECT_EQ(editing.mid(editing.size() - 2), (QStringList{QStringLiteral("BoardImage"), QStringLiteral("ZoomSlider")}));
  // The added commands, from the table of commands: every button shown and enabled, once each.
  QStringList added;
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.Button || described.contains(QLatin1String(entry.Button))) continue;
    auto* button = form->findChild<QPushButton*>(QLatin1String(entry.Button));
    if (button->isVisible() && button->isEnabled()) added << QLatin1String(entry.Button);
  }
  for (const QString& name : added) EXPECT_EQ(editing.count(name), 1) << name.toStdString();
  // Among them these, in this order, whatever others come between (the editor's undo, redo and
  // save in place are off on the built-in problem).
  const QStringList addedInOrder = {QStringLiteral("ButtonCheck"),   QStringLiteral("ButtonMake"),
                                    QStringLiteral("ButtonLiveCheck"), QStringLiteral("ButtonPalette"),
                                    QStringLiteral("ButtonExport"),  QStringLiteral("ButtonPrint"),
                                    QStringLiteral("ButtonHelp")};
  QStringList addedVisited;
  for (const QString& name : editing)
    if (addedInOrder.contains(name)) addedVisited << name;
  EXPECT_EQ(addedVisited, addedInOrder);
  EXPECT_LT(editing.indexOf(QStringLiteral("ButtonSave")), editing.indexOf(addedInOrder.front()));
  EXPECT_LT(editing.indexOf(addedInOrder.back()), editing.indexOf(QStringLiteral("ButtonSetsumei")));
  EXPECT_EQ(editing.size(), describedVisited.size() + added.size()) << editing.join(QLatin1Char(' ')).toStdString();
  // And all of the column in reading order: from the top down, left to right in a row.
  ASSERT_EQ(stops.size(), editing.size());
  for (qsizetype k = 1; k + 2 < stops.size(); ++k) {
    const QPoint before = stops[k - 1]->mapTo(form.get(), QPoint(0, 0));
    const QPoint here = stops[k]->mapTo(form.get(), QPoint(0, 0));
    EXPECT_LT(std::pair(before.y(), before.x()), std::pair(here.y(), here.x())) << editing[k].toStdString();
  }

  // Playing: the puzzle panel's buttons, redo and hint take the problem panel's place.
  form->ChooseMenuItem(1);
  Button("ButtonStart")->click();
  const QStringList playing = TabRound();
  EXPECT_TRUE(playing.contains(QStringLiteral("ButtonPause")));
  EXPECT_FALSE(playing.contains(QStringLiteral("ButtonOpen")));
  EXPECT_LT(playing.indexOf(QStringLiteral("ButtonPause")), playing.indexOf(QStringLiteral("ButtonPalette")));
  EXPECT_EQ(playing.mid(playing.size() - 2), (QStringList{QStringLiteral("BoardImage"), QStringLiteral("ZoomSlider")}));

  // Shift+Tab walks back.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), QStringLiteral("ZoomSlider"));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), QStringLiteral("BoardImage"));
}

TEST_F(KeyboardTest, TheBoardShowsAFocusFrameWhenTheKeyboardBringsTheFocusThereOnly) {
  const QImage unfocused = image()->grab().toImage();
  Button("ButtonClose")->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Tab);  // from the last control of the column to the board
  ASSERT_EQ(QApplication::focusWidget(), image());
  const QImage framed = image()->grab().toImage();
  const QColor edge = framed.pixelColor(1, framed.height() / 2);
  EXPECT_EQ(edge, image()->palette().color(QPalette::Highlight));
  EXPECT_EQ(framed.pixelColor(framed.width() / 2, framed.height() / 2),
            unfocused.pixelColor(unfocused.width() / 2, unfocused.height() / 2))
      << "only the edge";
  // The board's own picture has no frame.
  EXPECT_NE(image()->Surface().Image().pixelColor(1, image()->height() / 2), edge);

  // A click on the board gives it the focus without a frame: a mouse user's screen is as before.
  Button("ButtonClose")->setFocus(Qt::TabFocusReason);
  Click(PixelOfCell(1, 1), Qt::LeftButton);
  image()->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), image());
  EXPECT_EQ(image()->grab().toImage(), unfocused);
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButtonAndArrowsChangeTheFocusedRadioGroup) {
  Choice("RadioGroupMenu")->Item(1)->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  EXPECT_FALSE(Panel("PanelPuzzle")->isHidden()) << "Space chose 'puzzle play'";
  Key(Qt::Key_Up);
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);
  EXPECT_FALSE(Panel("PanelMondai")->isHidden()) << "the arrow chose 'problem editing' as a click would";
  const double centre = panel()->ViewCenterY();
  Key(Qt::Key_Up);  // past the group's first item: nowhere, the board stays
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);
  EXPECT_EQ(panel()->ViewCenterY(), centre);

  // Enter on 新規 brings the size choice up; an arrow and Enter there choose a size.
  Button("ButtonNew")->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  ASSERT_FALSE(Choice("RadioGroupSize")->isHidden());
  Choice("RadioGroupSize")->Item(0)->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Down);
  Key(Qt::Key_Enter);
  EXPECT_EQ(e().View().board.Rows, 17);
  EXPECT_TRUE(Choice("RadioGroupSize")->isHidden());

  // Space held on 説明表示 holds the help text up, as a mouse button does.
  Button("ButtonSetsumei")->setFocus(Qt::TabFocusReason);
  QTest::keyPress(Button("ButtonSetsumei"), Qt::Key_Space);
  EXPECT_TRUE(HelpText()->isVisible());
  QTest::keyRelease(Button("ButtonSetsumei"), Qt::Key_Space);
  EXPECT_FALSE(HelpText()->isVisible());
}

TEST_F(KeyboardTest, EveryDescribedCommandHasAShortcutNamedInItsTooltip) {
  const struct {
    const char* button;
    QString key;
  } commands[] = {
      {"ButtonOpen", QStringLiteral("Ctrl+O")},     {"ButtonOpenAll", QStringLiteral("Ctrl+O")},
      {"ButtonSave", QStringLiteral("Ctrl+S")},     {"ButtonSaveAll", QStringLiteral("Ctrl+S")},
      {"ButtonNew", QStringLiteral("Ctrl+N")},      {"ButtonStart", QStringLiteral("F5")},
      {"ButtonPause", QStringLiteral("F6")},        {"ButtonContinue", QStringLiteral("F7")},
      {"ButtonUndo", QStringLiteral("Ctrl+Z")},     {"ButtonClose", QStringLiteral("Ctrl+Q")},
      {"ButtonHelp", QStringLiteral("F1")},
  };
  QStringList keysOfActions;
  for (QAction* action : form->actions())
    for (const QKeySequence& key : action->shortcuts()) keysOfActions << key.toString(QKeySequence::PortableText);
  for (const auto& command : commands) {
    SCOPED_TRACE(command.button);
    EXPECT_TRUE(Button(command.button)->toolTip().contains(command.key));
    EXPECT_EQ(keysOfActions.count(command.key), 1) << "one action per key";
  }
  EXPECT_FALSE(Button("ButtonSetsumei")->toolTip().isEmpty());
}

TEST_F(KeyboardTest, CtrlOAndCtrlNActOnTheProblemPanelWhileItIsShown) {
  form->ChooseMenuItem(0);
  const QString path = WriteFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"));
  ASSERT_FALSE(path.isEmpty());
  dialogs->OpenChoices.push_back(path);
  Key(Qt::Key_O, Qt::ControlModifier);
  FinishLoading();
  EXPECT_EQ(dialogs->Log.count(QStringLiteral("OpenDialog")), 1);
  EXPECT_EQ(e().View().board.Rows, 3);
  EXPECT_EQ(e().View().Mode, ProgramMode::Editing) << "opened as a problem";
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(Choice("RadioGroupSize")->isHidden());
  Choice("RadioGroupSize")->Item(0)->click();
  EXPECT_EQ(e().View().board.Rows, 10);

  // The puzzle panel shown, Ctrl+N has no button to press.
  form->ChooseMenuItem(1);
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Choice("RadioGroupSize")->isHidden());
}

TEST_F(KeyboardTest, PlayKeysActOnlyWhileTheirButtonsAreOfferedAndQuitAsksItsQuestion) {
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  form->ChooseMenuItem(1);
  Key(Qt::Key_F6);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle) << "no game runs yet: F6 does nothing";
  Key(Qt::Key_F5);
  EXPECT_EQ(e().View().Mode, ProgramMode::Playing);
  EXPECT_TRUE(ClockTimer()->isActive());
  Key(Qt::Key_F6);
  EXPECT_FALSE(ClockTimer()->isActive());
  Key(Qt::Key_F7);
  EXPECT_TRUE(ClockTimer()->isActive());

  // Ctrl+S is the game's save, offered once the game is paused: its dialog opens (cancelled here).
  Click(PixelOfCell(1, 2), Qt::LeftButton);
  ASSERT_TRUE(e().View().Modified);
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs->Log.filter(QStringLiteral("SaveDialog")).isEmpty()) << "not while the clock runs";
  Key(Qt::Key_F6);
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("SaveDialog")).size(), 1);
  EXPECT_TRUE(e().View().Modified) << "cancelled: nothing saved";

  // Ctrl+Q quits through the quit question: Cancel keeps the window, Yes closes it.
  dialogs->Answers = {false};
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(dialogs->Log.filter(QString::fromStdString(testing::QuitQuestion)).size(), 1);
  dialogs->Answers = {true};
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyboardTest, F1AndTheHelpButtonOpenOneScrollableHelpWithTheRulesTheMouseAndEveryKey) {
  Key(Qt::Key_F1);
  auto* window = form->findChild<QDialog*>(QStringLiteral("HelpWindow"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  for (const QString& line : HelpRuleLines()) EXPECT_TRUE(text.contains(line)) << line.toStdString();
  for (const char* key : {"Tab", "Ctrl+O", "Ctrl+S", "Ctrl+N", "F5", "F6", "F7", "Ctrl+Z", "Ctrl+Q", "F1",
                          "Ctrl+Shift+Z", "Ctrl+H", "Ctrl+K", "Ctrl+M", "Ctrl+Shift+C", "Ctrl+E", "Ctrl+P",
                          "Home / End", "Ctrl+Home", "Delete / Backspace", "Escape", "Shift+矢印", "Ctrl+ホイール"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
  // Longer than the window: it scrolls.
  QCoreApplication::processEvents();
  EXPECT_GT(browser->verticalScrollBar()->maximum(), 0);

  window->close();
  Button("ButtonHelp")->click();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(form->findChildren<QDialog*>(QStringLiteral("HelpWindow")).size(), 1) << "the same window again";
}

TEST_F(KeyboardTest, TheHelpTextHeldUpShowsItsLastLineAtTheDesignSizeAndWhenTheWindowGrows) {
  const QStringList lines = HelpText()->toPlainText().split(QLatin1Char('\n'));
  int last = static_cast<int>(lines.size()) - 1;
  while (lines[last].trimmed().isEmpty()) --last;
  for (const QSize size : {QSize(DesignWidth, DesignHeight), QSize(1400, 1000)}) {
    SCOPED_TRACE(size.height());
    form->resize(size);
    QCoreApplication::processEvents();
    QTest::mousePress(Button("ButtonSetsumei"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTextCursor cursor(HelpText()->document()->findBlockByNumber(last));
    const QRect lastLine = HelpText()->cursorRect(cursor);
    const int shownBottom = std::min(HelpText()->viewport()->height(),
                                     panel()->height() - HelpText()->y() - HelpText()->frameWidth());
    EXPECT_LE(lastLine.bottom(), shownBottom);
    EXPECT_EQ(HelpText()->x(), 83);
    EXPECT_EQ(HelpText()->width(), 653);
    QTest::mouseRelease(Button("ButtonSetsumei"), Qt::LeftButton);
  }
  // With room to spare the described font stays.
  EXPECT_EQ(HelpText()->font().pixelSize(), 17);
}

}  // namespace
}  // namespace kabefuda
