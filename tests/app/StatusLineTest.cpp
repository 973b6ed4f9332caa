// The status line under the board: what it says at first start, of each move, undo and redo, of
// the clock, of a save and an open, of a check's verdict; one line whose text is also its
// accessible name; and in English when the window is.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTranslator>
#include <functional>

#include "app/LiveCheck.h"
#include "app/StatusLine.h"
#include "support/FormFixture.h"
#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

using testing::FormTest;

// Covers no cells, one, exactly four, and six. With six, four are named and the other two become
// ほか2マス. With none, the text stands alone, without a leading colon.
TEST(StatusLineText, NamesTheFirstFourCellsOfASentenceAndCountsTheRest) {
  const struct {
    std::vector<Cell> Cells;
    QString Says;
  } cases[] = {
      {{}, QStringLiteral("文")},
      {{{3, 4}}, QStringLiteral("3行4列: 文")},
      {{{1, 1}, {1, 2}, {2, 1}, {2, 2}}, QStringLiteral("1行1列，1行2列，2行1列，2行2列: 文")},
      {{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}, QStringLiteral("1行1列，1行2列，2行1列，2行2列 ほか2マス: 文")},
  };
  // The number of cells in the failure message tells the rows apart, since no two have the same
  // size.
  for (const auto& c : cases) EXPECT_EQ(WithCellsNamed(c.Cells, QStringLiteral("文")), c.Says) << c.Cells.size();
}

class StatusLineTest : public FormTest {
 protected:
  QString Path(const QString& name) { return QDir(folder.path()).filePath(name); }
  // Says text, and is named by it for a screen reader.
  void ExpectSays(const QString& text, const std::string& after) {
    EXPECT_EQ(StatusText(), text) << "after " << after;
    // The accessible name is compared on its own, because a change to the label's text alone would
    // leave a screen reader with the old words. The step's name goes into the message since many
    // calls share these two checks.
    EXPECT_EQ(Label("LabelStatus")->accessibleName(), text) << "after " << after;
  }
};

TEST_F(StatusLineTest, SitsUnderTheBoardAndSaysHowToBeginAtFirstStart) {
  ExpectSays(QStringLiteral("問題を作るなら「問題編集」を，解くなら「パズル実行」を選んでください．"), "the first start");
  QLabel* line = Label("LabelStatus");
  EXPECT_TRUE(line->isVisible());
  // QRect::bottom() is the last row inside the rectangle, so + 1 means the line touches the board
  // panel with no gap: a panel with top 0 and height 100 has bottom 99, and the line begins at
  // 100.
  EXPECT_EQ(line->geometry().top(), form->boardPanel()->geometry().bottom() + 1);
  EXPECT_EQ(line->geometry().left(), form->boardPanel()->geometry().left());
  EXPECT_EQ(line->geometry().width(), form->boardPanel()->geometry().width());
  EXPECT_FALSE(line->wordWrap());
}

