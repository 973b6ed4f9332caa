// Recovery copies through the real window: a game left by a program that never closed is offered
// at the next start and comes back with its board, history and time; a damaged copy is refused
// without holding up the start; a copy can be kept for later or thrown away; a running program's
// copy is not offered to another; closing properly leaves no copy. One test kills a real program
// (KilledSessionHelper) with SIGKILL.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "app/SessionRecovery.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

class SessionRecoveryTest : public FormTest {
 protected:
  QString data = QDir(folder.path()).filePath(QStringLiteral("data/recovery"));
  std::unique_ptr<SessionRecovery> recovery;

  void SetUp() override {
    FormTest::SetUp();
    Keep();
  }
  void TearDown() override {
    recovery.reset();
    FormTest::TearDown();
  }
  // The recovery copies main() installs, offered once pending events are handled.
  void Keep() {
    recovery = std::make_unique<SessionRecovery>(*form, data);
    QCoreApplication::processEvents();
    FinishLoading();  // a copy restored is loaded as a saved game is
  }
  // The program ends without closing: nothing is asked, nothing is cleaned up but the lock.
  void Crash() {
    recovery.reset();
    form.reset();
  }
  // The next start, with answers ready for its questions.
  void Start(std::deque<bool> answers) {
    form = MakeForm();
    dialogs->Answers = std::move(answers);
    form->setWindowState(Qt::WindowNoState);
    form->resize(DesignWidth, DesignHeight);
    form->show();
    QCoreApplication::processEvents();
    Keep();
  }
  QStringList Copies() { return QDir(data).entryList({QStringLiteral("copy-*.txt")}, QDir::Files); }
  void WriteCopy(const QString& name, const std::string& bytes) {
    std::string error;
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(WriteFileAtomically(QDir(data).filePath(name).toStdString(), bytes, error)) << error;
  }
  void Move(int i, int j, Qt::MouseButton button) { Click(PixelOfCell(i, j), button); }
};

TEST_F(SessionRecoveryTest, AGameLeftWithoutClosingComesBackWithItsBoardHistoryAndTime) {
  PlayProblem3x3();
  system->AdvanceSeconds(95);
  form->ClockTick();
  Move(1, 1, Qt::RightButton);
  Move(1, 2, Qt::LeftButton);
  Move(2, 1, Qt::LeftButton);
  Button("ButtonPause")->click();
  ASSERT_EQ(Copies().size(), 1);
  const std::string game = GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds);
  auto board = std::make_unique<Board>(e().View().board);
  Crash();

  Start({true});

  ASSERT_EQ(dialogs->Log.size(), 1) << dialogs->Log.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(dialogs->Log[0].startsWith(QStringLiteral("Ask 保存しないまま終わった作業が残っています\n"
                                                        "パズル Kabefuda3（3手，1分35秒）\n")))
      << dialogs->Log[0].toStdString();
  EXPECT_TRUE(testing::SameBoard(e().View().board, *board));
  EXPECT_EQ(GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds), game);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda3");
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分35秒"));
  EXPECT_EQ(e().View().EnabledCommands, MaskPaused);
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(Panel("PanelPuzzle")->isVisible());
  EXPECT_EQ(QDir::currentPath(), folder.path());
  // The restored work is this program's now: one copy, its own.
  EXPECT_EQ(Copies().size(), 1);
  EXPECT_EQ(QDir(data).filePath(Copies().value(0)), recovery->Keeper().CopyPath());

  // Continued, it runs on from the time it had.
  Button("ButtonContinue")->click();
  system->AdvanceSeconds(5);
  form->ClockTick();
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分40秒"));
}

TEST_F(SessionRecoveryTest, ADamagedCopyIsRefusedSetAsideAndTheStartGoesOn) {
  Crash();
  std::vector<std::string> cut = testing::Example3x3();
  cut.resize(5);
  WriteCopy(QStringLiteral("copy-1-1.txt"), "KabefudaRecovery 1\r\nkind game\r\nname Kabefuda3\r\nfolder /tmp\r\n"
                                             "records \r\nfilter 1\r\n" + testing::CrLfText(cut));

  Start({});

  EXPECT_EQ(dialogs->Log, QStringList{QStringLiteral("Message 保存しないまま終わった作業の控えは，壊れていて復元できません\n"
                                                     "盤面の行が足りません")});
  EXPECT_EQ(e().View().board.Rows, 50) << "the built-in problem stays on show";
  EXPECT_FALSE(e().View().Modified);
  EXPECT_TRUE(Copies().isEmpty());
  EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("copy-1-1.txt.damaged"))));

  // Nothing is asked at the start after.
  Crash();
  Start({});
  EXPECT_TRUE(dialogs->Log.isEmpty());
}

