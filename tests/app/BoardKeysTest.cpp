// The board by keys in the real window: the cell cursor shown by the keyboard focus and put away
// by Escape or a click, a problem composed with the cursor's keys (walls, clues, the clue picker)
// and a game solved with them, both checked byte for byte as the pointer's journey is
// (JourneyTest.cpp), and the board read through Qt's accessibility interfaces as a table of named
// cells, with the cursor's focus and each change of colour told as it happens.
//
// The mode, the panels' buttons and the file dialogs are reached here through the buttons
// themselves; their own keys (focus order, shortcuts) are tested with them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include "board/RadixDigits.h"
#include "edit/CluePicker.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/KeyboardFormFixture.h"
#include "support/PuzzleFixture.h"
#include "view/BoardAccessibility.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::KeyboardFormTest;

std::string SourceFile(const std::string& relativePath) {
  return ReadFileBytes(std::string(KABEFUDA_SOURCE_DIR) + "/" + relativePath).value_or("");
}

// Every accessibility event, while a test records them.
struct HeardEvent {
  QAccessible::Event Type;
  int Child;
};
std::vector<HeardEvent>* heard = nullptr;
void RecordEvent(const QAccessibleEvent& event) {
  if (heard && event.object() && event.object()->objectName() == QLatin1String("BoardImage"))
    heard->push_back({event.type(), event.child()});
}

class BoardKeysTest : public KeyboardFormTest {
 protected:
  void TearDown() override {
    ListenToBoardAnnouncements(nullptr);
    heard = nullptr;
    KeyboardFormTest::TearDown();
  }

  QString Path(const char* name) { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }
  Cell Cursor() { return e().Interface().cursor.At; }
  // The cursor moved to cell with the arrows, ten at a time with Shift.
  void GoTo(Cell cell) {
    const auto steps = [this](int delta, Qt::Key forward, Qt::Key back) {
      const Qt::Key key = delta > 0 ? forward : back;
      for (int n = std::abs(delta); n > 0; n -= n >= 10 ? 10 : 1)
        Key(key, n >= 10 ? Qt::ShiftModifier : Qt::NoModifier);
    };
    steps(cell.Row - Cursor().Row, Qt::Key_Down, Qt::Key_Up);
    steps(cell.Col - Cursor().Col, Qt::Key_Right, Qt::Key_Left);
    ASSERT_EQ(Cursor(), cell);
  }
  RadioGroup* Picker() { return Choice("RadioGroupKazu"); }
  int FocusedPickerItem() {
    for (int k = 0; k < Picker()->Count(); ++k)
      if (Picker()->Item(k)->hasFocus()) return k;
    return -1;
  }
  // The walls of target, each by Ctrl and the arrow toward it from the cell above or left of it.
  void DrawWallsByKeys(const Board& target) {
    for (int r = 1; r < 2 * target.Rows; ++r)
      for (int c = 1; c < 2 * target.Cols; ++c) {
        if ((r + c) % 2 == 0 || target.Grid(r, c).State != esThick) continue;
        const bool below = r % 2 == 0;  // a horizontal edge lies below its cell
        GoTo(below ? Cell{r / 2, (c + 1) / 2} : Cell{(r + 1) / 2, c / 2});
        Key(below ? Qt::Key_Down : Qt::Key_Right, Qt::ControlModifier);
      }
  }
  int Congratulations() { return dialogs->Log.count(QString::fromStdString(testing::MessageLine(testing::Congratulation))); }
  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(image()); }
  QString CellName(int i, int j) { return Table()->tableInterface()->cellAt(i - 1, j - 1)->text(QAccessible::Name); }
  void ListenToTheBoard(std::vector<HeardEvent>& events) {
    heard = &events;
    ListenToBoardAnnouncements(RecordEvent);
  }
};

TEST_F(BoardKeysTest, OnlyAFocusTheKeyboardGivesShowsTheCursor) {
  EXPECT_FALSE(panel()->CursorFrame()) << "none at the start, whatever has the focus";
  image()->clearFocus();
  image()->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(panel()->CursorFrame()) << "a click's focus";
  image()->clearFocus();
  image()->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(panel()->CursorFrame()) << "the focus Qt moves on from a control a click hid";
  image()->clearFocus();
  image()->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_FALSE(panel()->CursorFrame()) << "the window activated, with no cursor before";

  FocusBoard();
  EXPECT_TRUE(panel()->CursorFrame());
  image()->clearFocus();  // a dialog over the window, say
  EXPECT_FALSE(panel()->CursorFrame());
  image()->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(panel()->CursorFrame()) << "back where it was shown";
}

