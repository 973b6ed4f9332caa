// The main window: its controls as the program knows them, the state at creation and after the
// first resize, the command mask on the real buttons, the mode selector, the help text held on its
// button, the clock's display, the key preview, the quit question, and a saved game's replay
// painted once a frame.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>

#include "support/FormFixture.h"
#include "support/DescribedTexts.h"
#include "view/ScreenFrames.h"

namespace kabefuda {
namespace {

using testing::FormTest;
using testing::RunCommandRow;

// The shared caption is held as std::string; it is converted once here so that it can be compared
// with windowTitle(), both before the first resize and after the built-in problem has loaded.
const QString FormCaption = QString::fromStdString(testing::FormCaption);

// Builds the window itself instead of using the FormTest fixture, and never shows it, so what is
// checked is the state the constructor leaves, before a resize has loaded a problem.
TEST(MainWindowCreationTest, StartsWithEveryCommandDisabledAndEverySelectorHidden) {
  testing::WindowTestApp();
  // Declared before the form, so destroyed after it: the folder is still there for as long as the
  // window that was given its path.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  MainWindow form(QFile::encodeName(folder.path()).toStdString(), std::make_unique<testing::FakeDialogs>(),
                  std::make_unique<testing::FakeSystem>());
  EXPECT_EQ(form.objectName(), QStringLiteral("FormMain"));
  EXPECT_EQ(form.windowTitle(), FormCaption);
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  for (QPushButton* button : testing::CommandButtonsOf(form)) EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  // isHidden() and not isVisible(): in a window that was never shown isVisible() is false for
  // every child, while isHidden() is true only for a control hidden on its own account.
  for (QWidget* hidden : std::initializer_list<QWidget*>{testing::PanelOf(form, "PanelMondai"), testing::PanelOf(form, "PanelPuzzle"), testing::ChoiceOf(form, "RadioGroupSize"),
                                                         testing::ChoiceOf(form, "RadioGroupKazu"), testing::HelpTextOf(form), testing::LabelOf(form, "PanelMasu")}) {
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  }
  // -1 means no item is chosen, so neither the editing nor the puzzle panel has been asked for
  // yet.
  EXPECT_EQ(testing::ChoiceOf(form, "RadioGroupMenu")->ItemIndex(), -1);
  EXPECT_FALSE(testing::ClockTimerOf(form)->isActive());
  EXPECT_EQ(testing::ClockTimerOf(form)->interval(), 1000);
  EXPECT_EQ(testing::LabelOf(form, "PanelTime")->text(), QStringLiteral("  00分00秒"));
  EXPECT_EQ(form.engine().View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(form.engine().View().Modified);
  // Nothing is loaded before the board image exists.
  EXPECT_EQ(form.boardPanel()->BoardImage(), nullptr);
  // The engine starts with a 10 x 10 board of its own; the 50 x 64 built-in problem replaces it at
  // the first resize, which the next test checks.
  EXPECT_EQ(form.engine().View().board.Rows, 10);
  EXPECT_EQ(form.engine().View().board.Cols, 10);
}

// The fixture has already shown and sized the window by the time the body runs, so these lines
// read the result of the one load the first resize starts.
TEST_F(FormTest, FirstResizeLoadsTheBuiltInProblem) {
  EXPECT_EQ(e().View().board.Rows, 50);
  EXPECT_EQ(e().View().board.Cols, 64);
  EXPECT_GT(e().View().board.RoomCount, 0);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda000");
  EXPECT_EQ(e().View().EnabledCommands, MaskIdle);
  EXPECT_EQ(form->windowTitle(), FormCaption);  // the built-in problem reads no record
  // 50 x 64 = 3200: no cell is coloured yet, so the whole board is counted. The number is padded
  // to five places, hence the leading blank.
  EXPECT_EQ(Label("PanelWhite")->text(), QStringLiteral(" 3200"));
  EXPECT_FALSE(e().View().Modified);
  EXPECT_TRUE(dialogs->Log.isEmpty()) << dialogs->Log.join(QLatin1Char('\n')).toStdString();

  // Later resizes only follow the window; they load nothing again.
  NewPuzzle(0);
  // The small puzzle put in just before is what makes a second load visible: had this resize
  // loaded the built-in problem again, the board would be back at 50 rows and the name at
  // Kabefuda000.
  form->resize(DesignWidth + 100, DesignHeight + 50);
  QCoreApplication::processEvents();
  EXPECT_EQ(e().View().board.Rows, 10);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda");
}

// QRect's right() and bottom() are the last pixel inside the rectangle, not the edge after it. A
// panel 65 high whose top is 0 has bottom 64, so the next one down starts at bottom() + 1, and a
// panel flush with the right edge ends at width() - 1.
TEST_F(FormTest, RightColumnStacksFromTheTopWithTheQuitPanelAtTheBottom) {
  // Right after start only the mode selector and the help and quit buttons show.
  EXPECT_TRUE(Choice("RadioGroupMenu")->isVisible());
  EXPECT_TRUE(Panel("PanelClose")->isVisible());
  EXPECT_FALSE(Panel("PanelMondai")->isVisible());
  EXPECT_FALSE(Panel("PanelPuzzle")->isVisible());

  EXPECT_EQ(Panel("PanelMain")->width(), 134);
  EXPECT_EQ(Panel("PanelMain")->geometry().right(), form->centralWidget()->width() - 1);
  EXPECT_EQ(form->boardPanel()->geometry().left(), 0);
  EXPECT_EQ(form->boardPanel()->geometry().right() + 1, Panel("PanelMain")->geometry().left());
  // Measured against contentsRect(), since a frame around the column would take its own pixels
  // from the bottom.
  EXPECT_EQ(Panel("PanelClose")->geometry().bottom(), Panel("PanelMain")->contentsRect().bottom());

  // The two clicks bring up the panels in turn: the first item shows the problem panel, and its
  // new button then shows the size selector. Both must be on show before the stacking can be
  // measured, as a layout gives hidden widgets no place.
  Choice("RadioGroupMenu")->Item(0)->click();
  Button("ButtonNew")->click();
  // Menu, problem panel, size selector: one under the other.
  EXPECT_EQ(Panel("PanelMondai")->geometry().top(), Choice("RadioGroupMenu")->geometry().bottom() + 1);
  EXPECT_EQ(Choice("RadioGroupSize")->geometry().top(), Panel("PanelMondai")->geometry().bottom() + 1);
  EXPECT_EQ(Choice("RadioGroupMenu")->height(), 65);
  EXPECT_EQ(Panel("PanelMondai")->height(), 135);
  EXPECT_EQ(Choice("RadioGroupSize")->height(), 113);
  EXPECT_EQ(Panel("PanelClose")->height(), 74);
}

// One expected control. The bounds are relative to the parent named in the same row, so moving a
// whole panel does not change them.
struct ControlRow {
  const char* name;
  const char* parent;
  QString caption;
  QRect bounds;  // empty: placed by the column's layout
  int tag;
};

// Controls are looked up by object name, so a renamed control fails at the ASSERT_NE of its row;
// SCOPED_TRACE adds the name to each failure, since the rows share the same lines of code.
TEST_F(FormTest, ControlsCarryTheirNamesParentsCaptionsAndPlaces) {
  const ControlRow rows[] = {
      {"LabelMondai", "PanelMondai", QStringLiteral("問題"), {}, 0},
      {"ButtonOpen", "PanelMondai", QStringLiteral("開く"), {17, 26, 100, 29}, 1},
      {"ButtonNew", "PanelMondai", QStringLiteral("新規"), {17, 60, 100, 29}, 0},
      {"ButtonSave", "PanelMondai", QStringLiteral("保存"), {17, 94, 100, 29}, 1},
      {"LabelPuzzle", "PanelPuzzle", QStringLiteral("パズル"), {}, 0},
      {"ButtonOpenAll", "PanelPuzzle", QStringLiteral("開く"), {16, 31, 100, 28}, 2},
      {"ButtonStart", "PanelPuzzle", QStringLiteral("開始"), {16, 62, 100, 28}, 0},
      {"ButtonContinue", "PanelPuzzle", QStringLiteral("続行"), {16, 93, 100, 28}, 0},
      {"ButtonUndo", "PanelPuzzle", QStringLiteral("一手戻る"), {16, 123, 100, 28}, 0},
      {"ButtonPause", "PanelPuzzle", QStringLiteral("中断"), {16, 154, 100, 28}, 0},
      {"ButtonSaveAll", "PanelPuzzle", QStringLiteral("保存"), {16, 185, 100, 28}, 2},
      {"PanelMasu", "PanelPuzzle", QString(), {15, 218, 100, 23}, 0},
      {"PanelWhite", "PanelPuzzle", QStringLiteral(" 3200"), {15, 246, 100, 22}, 0},
      {"PanelTime", "PanelPuzzle", QStringLiteral("  00分00秒"), {16, 273, 102, 30}, 0},
      {"ButtonSetsumei", "PanelClose", QStringLiteral("説明表示"), {19, 7, 96, 30}, 0},
      {"ButtonClose", "PanelClose", QStringLiteral("終了"), {20, 41, 96, 30}, 0},
  };
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto* control = form->findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.parent));
    // The table holds two kinds of control only, push buttons and labels, and the else branch
    // relies on it: a row for any other kind would make the QLabel cast null. The cell, white and
    // time panels are labels in spite of their names.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_EQ(button->text(), row.caption);
      // Every button is reached by the Tab key, and not focused by a click (KeyboardTest.cpp,
      // ArrowPanTest.cpp).
      EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    } else {
      EXPECT_EQ(qobject_cast<QLabel*>(control)->text(), row.caption);
    }
    // A row written with {} has a rectangle of no width and no height, so its place is left
    // unchecked.
    if (!row.bounds.isEmpty()) {
      EXPECT_EQ(control->geometry(), row.bounds);
    }
    // Reading a property that was never set gives an invalid QVariant, whose toInt() is 0. A 0 in
    // the table therefore matches both a control with no Tag and one whose Tag is 0.
    EXPECT_EQ(control->property("Tag").toInt(), row.tag);
  }

  const QStringList panelsOfTheColumn = {QStringLiteral("RadioGroupMenu"), QStringLiteral("PanelMondai"),
                                         QStringLiteral("RadioGroupSize"), QStringLiteral("PanelPuzzle"),
                                         QStringLiteral("PanelClose")};
  for (const QString& name : panelsOfTheColumn) {
    auto* control = form->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    EXPECT_EQ(control->parentWidget(), Panel("PanelMain")) << name.toStdString();
  }
  // Compared through window() because the column's direct parent need not be the form itself: a
  // main window keeps its contents in a central widget.
  EXPECT_EQ(Panel("PanelMain")->parentWidget()->window(), form.get());
  EXPECT_EQ(HelpText()->parentWidget(), form->boardPanel());
  // The top is negative: the text box starts 27 pixels above the board panel, and Qt clips a child
  // to its parent, so that strip is not seen.
  EXPECT_EQ(HelpText()->geometry(), QRect(83, -27, 653, 519));
  EXPECT_EQ(form->boardPanel()->objectName(), QStringLiteral("PanelImage"));
}

