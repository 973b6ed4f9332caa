// The arrows pan the board whatever was clicked (KeyboardAccess.cpp), on a real (offscreen) window
// made active: after a mouse click on every command button, its dialog or question cancelled; at
// the start; after a click on a radio item. A radio group takes them once Tab has brought the
// focus there, and F8 gives them to the board's cell cursor from anywhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/CommandTable.h"
#include "support/FormFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

// What a window keyboard test needs: the window active, keys sent where the focus is, the view's
// centre read from the board panel.
class ArrowKeysTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // No dialog of the new puzzle: it is cancelled.
    form->SetNewPuzzleChooser([](QWidget*) { return std::optional<NewPuzzleChoice>(); });
    Activate();
  }
  void Activate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // A key pressed and released where the focus is, through the shortcut map as a real key.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  QPointF Centre() { return {panel()->ViewCenterX(), panel()->ViewCenterY()}; }
  // Right pans a cell (two world units), Shift+Down ten, and Left, Shift+Up bring the view back.
  void ExpectTheArrowsPan(const std::string& situation) {
    SCOPED_TRACE(situation);
    const QPointF start = Centre();
    Key(Qt::Key_Right);
    EXPECT_EQ(Centre(), start + QPointF(2, 0)) << "Right pans one cell";
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Centre(), start + QPointF(2, 20)) << "Shift+Down pans ten";
    Key(Qt::Key_Left);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Centre(), start);
    EXPECT_FALSE(e().Interface().cursor.Shown);
  }
  QRadioButton* ModeItem(int k) { return Choice("RadioGroupMenu")->Item(k); }
};

// --- after a click on each command button ---

// The state each button is offered in (終了 with unsaved work, so that its question comes and is
// cancelled).
enum class Situation { Editing, EditingUnsaved, EditingAfterAnUndo, EditingSaved, Playing, RunningAfterAnUndo, Paused, InATrial };

struct ClickCase {
  const char* button;
  Situation situation;
};

const ClickCase ClickCases[] = {
    {"ButtonOpen", Situation::Editing},          {"ButtonNew", Situation::Editing},
    {"ButtonSave", Situation::EditingUnsaved},   {"ButtonCheck", Situation::Editing},
    {"ButtonMake", Situation::Editing},          {"ButtonLiveCheck", Situation::Editing},
    {"ButtonPalette", Situation::Editing},       {"ButtonExport", Situation::Editing},
    {"ButtonPrint", Situation::Editing},         {"ButtonHelp", Situation::Editing},
    {"ButtonSetsumei", Situation::Editing},      {"ButtonClose", Situation::EditingUnsaved},
    {"ButtonOpenAll", Situation::Playing},       {"ButtonStart", Situation::Playing},
    {"ButtonPause", Situation::RunningAfterAnUndo}, {"ButtonUndo", Situation::RunningAfterAnUndo},
    {"ButtonRedo", Situation::RunningAfterAnUndo},  {"ButtonHint", Situation::RunningAfterAnUndo},
    {"ButtonNewPuzzle", Situation::RunningAfterAnUndo}, {"ButtonShowSolution", Situation::RunningAfterAnUndo},
    {"ButtonContinue", Situation::Paused},       {"ButtonSaveAll", Situation::Paused},
    {"ButtonLibrary", Situation::Paused},        {"ButtonDayPuzzle", Situation::Paused},
    {"ButtonUndoEdit", Situation::EditingUnsaved}, {"ButtonRedoEdit", Situation::EditingAfterAnUndo},
    {"ButtonSaveInPlace", Situation::EditingSaved}, {"ButtonRemoveClue", Situation::Editing},
    {"ButtonBeginTrial", Situation::RunningAfterAnUndo}, {"ButtonKeepTrial", Situation::InATrial},
    {"ButtonUndoTrial", Situation::InATrial},
};

TEST(ArrowPanCases, ClickEveryButtonOfTheTableOfCommands) {
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.Button) continue;
    const bool listed = std::any_of(std::begin(ClickCases), std::end(ClickCases),
                                    [&](const ClickCase& c) { return std::string(c.button) == entry.Button; });
    EXPECT_TRUE(listed) << entry.Button;
  }
}

