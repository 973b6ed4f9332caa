// 今日の問題 in the window: the day's puzzle of the size and level chosen is made from the date into
// the made folder under a name with the date and opened ready to start; the same day opens the same
// file again without making anything, the next day makes another, and the same day made afresh (the
// file removed, as on another player's machine) gives the same bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "app/DataFolders.h"
#include "app/NewPuzzleDialog.h"
#include "support/FormFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

const QString AskLeave = QString::fromStdString(testing::AskLine(testing::LeaveUnsavedQuestion));

class DayPuzzleTest : public testing::MadeFolderFormTest {
 protected:
  void SetUp() override {
    MadeFolderFormTest::SetUp();
    ShowDay(QDate(2027, 1, 3), QTime(9, 30));
  }

  void ShowDay(QDate date, QTime time) { system->Clock = DaysOf(QDateTime(date, time)); }
  // The puzzle files of the made folder (its records file lies beside them once one is opened).
  QStringList Puzzles() { return Made().entryList({QStringLiteral("Kabefuda*.txt")}, QDir::Files); }
  // 今日の問題 at choice, waiting for any making to end; whether any was started.
  bool OpenDayPuzzle(NewPuzzleChoice choice) {
    choices.push_back(choice);
    Button("ButtonDayPuzzle")->click();
    const bool made = form->RunningWork() != nullptr;
    QElapsedTimer clock;
    clock.start();
    while (form->RunningWork() && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(form->RunningWork(), nullptr) << "the work did not end";
    FinishLoading();
    return made;
  }
};

constexpr NewPuzzleChoice Easy10{10, 10, solve::Difficulty::Easy};

TEST_F(DayPuzzleTest, TheSameDayOpensTheSameFileAndTheNextDayAnother) {
  form->ChooseMenuItem(1);
  ASSERT_TRUE(OpenDayPuzzle(Easy10));
  const QString first = QStringLiteral("Kabefuda-easy-20270103.txt");
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-20270103");
  EXPECT_EQ(e().View().board.Rows, 10);
  EXPECT_TRUE(Button("ButtonStart")->isEnabled()) << "opened ready to start";
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  const QByteArray bytes = MadeFile(first);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_EQ(Puzzles(), QStringList{first});

  // Later the same day, after a game of it: the same file, nothing made.
  Button("ButtonStart")->click();
  Button("ButtonPause")->click();
  ShowDay(QDate(2027, 1, 3), QTime(23, 59));
  EXPECT_FALSE(OpenDayPuzzle(Easy10)) << "the day's file is there already";
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-20270103");
  EXPECT_EQ(MadeFile(first), bytes);
  EXPECT_EQ(Puzzles(), QStringList{first});

  // The next day: another file, another problem.
  ShowDay(QDate(2027, 1, 4), QTime(0, 1));
  ASSERT_TRUE(OpenDayPuzzle(Easy10));
  const QString second = QStringLiteral("Kabefuda-easy-20270104.txt");
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-20270104");
  EXPECT_NE(MadeFile(second), bytes);
  EXPECT_EQ(Puzzles(), (QStringList{first, second}));

  // The first day made again where its file is not (another player's machine): the same bytes.
  ASSERT_TRUE(Made().remove(first));
  ShowDay(QDate(2027, 1, 3), QTime(12, 0));
  ASSERT_TRUE(OpenDayPuzzle(Easy10));
  EXPECT_EQ(MadeFile(first), bytes) << "the day's puzzle is the date's, not the machine's";
}

TEST_F(DayPuzzleTest, AnotherLevelIsAnotherPuzzleAndUnsavedWorkIsAskedAbout) {
  form->ChooseMenuItem(1);
  ASSERT_TRUE(OpenDayPuzzle(Easy10));
  Button("ButtonStart")->click();
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  Button("ButtonPause")->click();
  ASSERT_TRUE(e().View().Modified);

  dialogs->Answers.push_back(false);
  EXPECT_FALSE(OpenDayPuzzle({10, 10, solve::Difficulty::Medium})) << "cancelled: nothing made";
  EXPECT_EQ(dialogs->Log.count(AskLeave), 1);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-20270103");

  dialogs->Answers.push_back(true);
  ASSERT_TRUE(OpenDayPuzzle({10, 10, solve::Difficulty::Medium}));
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-medium-20270103");
  EXPECT_NE(MadeFile(QStringLiteral("Kabefuda-medium-20270103.txt")), MadeFile(QStringLiteral("Kabefuda-easy-20270103.txt")));

  // Cancelling the choice of size and level does nothing at all.
  const QStringList log = dialogs->Log;
  choices.push_back(std::nullopt);
  Button("ButtonDayPuzzle")->click();
  EXPECT_EQ(form->RunningWork(), nullptr);
  EXPECT_EQ(dialogs->Log, log) << "no question, no message";
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-medium-20270103");
  EXPECT_EQ(Puzzles().size(), 2);
}

}  // namespace
}  // namespace kabefuda