TEST_F(BoardKeysTest, TheCursorShowsWithTheFocusAndGoesWithEscapeOrAClickWhenTheArrowsPanAgain) {
  EXPECT_FALSE(panel()->CursorFrame());
  FocusBoard();
  EXPECT_EQ(panel()->CursorFrame(), QPoint(1, 1)) << "row 1, column 1 the first time";
  Key(Qt::Key_Right);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Cursor(), (Cell{11, 2}));
  EXPECT_EQ(panel()->CursorFrame(), QPoint(2, 11));
  Key(Qt::Key_End);
  EXPECT_EQ(Cursor(), (Cell{11, 64}));
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Cursor(), (Cell{1, 1}));

  Key(Qt::Key_Escape);
  EXPECT_FALSE(panel()->CursorFrame());
  const double centre = panel()->ViewCenterX();
  Key(Qt::Key_Right);
  EXPECT_EQ(panel()->ViewCenterX(), centre + 2) << "no cursor: the arrow pans a cell";

  FocusBoard();
  Click(PixelOfCell(5, 5), Qt::LeftButton);
  EXPECT_FALSE(panel()->CursorFrame()) << "a click puts it away";
  EXPECT_FALSE(e().Interface().cursor.Shown);
}

TEST_F(BoardKeysTest, ComposeAProblemByKeysAndSaveItAsTheSample) {
  const std::string problemText = SourceFile("puzzles/Kabefuda001.txt");
  ASSERT_FALSE(problemText.empty());
  const auto target = testing::BoardFromPicture(SplitLines(problemText));

  Choice("RadioGroupMenu")->Item(0)->click();
  NewPuzzle(0);
  FocusBoard();
  DrawWallsByKeys(*target);
  Key(Qt::Key_Home, Qt::ControlModifier);
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(system->Beeps, 1) << "the board's frame is no wall to toggle";

  // The first clue through the picker: opened on the cursor's cell at なし, walked to 2, chosen.
  ASSERT_EQ(target->Cell(1, 1).Clue, '2');
  Key(Qt::Key_F2);
  ASSERT_TRUE(Picker()->isVisible());
  EXPECT_EQ(FocusedPickerItem(), ClueItemNone);
  for (int n = 0; n < 3; ++n) Key(Qt::Key_Left);
  for (int n = 0; n < 4; ++n) Key(Qt::Key_Up);
  EXPECT_EQ(FocusedPickerItem(), 2);
  Key(Qt::Key_Return);
  EXPECT_TRUE(Picker()->isHidden());
  EXPECT_EQ(e().View().board.Cell(1, 1).Clue, '2');
  EXPECT_TRUE(image()->hasFocus()) << "the keys go on from the board";
  EXPECT_EQ(panel()->CursorFrame(), QPoint(1, 1));
  EXPECT_TRUE(system->PointerMoves.empty()) << "chosen by keys, the pointer stays where it is";

  // The others by digits; two digits within a second make one clue, a late one is a clue alone.
  for (int i = 1; i <= target->Rows; ++i)
    for (int j = 1; j <= target->Cols; ++j) {
      const unsigned char clue = target->Cell(i, j).Clue;
      if (!IsClueChar(clue) || (i == 1 && j == 1)) continue;
      GoTo({i, j});
      Key(Qt::Key_1);
      Key(Qt::Key_2);
      ASSERT_EQ(e().View().board.Cell(i, j).Clue, 'C');
      system->AdvanceSeconds(2);
      Key(Qt::Key_3);
      ASSERT_EQ(e().View().board.Cell(i, j).Clue, '3');
      Key(Qt::Key_Backspace);
      ASSERT_EQ(e().View().board.Cell(i, j).Clue, NoClue);
      Key(Qt::Key_0 + RadixDigitValue(clue));
    }

  ASSERT_TRUE(Button("ButtonSave")->isEnabled());
  dialogs->SaveChoices.push_back(Path("Kabefuda010.txt"));
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadFileBytes(Path("Kabefuda010.txt").toStdString()), problemText)
      << "the problem composed by keys as the sample";
}

