// The commands added below the existing controls: where their panels go, redo in the real
// window, the keyboard shortcuts through the form's key preview, and the palette switched and
// remembered.
#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QTest>

#include "app/LiveCheck.h"
#include "app/PaletteSetting.h"
#include "support/FormFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

// Works the real window by clicks on buttons, keys on controls and clicks on board cells, and
// compares what it shows with the game state from e().View(). Key passes through the shortcut map,
// which needs an active window, so MakeTheFormActive comes before the test of the keys. Move turns
// a cell into a pixel and clicks there, left for yellow and right for green. Menu item 0 is
// editing and item 1 playing, and this decides which panels are on show. The palette tests also
// read the board's pixels and a settings file.
class AddedCommandsTest : public FormTest {
 protected:
  // A key pressed and released on a control of the form, through the shortcut map as a real key.
  void Key(QWidget* on, int key, Qt::KeyboardModifiers modifiers) {
    // keyClick offers the press to the shortcuts first and hands it to the control only if none
    // takes it; a bare sendEvent would go past them.
    QTest::keyClick(on, static_cast<Qt::Key>(key), modifiers);
  }
  void MakeTheFormActive() {
    form->activateWindow();
    // Activation comes from the window system some time after the request, so it is waited for, up
    // to a time limit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // A move by a click on cell (i, j).
  void Move(int i, int j, Qt::MouseButton button) { Click(PixelOfCell(i, j), button); }
};

TEST_F(AddedCommandsTest, NewPanelsSitBelowTheExistingOnesAndRedoShowsWithThePuzzlePanel) {
  // The parents are checked first, because a geometry is relative to the parent and the places
  // below compare only between siblings.
  EXPECT_EQ(Panel("PanelRedo")->parentWidget(), Panel("PanelMain"));
  EXPECT_EQ(Panel("PanelView")->parentWidget(), Panel("PanelMain"));
  // isHidden asks about the panel's own state, while isVisible also needs every ancestor to be on
  // show.
  EXPECT_TRUE(Panel("PanelRedo")->isHidden());
  EXPECT_TRUE(Panel("PanelView")->isVisible());
  // The view panel and the help panel stand right above the quit panel, which keeps the column's
  // bottom.
  EXPECT_EQ(Panel("PanelView")->geometry().bottom() + 1, Panel("PanelHelp")->geometry().top());
  // bottom() is top + height - 1: a panel 34 high at top 0 has bottom 33, and the next one starts
  // at 34.
  EXPECT_EQ(Panel("PanelHelp")->geometry().bottom() + 1, Panel("PanelClose")->geometry().top());
  EXPECT_EQ(Panel("PanelClose")->geometry().bottom(), Panel("PanelMain")->contentsRect().bottom());

  Choice("RadioGroupMenu")->Item(1)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelRedo")->isVisible());
  EXPECT_EQ(Panel("PanelRedo")->geometry().top(), Panel("PanelPuzzle")->geometry().bottom() + 1);
  // The redo panel is put below the puzzle panel, which must not grow to make room for it.
  EXPECT_EQ(Panel("PanelPuzzle")->height(), 315);
  Choice("RadioGroupMenu")->Item(0)->click();
  EXPECT_TRUE(Panel("PanelRedo")->isHidden());
  EXPECT_TRUE(Panel("PanelPuzzle")->isHidden());
}

TEST_F(AddedCommandsTest, TheAddedPanelsKeepTheirRowsInEveryModeAndAsTheJudgePanelGrows) {
  // Bounds are x, y, width and height inside the control's own panel. In PanelJudge the live check
  // button ends at 33 + 24 = 57, within the usual height of 62; the status label ends at 59 + 30 =
  // 89, which fits only the grown height of 92.
  const struct {
    const char* control;
    const char* panel;
    QRect bounds;
  } rows[] = {
      {"ButtonRedo", "PanelRedo", {16, 4, 100, 28}},
      {"ButtonHint", "PanelHint", {16, 4, 100, 28}},
      {"ButtonCheck", "PanelJudge", {3, 4, 44, 28}},
      {"ButtonMake", "PanelJudge", {49, 4, 82, 28}},
      {"ButtonLiveCheck", "PanelJudge", {3, 33, 128, 24}},
      {"LabelLiveCheck", "PanelJudge", {5, 59, 124, 30}},
      {"ButtonNewPuzzle", "PanelNewPuzzle", {3, 4, 63, 28}},
      {"ButtonShowSolution", "PanelNewPuzzle", {68, 4, 63, 28}},
      {"ButtonPalette", "PanelView", {4, 3, 40, 28}},
      {"ButtonExport", "PanelView", {47, 3, 40, 28}},
      {"ButtonPrint", "PanelView", {90, 3, 40, 28}},
      {"ButtonHelp", "PanelHelp", {20, 2, 96, 28}},
  };
  const struct {
    const char* panel;
    int height;
  } heights[] = {{"PanelRedo", 36}, {"PanelHint", 36}, {"PanelNewPuzzle", 36}, {"PanelView", 34}, {"PanelHelp", 34}};
  // The judge panel's height is a parameter because it alone changes between the situations;
  // everything else is held to the same tables each time.
  const auto expectPlaces = [&](const char* situation, int judgeHeight) {
    SCOPED_TRACE(situation);
    QCoreApplication::processEvents();
    for (const auto& row : rows) {
      auto* control = form->findChild<QWidget*>(QString::fromLatin1(row.control));
      ASSERT_NE(control, nullptr) << row.control;
      EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.panel)) << row.control;
      EXPECT_EQ(control->geometry(), row.bounds) << row.control;
    }
    for (const auto& panel : heights) EXPECT_EQ(Panel(panel.panel)->height(), panel.height) << panel.panel;
    EXPECT_EQ(Panel("PanelJudge")->height(), judgeHeight);
    EXPECT_EQ(Panel("PanelView")->width(), Panel("PanelMain")->contentsRect().width());
  };
  expectPlaces("at start, the panels hidden", 62);
  form->ChooseMenuItem(0);
  expectPlaces("editing", 62);
  form->liveCheck()->SetOn(true);
  expectPlaces("the live check on: its status line below", 92);
  form->liveCheck()->SetOn(false);
  form->ChooseMenuItem(1);
  // A larger window shows that the controls keep their fixed bounds and are not stretched with it.
  form->resize(DesignWidth + 300, DesignHeight + 400);
  expectPlaces("playing in a larger window", 62);
}