TEST_F(FormTest, SelectorsHoldTheirItems) {
  EXPECT_EQ(Choice("RadioGroupMenu")->title(), QString());
  EXPECT_EQ(Choice("RadioGroupMenu")->Items(), (QStringList{QStringLiteral("問題編集"), QStringLiteral("パズル実行")}));

  EXPECT_EQ(Choice("RadioGroupSize")->title(), QStringLiteral("サイズ"));
  EXPECT_EQ(Choice("RadioGroupSize")->Items(),
            (QStringList{QStringLiteral("小　　10×10"), QStringLiteral("中　　17×17"), QStringLiteral("大    31×45"),
                         QStringLiteral("特大　50×64")}));

  // The number picker is a child of the form and not of the right column, so the column's layout
  // neither places nor sizes it.
  RadioGroup* picker = Choice("RadioGroupKazu");
  EXPECT_EQ(picker->parentWidget(), form.get());
  EXPECT_EQ(picker->title(), QStringLiteral("緑マスの個数"));
  EXPECT_EQ(picker->size(), QSize(184, 233));
  ASSERT_EQ(picker->Count(), 40);
  // The forty items fill four columns of ten from the top down: the row is index % 10 and the
  // column index / 10, so 35 stands in row 5 of column 3. The items after 36 that are sampled here
  // have no caption but still take up their cells.
  const struct {
    int index;
    QString caption;
    int row, column;
  } items[] = {
      {0, QStringLiteral("０ 　"), 0, 0}, {1, QStringLiteral("１"), 1, 0},   {9, QStringLiteral("９"), 9, 0},
      {10, QStringLiteral("10"), 0, 1},   {19, QStringLiteral("19"), 9, 1},  {20, QStringLiteral("20"), 0, 2},
      {35, QStringLiteral("35"), 5, 3},   {36, QStringLiteral("なし"), 6, 3}, {37, QString(), 7, 3},
      {39, QString(), 9, 3},
  };
  auto* grid = qobject_cast<QGridLayout*>(picker->layout());
  ASSERT_NE(grid, nullptr);
  for (const auto& item : items) {
    EXPECT_EQ(picker->Item(item.index)->text(), item.caption) << item.index;
    // The row and column start at -1, which no grid cell has. Should an item not be in the layout,
    // getItemPosition leaves them untouched and the comparison fails.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(picker->Item(item.index)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, item.row) << item.index;
    EXPECT_EQ(column, item.column) << item.index;
  }
}