TEST_F(BoardKeysTest, SolveAProblemByKeysToTheCongratulationWithItsAnswerAndRecord) {
  const std::string solutionText = SourceFile("tests/files/data/Kabefuda001_solution.txt");
  const std::vector<std::string> solution = SplitLines(solutionText);
  const std::vector<Move> moves = ReadSavedGame(solution, 10).Moves;
  ASSERT_EQ(moves.size(), 100u);

  // The mode by Space on the focused mode choice, the file by Ctrl+O, the clock by F5.
  Choice("RadioGroupMenu")->Item(1)->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  ASSERT_EQ(Choice("RadioGroupMenu")->ItemIndex(), 1);
  ASSERT_TRUE(Button("ButtonOpenAll")->isVisible());
  {
    QFile file(Path("Kabefuda010.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : SplitLines(SourceFile("puzzles/Kabefuda001.txt"))) file.write((line + "\r\n").c_str());
  }
  dialogs->OpenChoices.push_back(Path("Kabefuda010.txt"));
  Key(Qt::Key_O, Qt::ControlModifier);
  FinishLoading();
  ASSERT_EQ(e().View().PuzzleName, "Kabefuda010");
  Key(Qt::Key_F5);
  FocusBoard();
  for (size_t k = 0; k < moves.size(); ++k) {
    GoTo({moves[k].Row, moves[k].Col});
    Key(moves[k].Kind == mvTowardYellow ? Qt::Key_Return : Qt::Key_Space);
    // The saved solution took ten minutes.
    if (k == 50) {
      system->AdvanceSeconds(600);
      testing::TickClock(*form);
    }
  }
  EXPECT_EQ(Congratulations(), 1);
  EXPECT_EQ(system->Beeps, 0);
  EXPECT_EQ(e().View().history.MoveCount, 100);
  EXPECT_EQ(ReadFileBytes(Path("Kabefuda010_Kotae.txt").toStdString()), solutionText)
      << "the answer file: the same moves in the same order, the same time";
  EXPECT_EQ(SplitLines(ReadFileBytes(Path("RecKabefuda.txt").toStdString()).value_or("")),
            (std::vector<std::string>{"Kabefuda010                600          2026/12/15"}));
}

TEST_F(BoardKeysTest, EnterAndSpaceFollowTheMoveRulesWithTheBeepAndUndo) {
  PlayProblem3x3();
  FocusBoard();
  Key(Qt::Key_Space);  // (1, 1) green
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);  // (1, 2) green beside green: refused
  EXPECT_EQ(system->Beeps, 1);
  EXPECT_EQ(StateAt(1, 2), csWhite);
  Key(Qt::Key_Return);  // (1, 2) yellow
  EXPECT_EQ(StateAt(1, 2), csYellow);
  EXPECT_EQ(e().View().history.MoveCount, 2);
  Button("ButtonUndo")->click();
  EXPECT_EQ(StateAt(1, 2), csWhite);
  Key(Qt::Key_Left);
  EXPECT_GE(StateAt(1, 1), csChainFree) << "the cursor on a green cell shows its chain warning";
  EXPECT_EQ(Label("PanelMasu")->text(), QStringLiteral("(1,1)"));
}

TEST_F(BoardKeysTest, ThePickerOpenedByAKeyClosesWithoutAChangeOnEscapeOrAClickElsewhere) {
  Choice("RadioGroupMenu")->Item(0)->click();
  NewPuzzle(0);
  FocusBoard();
  GoTo({3, 4});
  Key(Qt::Key_2);
  Key(Qt::Key_5);
  Key(Qt::Key_F2);
  ASSERT_TRUE(Picker()->isVisible());
  EXPECT_EQ(FocusedPickerItem(), 25) << "the item of the cell's clue";
  const QPoint cellCentre = image()->mapTo(form.get(), PixelOfCell(3, 4));
  EXPECT_TRUE(Picker()->geometry().contains(cellCentre)) << "over the cursor's cell";
  Key(Qt::Key_Down);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Picker()->isHidden());
  EXPECT_EQ(e().View().board.Cell(3, 4).Clue, 'P');
  EXPECT_TRUE(image()->hasFocus());
  EXPECT_EQ(panel()->CursorFrame(), QPoint(4, 3));

  Key(Qt::Key_Menu);
  ASSERT_TRUE(Picker()->isVisible());
  const auto before = std::make_unique<Board>(e().View().board);
  Click(PixelOfWorld(-1, 0), Qt::LeftButton);  // on an edge: the pointer would toggle it
  EXPECT_TRUE(Picker()->isHidden());
  EXPECT_TRUE(testing::SameBoard(e().View().board, *before)) << "the click only closed the picker";

  // The pointer's picker keeps its ways: a click elsewhere leaves it open and draws the wall.
  Click(PixelOfCell(5, 5), Qt::RightButton);
  ASSERT_TRUE(Picker()->isVisible());
  Click(PixelOfWorld(-1, 0), Qt::LeftButton);
  EXPECT_TRUE(Picker()->isVisible());
  EXPECT_EQ(e().View().board.Grid(10, 9).State, esThick);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Picker()->isHidden()) << "Escape closes it";
}