TEST_F(AddedCommandsTest, EveryAddedCommandHasACaptionAShortcutAndATooltipNamingIt) {
  const struct {
    QPushButton* button;
    QString caption;
    QStringList keys;
  } commands[] = {
      {Button("ButtonRedo"), QStringLiteral("一手進む"), {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")}},
      {Button("ButtonPalette"), QStringLiteral("配色"), {QStringLiteral("Ctrl+Shift+C")}},
      {Button("ButtonExport"), QStringLiteral("画像"), {QStringLiteral("Ctrl+E")}},
      {Button("ButtonPrint"), QStringLiteral("印刷"), {QStringLiteral("Ctrl+P")}},
      {Button("ButtonUndo"), QStringLiteral("一手戻る"), {QStringLiteral("Ctrl+Z")}},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.button->objectName().toStdString());
    EXPECT_EQ(command.button->text(), command.caption);
    // The action is found by a naming rule, the button's object name followed by "Shortcut", so
    // renaming a button breaks this lookup.
    auto* action = form->findChild<QAction*>(command.button->objectName() + QStringLiteral("Shortcut"));
    ASSERT_NE(action, nullptr);
    QStringList keys;
    // PortableText gives the same key names whatever the system's language, so they can be
    // compared with the table.
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
    // The order counts as well: for redo, Ctrl+Shift+Z has to come before Ctrl+Y.
    EXPECT_EQ(keys, command.keys);
    for (const QString& key : command.keys) EXPECT_TRUE(command.button->toolTip().contains(key)) << key.toStdString();
    // Reached by Tab as well, not focused by a click (KeyboardTest.cpp, ArrowPanTest.cpp).
    EXPECT_EQ(command.button->focusPolicy(), Qt::TabFocus);
  }
}

TEST_F(AddedCommandsTest, RedoAfterUndoMakesTheMoveAgainAndANewMoveClearsIt) {
  PlayProblem3x3();
  EXPECT_FALSE(Button("ButtonRedo")->isEnabled());
  Move(1, 1, Qt::RightButton);
  Move(1, 2, Qt::LeftButton);
  ASSERT_EQ(StateAt(1, 2), csYellow);
  Button("ButtonUndo")->click();
  ASSERT_EQ(StateAt(1, 2), csWhite);
  EXPECT_TRUE(Button("ButtonRedo")->isEnabled());

  Button("ButtonRedo")->click();
  EXPECT_EQ(StateAt(1, 2), csYellow);
  EXPECT_EQ(e().View().history.MoveCount, 2);
  // The board has 3 × 3 = 9 cells and two are coloured, so 7 are white, padded to five characters.
  EXPECT_EQ(Label("PanelWhite")->text(), QStringLiteral("    7"));
  EXPECT_FALSE(Button("ButtonRedo")->isEnabled());

  // Both moves are taken back, so redo holds two when the new move comes and has to drop them
  // both.
  Button("ButtonUndo")->click();
  Button("ButtonUndo")->click();
  EXPECT_TRUE(Button("ButtonRedo")->isEnabled());
  Move(3, 3, Qt::LeftButton);  // a new move: nothing taken back can be made again
  EXPECT_FALSE(Button("ButtonRedo")->isEnabled());
  EXPECT_TRUE(e().View().redo.IsEmpty());
  // The button is disabled, so the click must do nothing: (1, 1), green before the undo, stays
  // white, and the count stays at the one new move.
  Button("ButtonRedo")->click();
  EXPECT_EQ(StateAt(1, 1), csWhite);
  EXPECT_EQ(e().View().history.MoveCount, 1);
}

TEST_F(AddedCommandsTest, RedoWaitsWhilePausedAndWhileATextLoads) {
  PlayProblem3x3();
  Move(1, 2, Qt::LeftButton);
  // Leaves one move to redo, so a disabled button below comes from the pause or the loading and
  // not from an empty list.
  Button("ButtonUndo")->click();
  Button("ButtonPause")->click();
  EXPECT_FALSE(Button("ButtonRedo")->isEnabled());
  Button("ButtonContinue")->click();
  EXPECT_TRUE(Button("ButtonRedo")->isEnabled());

  Button("ButtonPause")->click();
  dialogs->Answers = {true};  // the unsaved game is given up for the file
  int checks = 0;
  // Runs in the middle of the loading, the one time when these states can be seen. The counter
  // proves that it ran at all; without it the checks inside could pass by never being made.
  system->OnPendingEvents = [&] {
    ++checks;
    EXPECT_FALSE(Button("ButtonRedo")->isEnabled());
    EXPECT_FALSE(Button("ButtonExport")->isEnabled());
    EXPECT_FALSE(Button("ButtonPrint")->isEnabled());
  };
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  // The function holds a reference to the local checks, so it must not stay behind when the test
  // ends.
  system->OnPendingEvents = nullptr;
  EXPECT_GT(checks, 0);
  EXPECT_FALSE(Button("ButtonRedo")->isEnabled());
  EXPECT_TRUE(Button("ButtonExport")->isEnabled());
  EXPECT_TRUE(Button("ButtonPrint")->isEnabled());
}

TEST_F(AddedCommandsTest, ShortcutsFireThroughTheKeyPreviewAndOnlyWhenTheirButtonIsEnabled) {
  MakeTheFormActive();
  // As a player plays: the puzzle panel on show, whose buttons the keys press.
  form->ChooseMenuItem(1);
  PlayProblem3x3();
  Move(1, 2, Qt::LeftButton);
  Move(3, 3, Qt::LeftButton);

  // The keys are sent to the quit button to show that they work wherever the focus is, and that
  // the focused button is not pressed by them.
  Key(Button("ButtonClose"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(StateAt(3, 3), csWhite);
  Key(form->boardPanel()->BoardImage(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(StateAt(1, 2), csWhite);
  EXPECT_EQ(e().View().history.MoveCount, 0);

  // The two keys of redo are tried in turn, and each brings back one move in the order they were
  // made.
  Key(Button("ButtonClose"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(StateAt(1, 2), csYellow);
  Key(Button("ButtonClose"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(StateAt(3, 3), csYellow);

  // Paused, undo is not offered, and neither is its key.
  Button("ButtonPause")->click();
  Key(Button("ButtonClose"), Qt::Key_Z, Qt::ControlModifier);
  // Both moves were made again above, so a count still at 2 means that the key did nothing.
  EXPECT_EQ(e().View().history.MoveCount, 2);

  // The palette's key, and the arrows still pan the board.
  Key(Button("ButtonClose"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form->ShownPalette(), PaletteKind::ColourVision);
  const double before = panel()->ViewCenterX();
  Key(Button("ButtonClose"), Qt::Key_Left, Qt::NoModifier);
  // The left arrow without modifiers is no shortcut here, so it still moves the centre of the view
  // by 2.
  EXPECT_EQ(panel()->ViewCenterX(), before - 2);

  // The picture and print keys open their dialogs (cancelled here).
  Key(Button("ButtonClose"), Qt::Key_E, Qt::ControlModifier);
  Key(Button("ButtonClose"), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("PictureDialog")).size(), 2);

  // The keys of the editor's added commands do nothing while its panels are hidden: the live
  // check stays off and no check runs.
  Key(Button("ButtonClose"), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(Button("ButtonLiveCheck")->isChecked());
  Key(Button("ButtonClose"), Qt::Key_K, Qt::ControlModifier);
  // No running work means that Ctrl+K did not start a check either.
  EXPECT_EQ(form->RunningWork(), nullptr);
}

TEST_F(AddedCommandsTest, PaletteButtonSwitchesColoursBothWays) {
  PlayProblem3x3();
  Move(1, 1, Qt::RightButton);
  e().Play().ClearMarks();  // the chain warning the click left on the cell
  // copy() gives the picture its own pixels, so later painting on the surface cannot change what
  // is compared at the end.
  const QImage standard = image()->Surface().Image().copy();

  Button("ButtonPalette")->click();
  EXPECT_TRUE(Button("ButtonPalette")->isChecked());
  EXPECT_EQ(form->ShownPalette(), PaletteKind::ColourVision);
  const QImage shown = image()->Surface().Image();
  const Palette& p = ColourVisionPalette();
  // Each comparison below adds 1 for a pixel of that colour, so these are pixel counts over the
  // whole board picture.
  int lime = 0, green = 0, dots = 0, closedOnGreen = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const TColor c = FromQRgb(shown.pixel(x, y));
      lime += c == clLime;
      green += c == p.CellColor(csGreen);
      dots += c == p.DotColor(csGreen);
      closedOnGreen += c == p.ClueColor(false, csGreen);
    }
  // Not one pixel of clLime may be left, so a part that was not repainted after the switch fails
  // here. More than 100 of the new green means a filled cell and not a few stray pixels.
  EXPECT_EQ(lime, 0);
  EXPECT_GT(green, 100);
  EXPECT_GT(dots, 0);
  EXPECT_GT(closedOnGreen, 0) << "the green cell's number: its room is closed";

  Button("ButtonPalette")->click();
  EXPECT_FALSE(Button("ButtonPalette")->isChecked());
  // The whole picture is compared, so switching there and back must leave no trace.
  EXPECT_EQ(image()->Surface().Image(), standard);
  // The game is untouched by either switch.
  EXPECT_EQ(e().View().history.MoveCount, 1);
  EXPECT_EQ(StateAt(1, 1), csGreen);
}

TEST_F(AddedCommandsTest, PaletteIsRememberedAcrossStarts) {
  const QString file = QDir(folder.path()).filePath(QStringLiteral("settings/kabefuda.conf"));
  {
    // The inner block ends the setting's life before the form is reset below, as the setting was
    // given a reference to that form.
    PaletteSetting setting(*form, std::make_shared<SettingsFile>(file));
    EXPECT_EQ(form->ShownPalette(), PaletteKind::Standard);
    Button("ButtonPalette")->click();
  }
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("view/palette")).toString(),
            QStringLiteral("colour-vision"));

  // The next start: a new window shows the remembered palette from its first painting on.
  form.reset();
  form = MakeForm();
  PaletteSetting setting(*form, std::make_shared<SettingsFile>(file));
  // Any maximized state is cleared first, so that the size set next takes effect.
  form->setWindowState(Qt::WindowNoState);
  form->resize(DesignWidth, DesignHeight);
  form->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->ShownPalette(), PaletteKind::ColourVision);
  EXPECT_TRUE(Button("ButtonPalette")->isChecked());
  Button("ButtonPalette")->click();
  // Read while the setting is still alive, so the choice has to be stored at the click and not
  // left to its destructor.
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("view/palette")).toString(),
            QStringLiteral("standard"));
}

}  // namespace
}  // namespace kabefuda
