// The editor's undo and redo, driven through the window as a composer edits: a drag taken back
// and made again leaves the very text it had, a clue set or removed and a new board are taken
// back, a new edit clears what could be redone, and Ctrl+Z in play stays 一手戻る. Then a problem
// drawn is played at once under the rooms it shows, and a board that is no problem does not start.
// Last, 上書き保存 and the keys Ctrl+S and Ctrl+Shift+S.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "app/LiveCheck.h"

#include "files/PuzzleText.h"
#include "platform/RadioGroup.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

// 2 x 3, a wall between the first column and the others, a 1 in the left room.
const std::vector<std::string> Walled2x3 = {"   2   3", "+-+---+", "|1|    |", "+ +   +", "| |    |", "+-+---+"};

class EditUndoTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ChooseMenuItem(0);
  }
  std::string Text() { return ProblemTextOf(e().View().board); }
  QPoint PixelOfEntry(int r, int c) {
    return PixelOfWorld(c - e().View().board.Cols, r - e().View().board.Rows);
  }
  void DragAlong(int r1, int c1, int r2, int c2) {
    Press(PixelOfEntry(r1, c1), Qt::LeftButton);
    MoveTo(PixelOfEntry(r2, c2));
    Release(PixelOfEntry(r2, c2), Qt::LeftButton);
  }
  // The picker's item on cell (i, j): 0..35 a number, 36 none.
  void PickClue(int i, int j, int item) {
    Press(PixelOfCell(i, j), Qt::RightButton);
    Release(PixelOfCell(i, j), Qt::RightButton);
    ASSERT_FALSE(Choice("RadioGroupKazu")->isHidden());
    Choice("RadioGroupKazu")->Item(item)->click();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Button("ButtonClose"), static_cast<Qt::Key>(key), modifiers);
  }
  QString LiveStatus() { return Label("LabelLiveCheck")->text(); }
  // Does what, then runs the event loop until the live check has shown its analysis after it, a
  // minute at most.
  void AndWaitForTheLiveCheck(const std::function<void()>& what) {
    const int before = form->liveCheck()->ResultsShown();
    what();
    QElapsedTimer clock;
    clock.start();
    while (form->liveCheck()->ResultsShown() == before && clock.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_GT(form->liveCheck()->ResultsShown(), before) << "no analysis came back";
  }
  bool UndoOffered() { return Button("ButtonUndoEdit")->isEnabled(); }
  bool RedoOffered() { return Button("ButtonRedoEdit")->isEnabled(); }
};

TEST_F(EditUndoTest, ADragIsTakenBackAndMadeAgainByItsKeysToTheSameText) {
  NewPuzzle(0);
  PickClue(1, 1, 2);
  const std::string before = Text();
  // One drag along the horizontal line under the first row, four edges.
  DragAlong(2, 1, 2, 7);
  const std::string drawn = Text();
  ASSERT_NE(drawn, before);
  e().Files().NoteWorkWritten();  // as if saved, so that the undo is seen to mark it unsaved

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), before) << "the whole drag at once";
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(RedoOffered());
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Text(), drawn);
  EXPECT_FALSE(RedoOffered());
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text(), drawn);

  // A new edit clears what could be redone.
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(RedoOffered());
  DragAlong(1, 4, 5, 4);
  EXPECT_FALSE(RedoOffered());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_NE(Text(), drawn);
}