TEST_F(SessionRecoveryTest, ACopyNotRestoredIsKeptForLaterOrThrownAway) {
  PlayProblem3x3();
  Move(2, 2, Qt::LeftButton);
  Button("ButtonPause")->click();
  Crash();

  Start({false, false});  // not now, and not thrown away either
  EXPECT_EQ(dialogs->Log.size(), 2);
  EXPECT_EQ(dialogs->Log.value(1), QStringLiteral("Ask 残っている作業を捨てますか ? "));
  EXPECT_EQ(e().View().board.Rows, 50);
  EXPECT_EQ(Copies().size(), 1);

  Crash();
  Start({false, true});
  EXPECT_TRUE(Copies().isEmpty());
  EXPECT_EQ(e().View().board.Rows, 50);

  Crash();
  Start({});
  EXPECT_TRUE(dialogs->Log.isEmpty());
}

TEST_F(SessionRecoveryTest, ARunningProgramsCopyIsNotOfferedToAnother) {
  PlayProblem3x3();
  Move(2, 2, Qt::LeftButton);
  Button("ButtonPause")->click();
  ASSERT_EQ(Copies().size(), 1);
  // A second program beside the first.
  auto first = std::move(form);
  auto firstRecovery = std::move(recovery);
  Start({});
  EXPECT_TRUE(dialogs->Log.isEmpty());
  EXPECT_EQ(Copies().size(), 1);
  recovery.reset();
  form.reset();
  firstRecovery.reset();
  first.reset();
}

TEST_F(SessionRecoveryTest, ClosingProperlyLeavesNoCopy) {
  PlayProblem3x3();
  Move(2, 2, Qt::LeftButton);
  Button("ButtonPause")->click();
  ASSERT_EQ(Copies().size(), 1);
  dialogs->Answers = {true};
  Button("ButtonClose")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(Copies().isEmpty());
}

// The real kill: a program making moves is stopped by SIGKILL, and the next start restores them.
TEST_F(SessionRecoveryTest, AGameOfAKilledProgramComesBack) {
  Crash();
  QTemporaryDir xdg;
  ASSERT_TRUE(xdg.isValid());
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), xdg.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(KILLED_SESSION_HELPER), {QStringLiteral("7")});
  ASSERT_TRUE(program.waitForStarted(30000));
  QByteArray output;
  while (!output.endsWith("ready\n") && program.waitForReadyRead(60000)) output += program.readAllStandardOutput();
  ASSERT_TRUE(output.endsWith("ready\n")) << program.readAllStandardError().toStdString();
  const std::string game = output.chopped(6).toStdString();

  program.kill();
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(program.error(), QProcess::Crashed);

  // The folder the program used is the one main() uses for the same data home.
  const QString testName = QCoreApplication::applicationName();
  qputenv("XDG_DATA_HOME", xdg.path().toLocal8Bit());
  QCoreApplication::setApplicationName(QStringLiteral("kabefuda"));
  data = DefaultRecoveryFolder();
  EXPECT_EQ(data, xdg.path() + QStringLiteral("/kabefuda/recovery"));
  qunsetenv("XDG_DATA_HOME");
  QCoreApplication::setApplicationName(testName);
  ASSERT_EQ(Copies().size(), 1);

  Start({true});

  ASSERT_EQ(dialogs->Log.size(), 1);
  EXPECT_TRUE(dialogs->Log[0].contains(QStringLiteral("パズル Kabefuda000（7手，1分31秒）"))) << dialogs->Log[0].toStdString();
  EXPECT_EQ(GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds), game);
  EXPECT_EQ(e().View().history.MoveCount, 7);
  EXPECT_EQ(e().View().clock.ElapsedSeconds, 91);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda000");
  EXPECT_EQ(e().View().EnabledCommands, MaskPaused);
  Crash();  // while its data folder is still there
}

}  // namespace
}  // namespace kabefuda