class ArrowsAfterAClick : public ArrowKeysTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  void Bring(Situation situation) {
    const bool editing = situation == Situation::Editing || situation == Situation::EditingUnsaved ||
                         situation == Situation::EditingAfterAnUndo || situation == Situation::EditingSaved;
    form->ChooseMenuItem(editing ? 0 : 1);
    switch (situation) {
      case Situation::EditingUnsaved:
      case Situation::EditingAfterAnUndo:
      case Situation::EditingSaved:
        // A new board of the largest size (room for a pan of ten) with a wall drawn on it.
        NewPuzzle(3);
        Click(PixelOfWorld(-3, -4), Qt::LeftButton);
        ASSERT_TRUE(Button("ButtonSave")->isEnabled());
        if (situation == Situation::EditingAfterAnUndo) Button("ButtonUndoEdit")->click();
        if (situation == Situation::EditingSaved) {
          dialogs->SaveChoices = {QDir(folder.path()).filePath(QStringLiteral("KabefudaS.txt"))};
          Button("ButtonSave")->click();
          ASSERT_TRUE(Button("ButtonSaveInPlace")->isEnabled());
        }
        break;
      case Situation::RunningAfterAnUndo:
        Button("ButtonStart")->click();
        Click(PixelOfCell(1, 1), Qt::LeftButton);
        Click(PixelOfCell(1, 3), Qt::LeftButton);
        Button("ButtonUndo")->click();
        break;
      case Situation::InATrial:
        Button("ButtonStart")->click();
        Click(PixelOfCell(1, 1), Qt::LeftButton);
        Button("ButtonBeginTrial")->click();
        Click(PixelOfCell(1, 3), Qt::LeftButton);
        ASSERT_TRUE(e().Trial().IsUnderWay());
        break;
      case Situation::Paused:
        Button("ButtonStart")->click();
        Click(PixelOfCell(1, 1), Qt::LeftButton);
        Button("ButtonPause")->click();
        break;
      default: break;
    }
    // The board's clicks gave it the focus; the focus rests on the window, as at the start.
    form->setFocus(Qt::OtherFocusReason);
  }
  // A dialog the click opened (the help window) closed, and the main window active again.
  void CloseOpenedWindows() {
    for (QDialog* dialog : form->findChildren<QDialog*>())
      if (dialog->isVisible()) dialog->close();
    Activate();
  }
};

TEST_P(ArrowsAfterAClick, PanTheBoardAndTheButtonHasNotTakenTheFocus) {
  const ClickCase& c = GetParam();
  Bring(c.situation);
  QPushButton* button = Button(c.button);
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << "the button is on offer";
  QTest::mouseClick(button, Qt::LeftButton);
  FinishLoading();
  CloseOpenedWindows();
  EXPECT_NE(QApplication::focusWidget(), button);
  ExpectTheArrowsPan(std::string("after a click on ") + c.button);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ArrowsAfterAClick, ::testing::ValuesIn(ClickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.button); });

// --- the mode choice, the slider and the board ---

TEST_F(ArrowKeysTest, AtTheStartNoControlTakesTheArrowsAndTabThenGivesThemToTheModeChoice) {
  QWidget* focus = QApplication::focusWidget();
  EXPECT_EQ(focus, form.get()) << "the focus rests on the window";
  const int mode = Choice("RadioGroupMenu")->ItemIndex();
  ExpectTheArrowsPan("at the start");
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), mode) << "Down chose no mode";

  // Tab reaches the mode choice first; there Space chooses, the arrows choose another, and do not
  // pan.
  Key(Qt::Key_Tab);
  ASSERT_TRUE(ModeItem(0)->hasFocus());
  const QPointF centre = Centre();
  Key(Qt::Key_Space);
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);
  Key(Qt::Key_Down);
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 1);
  EXPECT_FALSE(Panel("PanelPuzzle")->isHidden());
  Key(Qt::Key_Up);
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);
  Key(Qt::Key_Right);
  EXPECT_EQ(Centre(), centre) << "the group keeps its arrows";
}