TEST_F(EditUndoTest, EachKindOfEditIsTakenBackAndMadeAgain) {
  const struct Case {
    const char* edit;
    std::function<void()> make;
  } cases[] = {
      {"a clue set", [this] { PickClue(2, 2, 1); }},
      {"a clue changed", [this] { PickClue(1, 1, 3); }},
      {"a clue removed", [this] { PickClue(1, 1, 36); }},
      {"a new board of another size", [this] { NewPuzzle(1); }},
      // By the board's keys: the cursor on cell (1, 1) by F8, then the wall on its right switched.
      {"a wall switched by the board's keys",
       [this] {
         Key(Qt::Key_F8, Qt::NoModifier);
         QTest::keyClick(image(), Qt::Key_Right, Qt::ControlModifier);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    OpenFile(Walled2x3, QStringLiteral("Kabefuda7.txt"), Button("ButtonOpen"));
    ASSERT_FALSE(UndoOffered()) << "a file opened begins its edits afresh";
    const std::string opened = Text();
    c.make();
    const std::string edited = Text();
    ASSERT_NE(edited, opened);
    ASSERT_TRUE(UndoOffered());
    Button("ButtonUndoEdit")->click();
    EXPECT_EQ(Text(), opened);
    EXPECT_EQ(e().View().PuzzleName, "Kabefuda7");
    EXPECT_FALSE(UndoOffered());
    Button("ButtonRedoEdit")->click();
    EXPECT_EQ(Text(), edited);
    EXPECT_TRUE(e().View().Modified);
    e().Files().NoteWorkWritten();  // the next file opens without a question
  }
}

TEST_F(EditUndoTest, TheLiveCheckFollowsAnUndo) {
  OpenFile(Walled2x3, QStringLiteral("Kabefuda7.txt"), Button("ButtonOpen"));
  AndWaitForTheLiveCheck([this] { Button("ButtonLiveCheck")->click(); });
  const QString opened = LiveStatus();
  // 4 greens in the right room of 4 cells: two side by side, no solution.
  AndWaitForTheLiveCheck([this] { PickClue(1, 2, 4); });
  ASSERT_NE(LiveStatus(), opened);
  AndWaitForTheLiveCheck([this] { Button("ButtonUndoEdit")->click(); });
  EXPECT_EQ(LiveStatus(), opened);
}

TEST_F(EditUndoTest, InPlayCtrlZTakesBackAMoveAndLeavesTheEditsAlone) {
  NewPuzzle(0);
  DragAlong(2, 1, 2, 7);
  const std::string drawn = Text();
  e().Files().NoteWorkWritten();  // opened without the question about unsaved work
  form->ChooseMenuItem(1);
  PlayProblem3x3();
  Click(PixelOfCell(1, 2), Qt::LeftButton);
  ASSERT_EQ(StateAt(1, 2), csYellow);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(StateAt(1, 2), csWhite);
  EXPECT_EQ(e().View().history.MoveCount, 0);
  EXPECT_NE(Text(), drawn) << "the problem played is the one opened";
}

class DrawnProblemTest : public EditUndoTest {
 protected:
  // パズル実行, then 開始, answering yes to the question about the unsaved edits.
  void StartPlay() {
    form->ChooseMenuItem(1);
    dialogs->Log.clear();
    dialogs->Answers = {true};
    Button("ButtonStart")->click();
  }
  // The cell's colour, whatever the chain marks over greens show.
  int8_t ColourAt(int i, int j) { return e().View().board.Cell(i, j).State; }
  void Move(int i, int j, Qt::MouseButton button) {
    MoveTo(PixelOfCell(i, j));
    Click(PixelOfCell(i, j), button);
  }
};

TEST_F(DrawnProblemTest, IsPlayedUnderTheRoomsItShows) {
  const struct Case {
    const char* problem;
    std::function<void()> draw;
  } cases[] = {
      // A new board, one wall down the whole board: a column of 10 cells numbered 2 beside the rest.
      {"drawn on a new board",
       [this] {
         NewPuzzle(0);
         DragAlong(1, 2, 19, 2);
         PickClue(1, 1, 2);
       }},
      // The file's left column of 2 numbered 1, then in the column's top cell 2 in place of 1.
      {"a file's clue changed",
       [this] {
         OpenFile(Walled2x3, QStringLiteral("Kabefuda7.txt"), Button("ButtonOpen"));
         PickClue(1, 1, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    form->ChooseMenuItem(0);
    c.draw();
    StartPlay();
    ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
    // Greens are placed by the right button.
    Move(1, 1, Qt::RightButton);
    EXPECT_EQ(ColourAt(1, 1), csGreen) << "a green in a numbered room is taken";
    Move(1, 2, Qt::RightButton);
    EXPECT_EQ(ColourAt(1, 2), csWhite) << "two greens side by side are refused";
    Move(2, 2, Qt::RightButton);
    EXPECT_EQ(ColourAt(2, 2), csGreen) << "a green in the room without a number is taken";
    e().Clock().PauseGame();
    e().Files().NoteWorkWritten();  // the next case begins without a question
  }
  // The column of 2 holds 2 greens and refuses a third: its number is the one drawn.
  form->ChooseMenuItem(0);
  NewPuzzle(0);
  DragAlong(1, 2, 19, 2);
  PickClue(1, 1, 2);
  StartPlay();
  Move(1, 1, Qt::RightButton);
  Move(3, 1, Qt::RightButton);
  ASSERT_EQ(ColourAt(3, 1), csGreen);
  Move(5, 1, Qt::RightButton);
  EXPECT_EQ(ColourAt(5, 1), csWhite) << "the room's greens are full";
}

TEST_F(DrawnProblemTest, ABoardThatIsNoProblemDoesNotStart) {
  const struct Case {
    const char* board;
    std::function<void()> draw;
    QString message;
  } cases[] = {
      {"a wall that ends inside the board", [this] { DragAlong(1, 2, 5, 2); }, QStringLiteral("長方形でない部屋があります")},
      {"a number off its room's top-left cell", [this] { PickClue(2, 2, 1); },
       QStringLiteral("左上でないマスに数があります")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    form->ChooseMenuItem(0);
    e().Files().NoteWorkWritten();
    NewPuzzle(0);
    c.draw();
    StartPlay();
    EXPECT_NE(e().View().Mode, ProgramMode::Playing);
    EXPECT_FALSE(e().View().clock.TimerEnabled);
    EXPECT_TRUE(dialogs->Log.filter(QStringLiteral("Message")).join(QLatin1Char('\n')).contains(c.message))
        << dialogs->Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs->Log.filter(QStringLiteral("Ask")).isEmpty()) << "refused before the question";
    e().Files().NoteWorkWritten();
  }
}

using SaveInPlaceTest = EditUndoTest;

TEST_F(SaveInPlaceTest, CtrlSWritesTheProblemToItsFileWithoutADialog) {
  OpenFile(Walled2x3, QStringLiteral("Kabefuda7.txt"), Button("ButtonOpen"));
  const QString file = QDir(folder.path()).filePath(QStringLiteral("Kabefuda7.txt"));
  ASSERT_TRUE(Button("ButtonSaveInPlace")->isEnabled());
  PickClue(2, 2, 1);
  dialogs->Log.clear();
  const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs->Log.filter(QStringLiteral("Dialog")).isEmpty()) << dialogs->Log.join(QLatin1Char(' ')).toStdString();
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), Text());
  EXPECT_FALSE(e().View().Modified);
  // No temporary left beside it: the file was replaced whole.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), filesBefore);

  // Ctrl+Shift+S is 保存 with its dialog (cancelled here), the file as it was.
  PickClue(2, 2, 3);
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("SaveDialog")).size(), 1);
  EXPECT_TRUE(e().View().Modified);
}

