// The check, the hint and the making of a problem, driven through the real window to their
// results: what the message says, which cells are framed, what stays unchanged, and how a game
// helped by a hint ends.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/LongWork.h"
#include "files/PuzzleText.h"
#include "solve/Judge.h"
#include "support/FormFixture.h"
#include "view/BoardPanel.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::ClickCommand;
using testing::FormTest;

// 1 x 3, one room numbered 0: all yellow, the only solution.
const std::vector<std::string> Unique1x3 = {"   1   3", "+-----+", "|0    |", "+-----+"};
// 1 x 3, one room without a number: yellow throughout, or one green at either end.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};
// 3 x 3, one room numbered 4: only the four corners keep yellow connected, which takes trial.
const std::vector<std::string> Hard3x3 = {"   3   3", "+-----+", "|4    |", "|     |", "|     |", "|     |", "|     |", "+-----+"};
// 1 x 2, one room numbered 2: two greens side by side, never allowed.
const std::vector<std::string> None1x2 = {"   1   2", "+---+", "|2  |", "+---+"};

// A 10 x 10 problem with one solution.
std::vector<std::string> Unique10x10() {
  QFile file(QStringLiteral(KABEFUDA_SOURCE_DIR "/bench/boards/10x10-unique.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return SplitLines(file.readAll().toStdString());
}

class JudgeCommandsTest : public FormTest {
 protected:
  // Runs the window's event loop until the work under way has ended (a minute at most).
  void WaitForWork() {
    QElapsedTimer clock;
    clock.start();
    while (form->RunningWork() && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(form->RunningWork(), nullptr) << "the work did not end";
    FinishLoading();  // a problem made is loaded as a saved one is
  }
  QString LastMessage() { return dialogs->Log.isEmpty() ? QString() : dialogs->Log.back(); }
  std::vector<QPoint> Framed() { return form->boardPanel()->Highlight(); }
  void EditProblem(const std::vector<std::string>& lines) {
    dialogs->Log.clear();
    Choice("RadioGroupMenu")->Item(0)->click();
    OpenFile(lines, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
    ASSERT_EQ(e().View().Mode, ProgramMode::Editing);
  }
  void Check() {
    Button("ButtonCheck")->click();
    WaitForWork();
  }
  void Play(const std::vector<std::string>& lines) {
    Choice("RadioGroupMenu")->Item(1)->click();
    OpenFile(lines, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpenAll"));
    Button("ButtonStart")->click();
    ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
  }
  // Asks for a hint, which is said on the status line and in no box.
  void Hint() {
    ASSERT_TRUE(Button("ButtonHint")->isEnabled());
    const qsizetype boxes = dialogs->Log.size();
    Button("ButtonHint")->click();
    WaitForWork();
    for (qsizetype k = boxes; k < dialogs->Log.size(); ++k)
      EXPECT_FALSE(dialogs->Log[k].startsWith(QStringLiteral("Message"))) << dialogs->Log[k].toStdString();
  }
  CellColour SolutionAt(const solve::Verdict& verdict, int i, int j) {
    return verdict.Solution[static_cast<size_t>((i - 1) * e().View().board.Cols + (j - 1))];
  }
  // Colours cell (i, j) by a click: right turns white to green, left white to yellow.
  void Colour(int i, int j, CellColour colour) {
    Click(PixelOfCell(i, j), colour == csGreen ? Qt::RightButton : Qt::LeftButton);
  }
};

TEST_F(JudgeCommandsTest, CommandsSitInTheirPanelsWithShortcutsAndShowWithTheirMode) {
  EXPECT_EQ(Button("ButtonCheck")->text(), QStringLiteral("検査"));
  EXPECT_EQ(Button("ButtonMake")->text(), QStringLiteral("問題を作る"));
  EXPECT_EQ(Button("ButtonHint")->text(), QStringLiteral("ヒント"));
  EXPECT_TRUE(Button("ButtonCheck")->toolTip().contains(QStringLiteral("Ctrl+K")));
  EXPECT_TRUE(Button("ButtonMake")->toolTip().contains(QStringLiteral("Ctrl+M")));
  EXPECT_TRUE(Button("ButtonHint")->toolTip().contains(QStringLiteral("Ctrl+H")));

  Choice("RadioGroupMenu")->Item(0)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelJudge")->isVisible());
  EXPECT_TRUE(Panel("PanelHint")->isHidden());
  EXPECT_GT(Panel("PanelJudge")->geometry().top(), Panel("PanelMondai")->geometry().bottom());
  Choice("RadioGroupMenu")->Item(1)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelJudge")->isHidden());
  EXPECT_TRUE(Panel("PanelHint")->isVisible());
  EXPECT_EQ(Panel("PanelHint")->geometry().top(), Panel("PanelRedo")->geometry().bottom() + 1);
  // A hint only while the clock runs.
  EXPECT_FALSE(Button("ButtonHint")->isEnabled());
}

TEST_F(JudgeCommandsTest, CheckSaysUniqueSeveralOrNoneAndFramesTheCellsThatTellWhy) {
  EditProblem(Unique1x3);
  Check();
  EXPECT_EQ(LastMessage(), QStringLiteral("Message 解はただ一つです．\n難しさ: 推論だけで解けます\nレベル: やさしい"));
  EXPECT_TRUE(Framed().empty());

  EditProblem(Hard3x3);
  Check();
  EXPECT_EQ(LastMessage(),
            QStringLiteral("Message 解はただ一つです．\n難しさ: 推論と試行で解けます（試行 3 回）\nレベル: むずかしい"));

  EditProblem(Several1x3);
  Check();
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Message 解が複数あります．"))) << LastMessage().toStdString();
  // Two solutions differ at an end cell at least; the middle one is yellow in every solution.
  ASSERT_FALSE(Framed().empty());
  for (const QPoint& cell : Framed()) {
    EXPECT_EQ(cell.y(), 1);
    EXPECT_NE(cell.x(), 2);
  }

  EditProblem(None1x2);
  const bool saveOffered = Button("ButtonSave")->isEnabled();
  Check();
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Message 解がありません．"))) << LastMessage().toStdString();
  // Saving stays as it was whatever the check found.
  EXPECT_EQ(Button("ButtonSave")->isEnabled(), saveOffered);
}

TEST_F(JudgeCommandsTest, CheckOfABoardThatIsNoProblemFramesItsFaultyRoomsAndGoesAtTheNextEdit) {
  NewPuzzle(0);
  // Walls closing an L of three cells in the top-left corner, each drawn by a click on its edge.
  const Board& b = e().View().board;
  for (const auto [r, c] : {std::pair{1, 4} /* right of (1, 2) */, {2, 3} /* below (1, 2) */,
                            {3, 2} /* right of (2, 1) */, {4, 1} /* below (2, 1) */}) {
    Click(PixelOfWorld(c - b.Cols, r - b.Rows), Qt::LeftButton);
    ASSERT_EQ(b.Grid(r, c).State, esThick);
  }
  const std::string before = ProblemTextOf(b);
  Check();
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Message 問題になっていません．"))) << LastMessage().toStdString();
  const std::vector<QPoint> framed = Framed();
  EXPECT_NE(std::find(framed.begin(), framed.end(), QPoint(1, 1)), framed.end());
  EXPECT_EQ(ProblemTextOf(b), before);

  // The next edit: a wall drawn by a press and a release on an edge.
  const QPoint edge = PixelOfWorld(2 * 5 - e().View().board.Cols, 2 * 5 - 1 - e().View().board.Rows);
  Press(edge, Qt::LeftButton);
  Release(edge, Qt::LeftButton);
  EXPECT_TRUE(Framed().empty());
}

TEST_F(JudgeCommandsTest, ACheckCancelledStopsAtOnceAndChangesNothing) {
  QFile file(QStringLiteral(KABEFUDA_SOURCE_DIR "/bench/boards/50x64-row-rooms.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EditProblem(SplitLines(file.readAll().toStdString()));
  dialogs->Log.clear();

  Button("ButtonCheck")->click();
  ASSERT_NE(form->RunningWork(), nullptr);
  ASSERT_NE(form->RunningWork()->Progress(), nullptr);
  EXPECT_TRUE(form->RunningWork()->Progress()->isVisible());
  QCoreApplication::processEvents();
  QProgressDialog* progress = form->RunningWork()->Progress();
  auto* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  // The window is handed back by the click itself, before the work has even seen the cancel.
  EXPECT_EQ(form->RunningWork(), nullptr);
  EXPECT_FALSE(progress->isVisible());
  EXPECT_EQ(dialogs->Log, QStringList{QStringLiteral("Message 検査を中止しました．")});
  EXPECT_TRUE(Framed().empty());

  // The next check starts at once, its work after the cancelled one has wound down, and is answered.
  dialogs->Log.clear();
  Button("ButtonCheck")->click();
  WaitForWork();
  EXPECT_EQ(LastMessage(), QStringLiteral("Message 解がありません．"));
}

TEST_F(JudgeCommandsTest, HintShowsWhatFollowsAndChangesNothing) {
  Play(Unique10x10());
  const std::string before = GameTextOf(e().View().board, e().View().history.Played(), 0);
  Hint();
  EXPECT_TRUE(StatusText().contains(QStringLiteral("枠のマスは"))) << StatusText().toStdString();
  ASSERT_FALSE(Framed().empty());
  // The line names the framed cells first.
  EXPECT_TRUE(StatusText().startsWith(QStringLiteral("%1行%2列").arg(Framed()[0].y()).arg(Framed()[0].x())))
      << StatusText().toStdString();
  EXPECT_EQ(GameTextOf(e().View().board, e().View().history.Played(), 0), before);
  EXPECT_TRUE(e().Judge().HintUsed());
  // The framed cells go with the next move.
  Colour(1, 1, csYellow);
  EXPECT_TRUE(Framed().empty());
}

TEST_F(JudgeCommandsTest, HintNamesAWrongCellFirst) {
  Play(Unique10x10());
  const solve::Verdict verdict = solve::Judge(e().View().board);
  ASSERT_EQ(verdict.Kind, solve::VerdictKind::Unique);
  // The first cell whose solution is yellow, coloured green.
  int wi = 0, wj = 0;
  for (int i = 1; i <= 10 && !wi; ++i)
    for (int j = 1; j <= 10 && !wi; ++j)
      if (SolutionAt(verdict, i, j) == csYellow) wi = i, wj = j;
  ASSERT_NE(wi, 0);
  Colour(wi, wj, csGreen);
  ASSERT_GE(StateAt(wi, wj), csGreen);  // green, perhaps marked by the chain warning
  Hint();
  EXPECT_EQ(StatusText(), QStringLiteral("%1行%2列: 枠のマスの色が間違っています．").arg(wi).arg(wj));
  EXPECT_EQ(Framed(), std::vector<QPoint>{QPoint(wj, wi)});
}

TEST_F(JudgeCommandsTest, HintSaysSoWhenTheProblemHasNoSingleSolution) {
  Play(Several1x3);
  Hint();
  EXPECT_EQ(StatusText(), QStringLiteral("この問題は解がただ一つに決まらないので，ヒントは出せません．"));
  EXPECT_TRUE(Framed().empty());
  EXPECT_FALSE(e().Judge().HintUsed());
}

TEST_F(JudgeCommandsTest, AGameSolvedAfterAHintIsCongratulatedAndAnsweredButSetsNoRecord) {
  Play(Unique10x10());
  const solve::Verdict verdict = solve::Judge(e().View().board);
  ASSERT_EQ(verdict.Kind, solve::VerdictKind::Unique);
  const auto records = [this] {
    QFile file(QDir(folder.path()).filePath(QStringLiteral("RecKabefuda.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray recordsBefore = records();
  Hint();
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) Colour(i, j, SolutionAt(verdict, i, j));
  EXPECT_EQ(LastMessage(), QString::fromStdString(testing::MessageLine(testing::CongratulationAfterHint)));
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Kabefuda1_Kotae.txt"))));
  EXPECT_EQ(records(), recordsBefore);
  EXPECT_FALSE(records().contains("Kabefuda1 "));

  // The same game without a hint sets its record as always.
  Button("ButtonStart")->click();
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) Colour(i, j, SolutionAt(verdict, i, j));
  EXPECT_EQ(LastMessage(), QString::fromStdString(testing::MessageLine(testing::Congratulation)));
  EXPECT_TRUE(records().contains("Kabefuda1 "));
}

// The window with a user data folder of its own, where the mark of a hint taken before a save is
// kept (files/HintMarks.h).
class HintThroughSaveTest : public JudgeCommandsTest {
 protected:
  QTemporaryDir data;
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    JudgeCommandsTest::SetUp();
  }
  void TearDown() override {
    JudgeCommandsTest::TearDown();
    qunsetenv("XDG_DATA_HOME");
  }
  // The program closed and started again: a new window, its built-in problem loaded.
  void Restart() {
    form.reset();
    form = MakeForm();
    form->resize(DesignWidth, DesignHeight);
    form->show();
    QCoreApplication::processEvents();
    FinishLoading();
  }
};

TEST_F(HintThroughSaveTest, AGameSavedAfterAHintSetsNoRecordWhenOpenedAgainAfterARestart) {
  Play(Unique10x10());
  const solve::Verdict verdict = solve::Judge(e().View().board);
  ASSERT_EQ(verdict.Kind, solve::VerdictKind::Unique);
  const QString recordsFile = QDir(folder.path()).filePath(QStringLiteral("RecKabefuda.txt"));
  const auto records = [&] {
    QFile file(recordsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray recordsBefore = records();
  Hint();
  Button("ButtonPause")->click();
  const QString saved = QDir(folder.path()).filePath(QStringLiteral("Kabefuda1_save.txt"));
  dialogs->SaveChoices.push_back(saved);
  Button("ButtonSaveAll")->click();
  ASSERT_TRUE(QFile::exists(saved));

  Restart();
  dialogs->OpenChoices.push_back(saved);
  ClickCommand(*form, CommandId::OpenAll);
  FinishLoading();
  ASSERT_TRUE(Button("ButtonContinue")->isEnabled());
  Button("ButtonContinue")->click();
  ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) Colour(i, j, SolutionAt(verdict, i, j));
  EXPECT_EQ(LastMessage(), QString::fromStdString(testing::MessageLine(testing::CongratulationAfterHint)));
  EXPECT_EQ(records(), recordsBefore);
  EXPECT_FALSE(records().contains("Kabefuda1 "));
}

TEST_F(JudgeCommandsTest, MakingAProblemOpensANewUnsavedProblemWithOneSolution) {
  NewPuzzle(0);
  Button("ButtonMake")->click();
  WaitForWork();
  for (const QString& line : dialogs->Log) EXPECT_FALSE(line.startsWith(QStringLiteral("Message"))) << line.toStdString();
  EXPECT_EQ(e().View().board.Rows, 10);
  EXPECT_EQ(e().View().board.Cols, 10);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda");
  EXPECT_EQ(e().View().Mode, ProgramMode::Editing);
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(Button("ButtonSave")->isEnabled());
  EXPECT_GT(e().View().board.RoomCount, 1);
  EXPECT_EQ(solve::Judge(e().View().board).Kind, solve::VerdictKind::Unique);
}

TEST_F(JudgeCommandsTest, MakingAProblemCancelledLeavesTheBoardAsItWas) {
  NewPuzzle(3);
  const std::string before = ProblemTextOf(e().View().board);
  Button("ButtonMake")->click();
  ASSERT_NE(form->RunningWork(), nullptr);
  form->RunningWork()->Cancel();
  WaitForWork();
  EXPECT_EQ(LastMessage(), QStringLiteral("Message 問題作りを中止しました．"));
  EXPECT_EQ(ProblemTextOf(e().View().board), before);
}

}  // namespace
}  // namespace kabefuda