TEST_F(ArrowKeysTest, AClickOnARadioItemChoosesItAndTheArrowsPanOnWhereverTheFocusWas) {
  // From the start, and from the mode choice reached by Tab: the click takes the arrows back.
  QTest::mouseClick(ModeItem(1), Qt::LeftButton);
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 1);
  EXPECT_FALSE(ModeItem(1)->hasFocus());
  ExpectTheArrowsPan("after a click on パズル実行");
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 1);

  ModeItem(1)->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(ModeItem(0), Qt::LeftButton);
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);
  ExpectTheArrowsPan("after a click on 問題編集 while Tab had brought the focus to the group");
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);

  // A click on a button while the group has Tab's focus: the same.
  ModeItem(0)->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(Button("ButtonPalette"), Qt::LeftButton);
  ExpectTheArrowsPan("after a click on 配色 while Tab had brought the focus to the group");
  EXPECT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 0);

  // The size choice offered by 新規: a click chooses the size, the arrows pan the new board.
  Button("ButtonNew")->click();
  ASSERT_FALSE(Choice("RadioGroupSize")->isHidden());
  QTest::mouseClick(Choice("RadioGroupSize")->Item(1), Qt::LeftButton);
  EXPECT_TRUE(Choice("RadioGroupSize")->isHidden()) << "the size was chosen";
  // The smaller board holds a pan of ten at its edge: one cell is enough to show it.
  const QPointF start = Centre();
  Key(Qt::Key_Right);
  EXPECT_EQ(Centre(), start + QPointF(2, 0)) << "after a click on a size";
}

TEST_F(ArrowKeysTest, TheZoomSliderTakesTheArrowsByTabOnly) {
  QSlider* slider = panel()->ZoomSlider();
  EXPECT_EQ(slider->focusPolicy(), Qt::TabFocus);
  slider->setFocus(Qt::TabFocusReason);
  const int zoom = slider->value();
  const QPointF centre = Centre();
  Key(Qt::Key_Up);
  EXPECT_NE(slider->value(), zoom);
  EXPECT_EQ(Centre(), centre) << "the slider keeps its arrows";

  QTest::mouseClick(Button("ButtonHelp"), Qt::LeftButton);
  for (QDialog* dialog : form->findChildren<QDialog*>()) dialog->close();
  Activate();
  const int zoomAfterClick = slider->value();
  Key(Qt::Key_Right);
  EXPECT_EQ(slider->value(), zoomAfterClick) << "a click elsewhere took the arrows from it";
}

TEST_F(ArrowKeysTest, F8ShowsTheCursorOnTheBoardFromAnywhereAndAClickElsewherePutsItAway) {
  struct Start {
    const char* where;
    QWidget* focus;
    Qt::FocusReason reason;
  };
  const Start starts[] = {
      {"the window at the start", form.get(), Qt::OtherFocusReason},
      {"the mode choice reached by Tab", ModeItem(0), Qt::TabFocusReason},
      {"the board focused by a click", image(), Qt::MouseFocusReason},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.where);
    start.focus->setFocus(start.reason);
    ASSERT_FALSE(e().Interface().cursor.Shown);
    Key(Qt::Key_F8);
    EXPECT_EQ(QApplication::focusWidget(), image());
    ASSERT_TRUE(e().Interface().cursor.Shown);
    // The arrows move the cursor now, and do not pan.
    const Cell at = e().Interface().cursor.At;
    const QPointF centre = Centre();
    Key(Qt::Key_Right);
    EXPECT_EQ(e().Interface().cursor.At, (Cell{at.Row, at.Col + 1}));
    EXPECT_EQ(Centre(), centre);
    // A click on a button puts the cursor away: the arrows pan again.
    QTest::mouseClick(Button("ButtonPalette"), Qt::LeftButton);
    ExpectTheArrowsPan("after a click on 配色 with the cursor shown");
  }
}

TEST_F(ArrowKeysTest, SpaceAndEnterStillPressTheButtonsTabReaches) {
  QPushButton* palette = Button("ButtonPalette");
  palette->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(palette->hasFocus());
  Key(Qt::Key_Space);
  EXPECT_TRUE(palette->isChecked());
  Key(Qt::Key_Return);
  EXPECT_FALSE(palette->isChecked());
  QPushButton* live = Button("ButtonLiveCheck");
  form->ChooseMenuItem(0);
  live->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  EXPECT_TRUE(live->isChecked());
  Key(Qt::Key_Space);
  EXPECT_FALSE(live->isChecked());
}

}  // namespace
}  // namespace kabefuda