TEST_F(SaveInPlaceTest, WithoutAFileCtrlSIsTheSaveWithItsDialog) {
  NewPuzzle(0);
  DragAlong(2, 1, 2, 7);
  EXPECT_FALSE(Button("ButtonSaveInPlace")->isEnabled()) << "a new board has no file";
  const QString file = QDir(folder.path()).filePath(QStringLiteral("Kabefuda.txt"));
  dialogs->SaveChoices = {file};
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("SaveDialog")).size(), 1);
  ASSERT_TRUE(QFile::exists(file));
  // Saved, the problem has its file: the next Ctrl+S writes there at once.
  PickClue(1, 1, 2);
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("SaveDialog")).size(), 1);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), Text());
}

TEST_F(SaveInPlaceTest, AProblemPlayedIsStillSavedAsAProblemByCtrlShiftS) {
  NewPuzzle(0);
  DragAlong(1, 2, 19, 2);
  form->ChooseMenuItem(1);
  dialogs->Answers = {true};
  Button("ButtonStart")->click();
  ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
  form->ChooseMenuItem(0);
  ASSERT_FALSE(Button("ButtonSave")->isEnabled()) << "the described mask has 保存 off while the clock runs";
  const std::string problem = Text();
  const QString file = QDir(folder.path()).filePath(QStringLiteral("KabefudaP.txt"));
  dialogs->SaveChoices = {file};
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(dialogs->Log.filter(QStringLiteral("SaveDialog")).size(), 1);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), problem) << "the problem, not the game";
}

}  // namespace
}  // namespace kabefuda