TEST_F(BoardKeysTest, TheBoardReadsAsATableOfCellsWithTheirColourClueAndRoom) {
  PlayProblem3x3();
  FocusBoard();
  Key(Qt::Key_Space);  // (1, 1) green
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);  // (2, 2) yellow

  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("盤面"));
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 3);
  EXPECT_EQ(table->tableInterface()->columnCount(), 3);
  EXPECT_EQ(table->childCount(), 9);
  const QString expected[3][3] = {
      {QStringLiteral("1行 1列，緑，数 1，部屋 4マス"), QStringLiteral("1行 2列，未定，部屋 4マス"),
       QStringLiteral("1行 3列，未定，数 1，部屋 3マス")},
      {QStringLiteral("2行 1列，未定，部屋 4マス"), QStringLiteral("2行 2列，黄，部屋 4マス"),
       QStringLiteral("2行 3列，未定，部屋 3マス")},
      {QStringLiteral("3行 1列，未定，数 1，部屋 2マス"), QStringLiteral("3行 2列，未定，部屋 2マス"),
       QStringLiteral("3行 3列，未定，部屋 3マス")},
  };
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      QAccessibleInterface* cell = table->tableInterface()->cellAt(i - 1, j - 1);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->text(QAccessible::Name), expected[i - 1][j - 1]);
      EXPECT_EQ(table->child((i - 1) * 3 + j - 1), cell);
      EXPECT_EQ(table->indexOfChild(cell), (i - 1) * 3 + j - 1);
      EXPECT_EQ(cell->parent(), table);
      ASSERT_NE(cell->tableCellInterface(), nullptr);
      EXPECT_EQ(cell->tableCellInterface()->rowIndex(), i - 1);
      EXPECT_EQ(cell->tableCellInterface()->columnIndex(), j - 1);
      EXPECT_TRUE(cell->rect().contains(image()->mapToGlobal(PixelOfCell(i, j))));
      EXPECT_EQ(
          table->childAt(image()->mapToGlobal(PixelOfCell(i, j)).x(), image()->mapToGlobal(PixelOfCell(i, j)).y()),
          cell);
      EXPECT_EQ(cell->state().focused, i == 2 && j == 2) << "the cursor's cell is the focused one";
    }
  EXPECT_EQ(table->focusChild(), table->tableInterface()->cellAt(1, 1));
  Key(Qt::Key_Escape);
  EXPECT_EQ(table->focusChild(), nullptr);
}

// The table's cells carry their description beside their name: walls and room, and the colour
// the live check shows settled for the cell, and whether it rings the cell's clue as not needed,
// none once its marks are gone.
TEST_F(BoardKeysTest, EachCellDescribesItsWallsRoomAndSettledColour) {
  PlayProblem3x3();
  const auto description = [this](int i, int j) {
    return Table()->tableInterface()->cellAt(i - 1, j - 1)->text(QAccessible::Description);
  };
  EXPECT_EQ(description(2, 2), QStringLiteral("下と右に壁，4 マスの部屋，数 1"));
  panel()->ShowSettledMarks({3, 3, {csWhite, csWhite, csWhite, csWhite, csYellow, csWhite, csGreen, csWhite, csWhite}, {}});
  EXPECT_EQ(description(2, 2), QStringLiteral("下と右に壁，4 マスの部屋，数 1，自動検査で黄"));
  EXPECT_EQ(description(3, 1), QStringLiteral("上に壁，2 マスの部屋，数 1，自動検査で緑"));
  EXPECT_EQ(description(1, 1), QStringLiteral("4 マスの部屋，数 1"));
  // A clue ringed as not needed says so, on its own cell only.
  SettledMarks ringed{3, 3, {}, {}};
  ringed.Removable = {QPoint(1, 1)};
  panel()->ShowSettledMarks(ringed);
  EXPECT_EQ(description(1, 1), QStringLiteral("4 マスの部屋，数 1，外せる数字"));
  EXPECT_EQ(description(1, 2), QStringLiteral("右に壁，4 マスの部屋，数 1"));
  panel()->ShowSettledMarks({});
  EXPECT_EQ(description(2, 2), QStringLiteral("下と右に壁，4 マスの部屋，数 1"));
  EXPECT_EQ(description(1, 1), QStringLiteral("4 マスの部屋，数 1"));
}