// One game runs through the whole table, so the order of the steps matters: each begins in the
// state the one before it left. The undo names the colour the cell goes back to, white, and the
// redo the colour it regains, yellow.
TEST_F(StatusLineTest, SaysWhatEachMoveTheClockAndAFileDid) {
  struct Step {
    const char* What;
    std::function<void()> Do;
    QString Says;
  };
  const Step steps[] = {
      {"open", [&] { OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll")); },
       QStringLiteral("開きました: Kabefuda3.txt")},
      {"start", [&] { Choice("RadioGroupMenu")->Item(1)->click(); Button("ButtonStart")->click(); },
       QStringLiteral("時計が動きました")},
      {"green", [&] { Click(PixelOfCell(1, 1), Qt::RightButton); }, QStringLiteral("1行1列: 緑マス")},
      // The room of (1, 1) is numbered 1: a second green in it is refused, and the line says why.
      {"refused", [&] { Click(PixelOfCell(2, 2), Qt::RightButton); },
       QStringLiteral("2行2列: この部屋にはもう数の分だけ緑マスがあります．")},
      {"yellow", [&] { Click(PixelOfCell(3, 3), Qt::LeftButton); }, QStringLiteral("3行3列: 黄マス")},
      {"undo", [&] { Button("ButtonUndo")->click(); }, QStringLiteral("元に戻しました: 3行3列: 白マス")},
      {"redo", [&] { Button("ButtonRedo")->click(); }, QStringLiteral("やり直しました: 3行3列: 黄マス")},
      {"pause", [&] { Button("ButtonPause")->click(); }, QStringLiteral("時計が止まりました")},
      {"save", [&] {
         // The path is queued before the click, which needs it to save. It is a full path, while
         // the line shows the file name alone.
         dialogs->SaveChoices.push_back(Path(QStringLiteral("Game3.txt")));
         Button("ButtonSaveAll")->click();
       },
       QStringLiteral("保存しました: Game3.txt")},
      {"continue", [&] { Button("ButtonContinue")->click(); }, QStringLiteral("時計が動きました")},
  };
  for (const Step& step : steps) {
    step.Do();
    ExpectSays(step.Says, step.What);
  }
  // None of it was a box.
  for (const QString& line : dialogs->Log) EXPECT_FALSE(line.startsWith(QStringLiteral("Message"))) << line.toStdString();
}

TEST_F(StatusLineTest, AClickThatColoursNothingSaysWhatWouldLetIt) {
  // The same sentence as at first start: with no side chosen, a click on the board gets that
  // advice again.
  const QString chooseASide = QStringLiteral("問題を作るなら「問題編集」を，解くなら「パズル実行」を選んでください．");
  Click(PixelOfCell(1, 1), Qt::LeftButton);
  ExpectSays(chooseASide, "a click before a side is chosen");
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  Choice("RadioGroupMenu")->Item(1)->click();
  Click(PixelOfCell(1, 1), Qt::RightButton);
  ExpectSays(QStringLiteral("「開始」を押すと時計が動き，マスを塗れます．"), "a click before 開始");
  EXPECT_EQ(StateAt(1, 1), csWhite);
  Button("ButtonStart")->click();
  // Start and then pause gives a game that has begun but whose clock stands still, so the hint
  // names 続行 and no longer 開始.
  Button("ButtonPause")->click();
  Click(PixelOfCell(1, 1), Qt::LeftButton);
  ExpectSays(QStringLiteral("「続行」を押すと，続きからマスを塗れます．"), "a click while paused");
  // While the clock runs the click is a move, and the line says so.
  Button("ButtonContinue")->click();
  // The same click on (1, 1) that was turned down before 開始 now colours the cell, so only the
  // state of the clock has made the difference.
  Click(PixelOfCell(1, 1), Qt::RightButton);
  ExpectSays(QStringLiteral("1行1列: 緑マス"), "a move");
}

TEST_F(StatusLineTest, SaysACheckVerdictOnOneLineBesideItsBox) {
  Choice("RadioGroupMenu")->Item(0)->click();
  // 1 x 2, one room numbered 2: no solution.
  OpenFile({"   1   2", "+---+", "|2  |", "+---+"}, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
  // The check can still be running when click() returns, so events are processed until no work is
  // left, and only then are the box and the line read.
  Button("ButtonCheck")->click();
  while (form->RunningWork()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Must stop the test here, because back() on an empty list is undefined.
  ASSERT_FALSE(dialogs->Log.isEmpty());
  EXPECT_TRUE(dialogs->Log.back().startsWith(QStringLiteral("Message 解がありません．"))) << dialogs->Log.back().toStdString();
  EXPECT_TRUE(StatusText().startsWith(QStringLiteral("解がありません．"))) << StatusText().toStdString();
  // The box's message may go on after its first sentence, so the checks above compare only the
  // beginning; here the line must hold no line break.
  EXPECT_FALSE(StatusText().contains(QLatin1Char('\n')));
}

TEST_F(StatusLineTest, SaysTheLiveChecksStatusAsItChanges) {
  Choice("RadioGroupMenu")->Item(0)->click();
  // 1 x 3, one room without a number: several solutions.
  OpenFile({"   1   3", "+-----+", "|     |", "+-----+"}, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
  LiveCheck& live = *form->liveCheck();
  // Counted before the live check is switched on, so that a result is recognised by the count
  // rising, however soon it comes.
  const int before = live.ResultsShown();
  live.SetOn(true);
  // Read before any events are processed here, while the analysis is still to report.
  EXPECT_EQ(StatusText(), QStringLiteral("調べています…"));
  QElapsedTimer clock;
  clock.start();
  while (live.ResultsShown() == before && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The wait ends on a new result or after 60 seconds; this tells the two apart.
  ASSERT_GT(live.ResultsShown(), before) << "no analysis came back";
  // Needed beside the next comparison, which two empty texts would also pass.
  EXPECT_FALSE(StatusText().isEmpty());
  EXPECT_EQ(StatusText(), Label("LabelLiveCheck")->text());
}

// The same window with the English translation installed before it is made.
class EnglishStatusLineTest : public StatusLineTest {
 protected:
  // The order matters: a translator is installed on the application, so that must exist first, and
  // the base SetUp makes the window, whose texts are looked up in the language installed by then.
  void SetUp() override {
    testing::WindowTestApp();
    ASSERT_TRUE(translator_.load(QStringLiteral("kabefuda_en"), QStringLiteral(KABEFUDA_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&translator_);
    StatusLineTest::SetUp();
  }
  // Reverse order of SetUp: the window goes while its language is still installed, then the
  // translator is removed so that later tests in the same process read Japanese again.
  void TearDown() override {
    StatusLineTest::TearDown();
    QCoreApplication::removeTranslator(&translator_);
  }
  // installTranslator() neither copies the translator nor takes ownership, so it is a member and
  // lives as long as the fixture.
  QTranslator translator_;
};

TEST_F(EnglishStatusLineTest, SaysItInEnglish) {
  ExpectSays(QStringLiteral("Choose Compose to make a problem, or Play to solve one."), "the first start");
  PlayProblem3x3();
  ExpectSays(QStringLiteral("The clock is running"), "start");
  Click(PixelOfCell(1, 1), Qt::RightButton);
  ExpectSays(QStringLiteral("Row 1, column 1: green"), "a green");
  // (1, 1) and (2, 2) share the room numbered 1, and the green just made has used up that number.
  Click(PixelOfCell(2, 2), Qt::RightButton);
  ExpectSays(QStringLiteral("Row 2, column 2: This room already has as many green cells as its number."), "a refusal");
  Button("ButtonPause")->click();
  ExpectSays(QStringLiteral("The clock has stopped"), "pause");
}

TEST_F(EnglishStatusLineTest, SaysWhyAKeyIsOffInEnglish) {
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  form->ChooseMenuItem(1);
  // Triggers the shortcut's action directly, so no key event or window focus is needed. The name
  // must match an action's object name, as findChild() returns null otherwise.
  const auto press = [this](const char* shortcut) { form->findChild<QAction*>(QString::fromLatin1(shortcut))->trigger(); };
  // The play side is chosen but the clock has not started, so there is nothing to pause. The line
  // gives the command's name, then the reason.
  press("ButtonPauseShortcut");
  ExpectSays(QStringLiteral("Pause: Available only while the clock is running. Press Start."), "F6 before Start");
  Button("ButtonStart")->click();
  press("SaveShortcut");
  ExpectSays(QStringLiteral("Save: Not available while the clock is running. Press Pause first."), "Ctrl+S while the clock runs");
  // The clock runs by now, so the reason left for refusing is the empty history.
  press("ButtonUndoShortcut");
  ExpectSays(QStringLiteral("Undo: There is nothing to undo."), "Ctrl+Z before a move");
}

}  // namespace
}  // namespace kabefuda