// QFont::family() gives the name that was asked for, not the font the system found in its place,
// so the test does not need these fonts installed. Names are compared character by character: the
// size selector's has no space after ＭＳ, unlike the other Gothic ones.
TEST_F(FormTest, FontsKeepTheProgramsNames) {
  const struct {
    QWidget* control;
    QString family;
    int pixels;
    bool bold;
  } fonts[] = {
      {form.get(), QStringLiteral("ＭＳ Ｐゴシック"), 12, false},
      {Panel("PanelMain"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {Choice("RadioGroupMenu"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {Button("ButtonOpen"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {Label("LabelPuzzle"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {Choice("RadioGroupSize"), QStringLiteral("ＭＳゴシック"), 16, true},
      {Label("PanelMasu"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {Label("PanelTime"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {Panel("PanelClose"), QStringLiteral("ＭＳ ゴシック"), 13, true},
      {Button("ButtonClose"), QStringLiteral("ＭＳ ゴシック"), 16, true},
      {HelpText(), QStringLiteral("ＭＳ Ｐゴシック"), 17, true},
      {Choice("RadioGroupKazu"), QStringLiteral("ＭＳ Ｐゴシック"), 12, false},
  };
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.control->objectName().toStdString());
    EXPECT_EQ(f.control->font().family(), f.family);
    // pixelSize() is -1 for a font sized in points, so this also checks that the sizes are set in
    // pixels and do not follow the screen's resolution.
    EXPECT_EQ(f.control->font().pixelSize(), f.pixels);
    EXPECT_EQ(f.control->font().bold(), f.bold);
  }
  const auto textColor = [](QWidget* w) { return w->palette().color(QPalette::WindowText); };
  EXPECT_EQ(textColor(Label("PanelMasu")), QColor(255, 0, 255));
  EXPECT_EQ(textColor(Label("PanelWhite")), QColor(255, 0, 255));
  EXPECT_EQ(textColor(Label("PanelTime")), QColor(255, 0, 0));
  EXPECT_EQ(textColor(Choice("RadioGroupKazu")), QColor(0, 0, 0));
}

TEST_F(FormTest, HelpTextIsStoredExactly) {
  const QStringList lines = HelpText()->toPlainText().split(QLatin1Char('\n'));
  // split() keeps empty parts, so 35 lines means 34 line breaks, with blank lines counted. It is
  // an ASSERT because the indexes below would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 35);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral("    トモロパズル　かべふだ"));
  // One ideographic space, then four blanks.
  EXPECT_EQ(lines[8], QStringLiteral("\u3000    (6) 緑マスで盤面が分断されてはいけない。"));
  EXPECT_EQ(lines[15], QStringLiteral("      (3) 右クリック（マスの中を）"));
  EXPECT_EQ(lines[26], QStringLiteral("      (4) 爪を端まで移動すると，盤の端が中央にくる。"));
  EXPECT_EQ(lines[27], QString());
  EXPECT_EQ(lines[28], QString());
  for (int k = 29; k < 35; ++k) EXPECT_EQ(lines[k], QStringLiteral(" ")) << k + 1;
  EXPECT_TRUE(HelpText()->isReadOnly());
}

// A mouse button pressed and released on a widget.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
  const QPoint at(5, 5);
  // Qt reports in buttons() what is down after the event: the pressed button is included at a
  // press and already gone at its release.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
  // sendEvent handles the event before it returns, so the caller can check the result on its next
  // line, and the event may live on the stack.
  QCoreApplication::sendEvent(target, &event);
}

// Press and release are sent apart because the text must be seen between them. click() would not
// do: it gives no moment in between, and a QPushButton makes no click of the right or middle
// button.
TEST_F(FormTest, HelpTextShowsWhileItsButtonIsHeldByAnyMouseButton) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SendMouse(Button("ButtonSetsumei"), QEvent::MouseButtonPress, button);
    EXPECT_TRUE(HelpText()->isVisible()) << button;
    // Over the board image, not under it.
    EXPECT_GT(form->boardPanel()->children().indexOf(HelpText()),
              form->boardPanel()->children().indexOf(form->boardPanel()->BoardImage()));
    SendMouse(Button("ButtonSetsumei"), QEvent::MouseButtonRelease, button);
    EXPECT_FALSE(HelpText()->isVisible()) << button;
  }
}

TEST_F(FormTest, CommandMaskEnablesTheNineButtonsAndShowsTheCellPanelWithPause) {
  // The order is a rule: the name at index n is the button that bit n of the mask enables.
  // ButtonPause is at index 5, so it follows bit 5, 0x20.
  const char* const names[CommandCount] = {"ButtonOpen",  "ButtonNew",      "ButtonSave",    "ButtonStart",  "ButtonUndo",
                                           "ButtonPause", "ButtonContinue", "ButtonSaveAll", "ButtonOpenAll"};
  // Nine commands use bits 0 to 8, and 0xFE00 is bits 9 to 15, which belong to no command. So
  // 0xFE00 | MaskIdle must give the same buttons as MaskIdle, and 0xFE00 alone the same as 0: none
  // enabled.
  const uint16_t masks[] = {MaskIdle, MaskSavedGame, MaskRunning, MaskPaused, MaskSolved, 0, 0xFE00 | MaskIdle, 0xFE00,
                            0xFFFF};
  for (uint16_t mask : masks) {
    SCOPED_TRACE(mask);
    e().SetCommandState(mask);
    for (int n = 0; n < CommandCount; ++n) {
      auto* button = form->findChild<QPushButton*>(QString::fromLatin1(names[n]));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->isEnabled(), (mask & (1u << n)) != 0) << names[n];
    }
    // The cell panel lies inside the puzzle panel, which may be hidden itself, so its own hidden
    // flag is tested and not whether it can be seen.
    EXPECT_EQ(Label("PanelMasu")->isHidden(), (mask & CommandBit(Command::Pause)) == 0);
  }
}

TEST_F(FormTest, MenuSwitchesPanelsAndLeavesModeAndClockAlone) {
  // click() works on an enabled button even when its panel is hidden, so the game can start before
  // a mode is chosen.
  Button("ButtonStart")->click();
  ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
  ASSERT_TRUE(ClockTimer()->isActive());

  Choice("RadioGroupMenu")->Item(0)->click();
  EXPECT_TRUE(Panel("PanelMondai")->isVisible());
  EXPECT_FALSE(Panel("PanelPuzzle")->isVisible());
  Choice("RadioGroupMenu")->Item(1)->click();
  EXPECT_FALSE(Panel("PanelMondai")->isVisible());
  EXPECT_TRUE(Panel("PanelPuzzle")->isVisible());
  // The cell panel shows while the clock runs.
  EXPECT_TRUE(Label("PanelMasu")->isVisible());

  // Looking at the editing panel and back again leaves the game running: the mode selector changes
  // what is on show, and neither the engine's mode nor its command mask.
  EXPECT_EQ(e().View().Mode, ProgramMode::Playing);
  EXPECT_TRUE(ClockTimer()->isActive());
  EXPECT_EQ(e().View().EnabledCommands, MaskRunning);
}

TEST_F(FormTest, MenuAndSizeItemsChosenThroughAccessibilityActAsClicks) {
  // Goes through the item's accessibility interface, as assistive software does, and must reach
  // the same handler as the mouse: the panel changes, not just the mark on the item.
  ChooseByAccessibility(Choice("RadioGroupMenu")->Item(0));
  EXPECT_TRUE(Panel("PanelMondai")->isVisible());
  ChooseByAccessibility(Choice("RadioGroupMenu")->Item(1));
  EXPECT_TRUE(Panel("PanelPuzzle")->isVisible());
  EXPECT_FALSE(Panel("PanelMondai")->isVisible());

  Button("ButtonNew")->click();
  ASSERT_FALSE(Choice("RadioGroupSize")->isHidden());
  // Item 1 is the 17 x 17 size. Choosing it makes the board, enters editing and puts the selector
  // away, so the three checks below cover the whole effect of the choice.
  ChooseByAccessibility(Choice("RadioGroupSize")->Item(1));
  EXPECT_EQ(e().View().board.Rows, 17);
  EXPECT_EQ(e().View().Mode, ProgramMode::Editing);
  EXPECT_TRUE(Choice("RadioGroupSize")->isHidden());
}

// Time comes from the fake system, so no real seconds pass: AdvanceSeconds moves the clock, and
// the label follows only at the next tick. 75 seconds show as 1 minute 15.
TEST_F(FormTest, ClockTicksIntoPanelTimeAndStopsWithPause) {
  Button("ButtonStart")->click();
  system->AdvanceSeconds(75);
  testing::TickClock(*form);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分15秒"));
  Button("ButtonPause")->click();
  EXPECT_FALSE(ClockTimer()->isActive());
  EXPECT_EQ(e().View().EnabledCommands, MaskPaused);
  Button("ButtonContinue")->click();
  EXPECT_TRUE(ClockTimer()->isActive());
  system->AdvanceSeconds(10);
  // The real timer fires the same handler.
  QMetaObject::invokeMethod(ClockTimer(), "timeout");
  // The count goes on from before the pause: 75 + 10 = 85 seconds, or 1 minute 25. The tick was
  // raised by name through the meta-object, since timeout is a private signal of QTimer and cannot
  // be emitted from here.
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分25秒"));
}

void SendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
  // The text is left empty, so only the key code and modifiers can be acted on. autoRepeat marks
  // the events a keyboard sends while a key is held down.
  QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
  QCoreApplication::sendEvent(target, &event);
}

TEST_F(FormTest, FormPreviewsTheArrowsForTheBoardAndLetsTheControlsHaveTheirKeys) {
  NewPuzzle(0);  // 10 x 10, centred
  ASSERT_EQ(panel()->ViewCenterX(), 0.0);
  // An arrow sent to a button, or to the board, pans the board.
  SendKey(Button("ButtonClose"), QEvent::KeyPress, Qt::Key_Left);
  // One arrow is one cell, and a cell is 2 units wide: ten cells centred on 0 reach from -10 to
  // 10.
  EXPECT_EQ(panel()->ViewCenterX(), -2.0);
  // Shift asks for ten cells, 20 units, which from -2 would lead to -22; the view stops at the
  // board's edge, -10.
  SendKey(image(), QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(panel()->ViewCenterX(), -10.0) << "ten cells, held at the board's edge";

  // A held key repeats press and release; only the real release repaints the whole board.
  const int before = panel()->BoardRepaintCount();
  // The true at the end makes this the release of a repeat, with the key still down, so the count
  // must stay where it was.
  SendKey(Button("ButtonClose"), QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, true);
  EXPECT_EQ(panel()->BoardRepaintCount(), before);
  SendKey(Button("ButtonClose"), QEvent::KeyRelease, Qt::Key_Left);
  EXPECT_EQ(panel()->BoardRepaintCount(), before + 1);

  // An arrow on a radio item is the item's group's own: the board stays.
  SendKey(Choice("RadioGroupMenu")->Item(0), QEvent::KeyPress, Qt::Key_Right);
  EXPECT_EQ(panel()->ViewCenterX(), -10.0);
  // One cell back from the edge: -10 + 2 = -8. It also shows that the arrow sent to the radio item
  // left nothing behind that would stop the board from panning.
  SendKey(Button("ButtonClose"), QEvent::KeyPress, Qt::Key_Right);
  EXPECT_EQ(panel()->ViewCenterX(), -8.0) << "and the board still pans from a button";

  // Space on the quit button presses it: the program quits, through its question.
  SendKey(Button("ButtonClose"), QEvent::KeyPress, Qt::Key_Space);
  // A QPushButton clicks when Space is let go and not when it is pressed, so both events are
  // needed.
  SendKey(Button("ButtonClose"), QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(form->isVisible());
}

// The fake dialogs answer from the Answers list and write each question in Log. The log is cleared
// after the unsaved work is made, so that what making it may have said is not counted.
TEST_F(FormTest, QuitAsksOnlyWithUnsavedWorkAndCancelKeepsTheWindow) {
  MakeUnsavedWork();
  dialogs->Log.clear();
  dialogs->Answers = {false};
  Button("ButtonClose")->click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(dialogs->Log, QStringList{QString::fromStdString(testing::AskLine(testing::QuitQuestion))});
  EXPECT_TRUE(e().View().Modified);

  dialogs->Answers = {true};
  Button("ButtonClose")->click();
  EXPECT_FALSE(form->isVisible());
  // One question per click: closing after a Yes does not ask again.
  EXPECT_EQ(dialogs->Log.size(), 2);
}

TEST_F(FormTest, QuitWithoutUnsavedWorkClosesAtOnce) {
  Button("ButtonClose")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(dialogs->Log.isEmpty());
}

// QWidget::close() returns false when the close event is refused, which is how the Cancel answer
// shows here. The answers are used in order: the first close gets false, the second true.
TEST_F(FormTest, WindowsOwnCloseButtonAsksTheSameQuestion) {
  Button("ButtonStart")->click();
  Click(PixelOfCell(1, 1), Qt::LeftButton);  // a move: unsaved work
  ASSERT_TRUE(e().View().Modified);
  dialogs->Answers = {false, true};
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  // The refused close must not have stopped the game on its way: the clock still runs.
  EXPECT_TRUE(ClockTimer()->isActive());
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(dialogs->Log, (QStringList{QString::fromStdString(testing::AskLine(testing::QuitQuestion)), QString::fromStdString(testing::AskLine(testing::QuitQuestion))}));
}

// A saved game of the 10 x 10 sample one move short of its solution: 99 moves, replayed while
// the window handles its events.
class LoadingFormTest : public FormTest {
 protected:
  std::vector<std::string> SolvedGame() {
    QFile file(QStringLiteral(KABEFUDA_SOURCE_DIR "/tests/files/data/Kabefuda001_solution.txt"));
    // EXPECT and not ASSERT, since ASSERT leaves with a plain return, which a function that
    // returns a value cannot do.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::string> lines;
    // Lines may end in CR LF or LF; the CR is taken off so that the text is the same for both.
    for (QByteArray line : file.readAll().split('\n')) lines.push_back(line.endsWith('\r') ? line.chopped(1).toStdString() : line.toStdString());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // With the empty lines at the end gone, the last line is the hundredth move, the one that
    // solves the puzzle. Without it the game loads unfinished.
    lines.pop_back();
    lines[22] = "  99" + lines[22].substr(4);
    return lines;
  }
};

TEST_F(LoadingFormTest, NoCommandIsOfferedWhileASavedGameLoads) {
  Choice("RadioGroupMenu")->Item(0)->click();
  Button("ButtonNew")->click();  // the size selector stays up while the game is opened
  int checks = 0;
  // The hook runs each time the load lets waiting events through, the moments at which a user's
  // click could get in. The checks are made there because by the time OpenFile returns the buttons
  // are enabled again.
  system->OnPendingEvents = [&] {
    ++checks;
    for (QPushButton* button : CommandButtons()) EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(Choice("RadioGroupSize")->isEnabled());
    // What a click would do gets nowhere either.
    RunCommandRow(*form, CommandId::Undo);
    // These go straight to the command, past the disabled button, so the command itself has to
    // refuse while a load is under way.
    RunCommandRow(*form, CommandId::Start);
    Choice("RadioGroupSize")->Item(0)->click();
  };
  OpenFile(SolvedGame(), QStringLiteral("Kabefuda001_.txt"), Button("ButtonOpenAll"));
  // The hook holds a reference to the local counter, while the fixture's window outlives the test
  // body; a later call would use a variable that is gone.
  system->OnPendingEvents = nullptr;
  EXPECT_EQ(checks, 1 + 99) << "the board shown, then each move";
  // All 99 moves are there, so neither the Undo, the Start nor the size choice made in the hook
  // had any effect on the game being loaded.
  EXPECT_EQ(e().View().history.MoveCount, 99);
  EXPECT_EQ(e().View().board.Rows, 10);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(ClockTimer()->isActive());
  // The saved game's buttons are back.
  for (int n = 0; n < CommandCount; ++n)
    EXPECT_EQ(CommandButtons()[n]->isEnabled(), (e().View().EnabledCommands & (1u << n)) != 0) << n;
  EXPECT_TRUE(Button("ButtonOpenAll")->isEnabled());
  EXPECT_TRUE(Choice("RadioGroupSize")->isEnabled());
}

TEST_F(LoadingFormTest, ClosingDuringAReplayAsksAndCloses) {
  dialogs->Answers = {true};
  int calls = 0;
  system->OnPendingEvents = [&] {
    // Equal to 20 and not at least 20, so the window is closed once even if the hook is called
    // again. Call 1 is the board shown, so call 20 comes after the nineteenth move, well inside
    // the replay.
    if (++calls == 20) form->close();
  };
  OpenFile(SolvedGame(), QStringLiteral("Kabefuda001_.txt"), Button("ButtonOpenAll"));
  system->OnPendingEvents = nullptr;
  EXPECT_FALSE(form->isVisible());
  // contains() and not a comparison of the whole log, since opening the file may write its own
  // entries there.
  EXPECT_TRUE(dialogs->Log.contains(QString::fromStdString(testing::AskLine(testing::QuitQuestion))));
  EXPECT_LT(e().View().history.MoveCount, 99) << "the replay stopped with the window";
}

// What a load left on show: the board, its picture on screen, every caption and button, what was
// said and how often the program beeped.
struct LoadEnd {
  // The state of each cell, row by row from (1, 1); two loads can be compared cell by cell because
  // both boards have the same size.
  std::vector<int8_t> Cells;
  int Moves = 0;
  uint16_t Commands = 0;
  ProgramMode Mode = ProgramMode::Idle;
  QStringList Said;
  int Beeps = 0;
  QStringList Captions;
  std::vector<bool> Enabled;
  QString Title;
  // Canvas is the image the board is drawn into, Screen what the widget shows when grabbed. Both
  // are kept, because a canvas may be right while the widget has not taken over its latest
  // changes.
  QImage Canvas, Screen;
  bool operator==(const LoadEnd&) const = default;
};

// Counts the board image's paints while a load is under way, and after it.
class PaintCounter : public QObject {
 public:
  // The counter installs itself on the widget and QObject removes it again when destroyed, so a
  // local counter stops counting at the end of its scope. The engine is held by reference and must
  // outlive it.
  PaintCounter(QWidget& image, const Engine& engine) : engine_(engine) { image.installEventFilter(this); }
  int Paints = 0, PaintsAfter = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The conditional chooses which of the two counters is raised, by whether the load is still
    // running at the moment of the paint.
    if (event->type() == QEvent::Paint) ++(engine_.IsLoading() ? Paints : PaintsAfter);
    // The base class returns false, which lets the event go on to the widget: paints are counted,
    // not swallowed.
    return QObject::eventFilter(watched, event);
  }

 private:
  const Engine& engine_;
};

class ReplayFramesTest : public LoadingFormTest {
 protected:
  // The sample's whole solution (100 moves, the last one solves it), with a move off the board
  // put in after the tenth: refused with a beep, the replay going on.
  std::vector<std::string> SolvedGameWithARefusal() {
    std::vector<std::string> lines = SolvedGame();
    QFile file(QStringLiteral(KABEFUDA_SOURCE_DIR "/tests/files/data/Kabefuda001_solution.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> all = file.readAll().split('\n');
    lines.push_back(all[22 + 100].trimmed().toStdString());
    // 100 real moves and the one to be refused: the count in the file includes both, or the replay
    // would stop before the solving move.
    lines[22] = " 101" + lines[22].substr(4);
    lines.insert(lines.begin() + 23 + 10, "0  11   1");
    return lines;
  }

  ScreenFrames& Frames() {
    ScreenFrames* frames = form->findChild<ScreenFrames*>();
    EXPECT_NE(frames, nullptr);
    return *frames;
  }

  LoadEnd OpenAndNote(const std::vector<std::string>& lines, int& paints, int& paintsAfter) {
    // The log and the beeps are set back first, so two calls on the same window each note only
    // their own load.
    dialogs->Log.clear();
    system->Beeps = 0;
    PaintCounter counter(*image(), e());
    OpenFileSayingWhatItSays(lines, QStringLiteral("Kabefuda001_.txt"), Button("ButtonOpenAll"));
    // What the load left to paint.
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    // The counts are taken before grab() below, which makes the widget paint itself and would add
    // to them.
    paints = counter.Paints;
    paintsAfter = counter.PaintsAfter;
    LoadEnd end;
    const Board& board = e().View().board;
    for (int i = 1; i <= board.Rows; ++i)
      for (int j = 1; j <= board.Cols; ++j) end.Cells.push_back(StateAt(i, j));
    end.Moves = e().View().history.MoveCount;
    end.Commands = e().View().EnabledCommands;
    end.Mode = e().View().Mode;
    end.Said = dialogs->Log;
    end.Beeps = system->Beeps;
    // The label's name goes in front of its text, so a difference between two loads tells which
    // label it is in.
    for (QLabel* label : form->findChildren<QLabel*>()) end.Captions << label->objectName() + QStringLiteral(": ") + label->text();
    for (QPushButton* button : form->findChildren<QPushButton*>()) end.Enabled.push_back(button->isEnabled());
    end.Title = form->windowTitle();
    end.Canvas = image()->Surface().Image();
    end.Screen = image()->grab().toImage();
    return end;
  }
};

TEST_F(ReplayFramesTest, AReplayPaintedAtFramesEndsAsOnePaintedAtEveryMove) {
  const std::vector<std::string> game = SolvedGameWithARefusal();
  ASSERT_TRUE(Frames().Coalescing());
  // No frame comes during the test: the replay reaches the screen only at its end.
  Frames().SetFrameMilliseconds(3600 * 1000);
  // Both loads run in the same window with the same game, first with frames and then with a paint
  // for each change, so the captions and buttons are listed in the same order and can be compared
  // directly.
  int framedPaints = 0, framedPaintsAfter = 0;
  const LoadEnd framed = OpenAndNote(game, framedPaints, framedPaintsAfter);
  EXPECT_FALSE(Frames().Holding()) << "let go at the load's end";

  Frames().SetCoalescing(false);
  int everyMovePaints = 0, everyMovePaintsAfter = 0;
  const LoadEnd everyMove = OpenAndNote(game, everyMovePaints, everyMovePaintsAfter);

  // The game as the rules replay it: every move but the refused one, solved, congratulated once.
  EXPECT_EQ(everyMove.Moves, 100);
  // One beep for the refused move. The file lists 101 moves but the history holds 100: the refused
  // one is not kept.
  EXPECT_EQ(everyMove.Beeps, 1);
  EXPECT_EQ(everyMove.Mode, ProgramMode::Idle);
  // Opening the file and the congratulation are the whole log. ASSERT, because the two entries are
  // read by index next.
  ASSERT_EQ(everyMove.Said.size(), 2) << everyMove.Said.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(everyMove.Said[0], QStringLiteral("OpenDialog"));
  EXPECT_EQ(everyMove.Said[1], QStringLiteral("Message ") + QString::fromStdString(testing::Congratulation));
  // Frames change when the screen is painted, nothing else.
  EXPECT_EQ(framed.Cells, everyMove.Cells);
  EXPECT_EQ(framed.Moves, everyMove.Moves);
  EXPECT_EQ(framed.Commands, everyMove.Commands);
  EXPECT_EQ(framed.Mode, everyMove.Mode);
  EXPECT_EQ(framed.Said, everyMove.Said);
  EXPECT_EQ(framed.Beeps, everyMove.Beeps);
  EXPECT_EQ(framed.Captions, everyMove.Captions);
  EXPECT_EQ(framed.Enabled, everyMove.Enabled);
  EXPECT_EQ(framed.Title, everyMove.Title);
  EXPECT_EQ(framed.Canvas, everyMove.Canvas);
  EXPECT_EQ(framed.Screen, everyMove.Screen);
  // Painted as the moves come (the image passes its changes on a turn later, so a paint shows one
  // or two moves), or not at all until the end.
  EXPECT_GE(everyMovePaints, 100 / 2);
  // With a frame set to an hour none comes due during the load, so not one paint may reach the
  // board image until the load ends.
  EXPECT_EQ(framedPaints, 0);
  EXPECT_GE(framedPaintsAfter, 1) << "what waited is painted once the load lets go";
}

}  // namespace
}  // namespace kabefuda