// A screen reader that reads the showing cells of a row whenever the focus enters another row
// hears only the cursor's cell: its row's other cells are not showing while the cursor is on the
// board; every other cell is, and all of them once the cursor is hidden.
TEST_F(BoardKeysTest, OnlyTheCursorsCellOfItsRowIsShowing) {
  PlayProblem3x3();
  FocusBoard();
  Key(Qt::Key_Down);  // (2, 1)
  Key(Qt::Key_Right);  // (2, 2)
  const auto invisible = [this](int i, int j) {
    return Table()->tableInterface()->cellAt(i - 1, j - 1)->state().invisible;
  };
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(invisible(i, j), i == 2 && j != 2) << i << "," << j;
  Key(Qt::Key_Up);  // (1, 2): the row above now
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(invisible(i, j), i == 1 && j != 2) << i << "," << j;
  Key(Qt::Key_Escape);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_FALSE(invisible(i, j)) << i << "," << j;
}

// A screen reader keeps what it once read of a cell (the focused cell was showing): the row the
// cursor enters is handed out as new cell objects, read afresh; within the row they stay.
TEST_F(BoardKeysTest, TheRowTheCursorEntersIsHandedOutAfresh) {
  PlayProblem3x3();
  FocusBoard();  // (1, 1)
  const auto idOf = [this](int i, int j) { return QAccessible::uniqueId(Table()->tableInterface()->cellAt(i - 1, j - 1)); };
  const QAccessible::Id first = idOf(1, 1), beside = idOf(1, 2), below = idOf(2, 1);
  Key(Qt::Key_Right);  // (1, 2): the same row
  EXPECT_EQ(idOf(1, 1), first);
  EXPECT_EQ(idOf(1, 2), beside);
  Key(Qt::Key_Down);  // (2, 2): row 2 afresh, row 1 kept
  EXPECT_NE(idOf(2, 1), below);
  EXPECT_EQ(idOf(1, 1), first);
  Key(Qt::Key_Up);  // (1, 2): row 1 afresh
  EXPECT_NE(idOf(1, 1), first);
  EXPECT_NE(idOf(1, 2), beside);
  EXPECT_EQ(Table()->focusChild(), Table()->tableInterface()->cellAt(0, 1));
}

TEST_F(BoardKeysTest, TheCursorsFocusAndEachChangeOfColourAreToldAsTheyHappen) {
  PlayProblem3x3();
  std::vector<HeardEvent> events;
  ListenToTheBoard(events);
  FocusBoard();
  Key(Qt::Key_Right);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.front().Type, QAccessible::Focus);
  EXPECT_EQ(events.front().Child, 0);
  EXPECT_EQ(events.back().Type, QAccessible::Focus);
  EXPECT_EQ(events.back().Child, 1);

  events.clear();
  Key(Qt::Key_Space);  // (1, 2) green; its room's clue cell (1, 1) is painted again, unchanged
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Type, QAccessible::NameChanged);
  EXPECT_EQ(events[0].Child, 1);
  EXPECT_EQ(CellName(1, 2), QStringLiteral("1行 2列，緑，部屋 4マス"));

  events.clear();
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);  // the chain warning comes and goes: no colour changes
  for (const HeardEvent& event : events) EXPECT_EQ(event.Type, QAccessible::Focus);

  events.clear();
  Button("ButtonUndo")->click();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Type, QAccessible::NameChanged);

  events.clear();
  dialogs->Answers.push_back(true);  // the unsaved game given up
  OpenFile(SplitLines(SourceFile("puzzles/Kabefuda001.txt")), QStringLiteral("Kabefuda010.txt"), Button("ButtonOpen"));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().Type, QAccessible::TableModelChanged) << "another board: the table is read afresh";
  EXPECT_EQ(Table()->tableInterface()->rowCount(), 10);
}

}  // namespace
}  // namespace kabefuda
