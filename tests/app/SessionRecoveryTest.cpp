// Recovery copies through the real window: a game left by a program that never closed is offered
// at the next start and comes back with its board, history and time; a damaged copy is refused
// without holding up the start; copies are listed, and each restored, thrown away or kept for
// later; a running program's copy is not offered to another; closing properly leaves no copy and
// no lock. The folder is kept tidy at start, copies are written off the window's thread, never
// through a link, and an old copy stays until a new one replaces it. Two tests run a real program
// (KilledSessionHelper): one killed with SIGKILL, one ended by SIGTERM, SIGHUP, SIGINT or SIGQUIT.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <mutex>
#include <thread>

#include "app/SessionRecovery.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/RecoveryCopy.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FormTest;

const ChoiceAnswer Restore{0, 0};
const ChoiceAnswer Discard{1, 0};
const ChoiceAnswer KeepForLater{2, 0};

const QString Question = QStringLiteral("Choice 保存しないまま終わった作業が残っています\n");
const QString Buttons = QStringLiteral("\n[復元する|捨てる|後で決める]");

// A copy of the 3 x 3 example game (2 moves, 75 seconds) named name, as a session would leave it.
std::string ExampleCopy(const std::string& name, const std::string& folder) {
  RecoveryHeader header;
  header.Name = name;
  header.Folder = folder;
  return RecoveryCopyText(header, testing::CrLfText(testing::Example3x3()));
}

void SetAge(const QString& path, int days) {
  const timespec when{std::time(nullptr) - static_cast<time_t>(days) * 24 * 60 * 60, 0};
  const timespec times[2] = {when, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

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
  // The copies handed to the keeper's thread are on disk, and their outcome told.
  void Settle() {
    recovery->Keeper().WaitForWrites();
    QCoreApplication::processEvents();
  }
  // The program ends without closing: nothing is asked, nothing is cleaned up but the lock.
  void Crash() {
    recovery.reset();
    form.reset();
  }
  // The next start, with answers ready for its questions.
  void Start(std::deque<std::optional<ChoiceAnswer>> answers) {
    form = MakeForm();
    dialogs->ChoiceAnswers = std::move(answers);
    form->setWindowState(Qt::WindowNoState);
    form->resize(DesignWidth, DesignHeight);
    form->show();
    QCoreApplication::processEvents();
    Keep();
  }
  QString Path(const QString& name) { return QDir(data).filePath(name); }
  QStringList Copies() { return QDir(data).entryList({QStringLiteral("copy-*.txt")}, QDir::Files, QDir::Name); }
  QStringList Everything() {
    return QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  void WriteCopy(const QString& name, const std::string& bytes) {
    std::string error;
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(WriteFileAtomically(Path(name).toStdString(), bytes, error)) << error;
  }
  std::string Bytes(const QString& name) { return ReadFileBytes(Path(name).toStdString()).value_or("(none)"); }
  void Move(int i, int j, Qt::MouseButton button) { Click(PixelOfCell(i, j), button); }
  // A game of the 3 x 3 problem with one move, paused: its copy is written.
  void LeaveAGame() {
    PlayProblem3x3();
    Move(2, 2, Qt::LeftButton);
    Button("ButtonPause")->click();
    Settle();
  }
};

TEST_F(SessionRecoveryTest, AGameLeftWithoutClosingComesBackWithItsBoardHistoryAndTime) {
  PlayProblem3x3();
  system->AdvanceSeconds(95);
  testing::TickClock(*form);
  Move(1, 1, Qt::RightButton);
  Move(1, 2, Qt::LeftButton);
  Move(2, 1, Qt::LeftButton);
  Button("ButtonPause")->click();
  Settle();
  ASSERT_EQ(Copies().size(), 1);
  const std::string game = GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds);
  auto board = std::make_unique<Board>(e().View().board);
  Crash();

  Start({Restore});

  ASSERT_EQ(dialogs->Log.size(), 1) << dialogs->Log.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(dialogs->Log[0].startsWith(Question + QStringLiteral("パズル Kabefuda3（3手，1分35秒）\n")))
      << dialogs->Log[0].toStdString();
  EXPECT_TRUE(dialogs->Log[0].endsWith(Buttons));
  EXPECT_TRUE(testing::SameBoard(e().View().board, *board));
  EXPECT_EQ(GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds), game);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda3");
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分35秒"));
  EXPECT_EQ(e().View().EnabledCommands, MaskPaused);
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(Panel("PanelPuzzle")->isVisible());
  EXPECT_EQ(ShownFolder(), folder.path());
  // The restored work is this program's now: one copy, its own.
  EXPECT_EQ(Copies().size(), 1);
  EXPECT_EQ(Path(Copies().value(0)), recovery->Keeper().CopyPath());

  // Continued, it runs on from the time it had.
  Button("ButtonContinue")->click();
  system->AdvanceSeconds(5);
  testing::TickClock(*form);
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
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("copy-1-1.txt.damaged"))));

  // Nothing is asked at the start after.
  Crash();
  Start({});
  EXPECT_TRUE(dialogs->Log.isEmpty());
}

TEST_F(SessionRecoveryTest, ACopyTooLargeToReadIsSaidToBeTooLarge) {
  Crash();
  ASSERT_TRUE(QDir().mkpath(data));
  {
    QFile huge(Path(QStringLiteral("copy-1-1.txt")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));  // sparse: no disk is filled
  }

  Start({});

  EXPECT_EQ(dialogs->Log, QStringList{QStringLiteral("Message 保存しないまま終わった作業の控えは，壊れていて復元できません\n"
                                                     "大きすぎます（16MBまで）")});
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("copy-1-1.txt.damaged"))));
}

TEST_F(SessionRecoveryTest, ACopyNotRestoredIsKeptForLaterOrThrownAway) {
  LeaveAGame();
  Crash();

  Start({KeepForLater});
  EXPECT_EQ(dialogs->Log.size(), 1);
  EXPECT_EQ(e().View().board.Rows, 50);
  EXPECT_EQ(Copies().size(), 1);

  Crash();
  Start({std::nullopt});  // the box closed: kept as well
  EXPECT_EQ(Copies().size(), 1);

  Crash();
  Start({Discard});
  EXPECT_TRUE(Copies().isEmpty());
  EXPECT_EQ(e().View().board.Rows, 50);

  Crash();
  Start({});
  EXPECT_TRUE(dialogs->Log.isEmpty());
}

TEST_F(SessionRecoveryTest, SeveralCopiesAreListedNewestFirstAndEachIsAnsweredOnItsOwn) {
  Crash();
  WriteCopy(QStringLiteral("copy-1-1.txt"), ExampleCopy("Kabefuda1", folder.path().toStdString()));
  WriteCopy(QStringLiteral("copy-2-2.txt"), ExampleCopy("Kabefuda2", folder.path().toStdString()));
  WriteCopy(QStringLiteral("copy-3-3.txt"), ExampleCopy("Kabefuda3", folder.path().toStdString()));
  SetAge(Path(QStringLiteral("copy-1-1.txt")), 3);
  SetAge(Path(QStringLiteral("copy-2-2.txt")), 2);
  SetAge(Path(QStringLiteral("copy-3-3.txt")), 1);

  // The second listed thrown away, then the second of those left restored.
  Start({ChoiceAnswer{1, 1}, ChoiceAnswer{0, 1}});

  ASSERT_EQ(dialogs->Log.size(), 2) << dialogs->Log.join(QLatin1Char('\n')).toStdString();
  const QStringList first = dialogs->Log[0].split(QLatin1Char('\n'));
  ASSERT_EQ(first.size(), 8) << dialogs->Log[0].toStdString();
  EXPECT_EQ(first[1], QStringLiteral("パズル Kabefuda3（2手，1分15秒）"));
  EXPECT_EQ(first[3], QStringLiteral("パズル Kabefuda2（2手，1分15秒）"));
  EXPECT_EQ(first[5], QStringLiteral("パズル Kabefuda1（2手，1分15秒）"));
  const QStringList second = dialogs->Log[1].split(QLatin1Char('\n'));
  ASSERT_EQ(second.size(), 6);
  EXPECT_EQ(second[1], QStringLiteral("パズル Kabefuda3（2手，1分15秒）"));
  EXPECT_EQ(second[3], QStringLiteral("パズル Kabefuda1（2手，1分15秒）"));

  EXPECT_EQ(e().View().PuzzleName, "Kabefuda1");
  // Kabefuda2's copy thrown away, Kabefuda1's replaced by this program's own, Kabefuda3's kept.
  const QString own = QFileInfo(recovery->Keeper().CopyPath()).fileName();
  EXPECT_EQ(Copies(), QStringList({own, QStringLiteral("copy-3-3.txt")}));
}

TEST_F(SessionRecoveryTest, ARunningProgramsCopyIsNotOfferedToAnother) {
  LeaveAGame();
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

TEST_F(SessionRecoveryTest, ClosingProperlyLeavesNoCopyAndNoLock) {
  LeaveAGame();
  ASSERT_EQ(Copies().size(), 1);
  ASSERT_EQ(QDir(data).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
  dialogs->Answers = {true};
  Button("ButtonClose")->click();
  EXPECT_FALSE(form->isVisible());
  Crash();  // the program's end, after its window closed
  EXPECT_EQ(Everything(), QStringList());
}

TEST_F(SessionRecoveryTest, TheRecoveryFolderIsPrivateAndACopyIsNeverWrittenThroughALink) {
  LeaveAGame();
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(data).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  const QString copy = recovery->Keeper().CopyPath();
  ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Someone puts a link where the copy is.
  const QString victim = QDir(folder.path()).filePath(QStringLiteral("victim.txt"));
  ASSERT_TRUE(QFile(victim).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::remove(copy));
  ASSERT_TRUE(QFile::link(victim, copy));

  Button("ButtonContinue")->click();
  for (int k = 0; k < RecoveryEveryChanges; ++k) Move(3, 3, k % 2 == 0 ? Qt::LeftButton : Qt::RightButton);
  Settle();

  EXPECT_EQ(QFileInfo(victim).size(), 0) << "the link's target stays as it was";
  EXPECT_FALSE(QFileInfo(copy).isSymLink());
  const RecoveryDecoding decoded = DecodeRecoveryCopy(ReadFileBytes(QFile::encodeName(copy).toStdString()).value_or(""));
  ASSERT_TRUE(decoded.Copy) << decoded.Refusal;
  EXPECT_EQ(decoded.Copy->Puzzle->Moves.size(), 1u + RecoveryEveryChanges);
}

// A full disk: the restored work's own copy cannot be written, and the old one is all there is.
TEST_F(SessionRecoveryTest, ARestoreWhoseCopyCannotBeWrittenKeepsTheOldCopyUntilOneIs) {
  LeaveAGame();
  const QString old = Copies().value(0);
  const std::string oldBytes = Bytes(old);
  Crash();
  {
    testing::FileSizeLimit disk(64);  // room for a lock file, none for a copy
    Start({Restore});
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda3");
  EXPECT_TRUE(dialogs->Log.last().startsWith(QStringLiteral("Error 復元用の控えを書けません: ")));
  EXPECT_TRUE(dialogs->Log.last().endsWith(QStringLiteral(": File too large"))) << dialogs->Log.last().toStdString();
  EXPECT_EQ(Copies(), QStringList{old});
  EXPECT_EQ(Bytes(old), oldBytes);

  // Killed now, the game comes back from the old copy.
  Crash();
  Start({Restore});
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda3");
  EXPECT_EQ(e().View().history.MoveCount, 1);
  // This time its own copy is written, and the old one goes.
  EXPECT_EQ(Copies(), QStringList{QFileInfo(recovery->Keeper().CopyPath()).fileName()});
  EXPECT_NE(Copies(), QStringList{old});
}

TEST_F(SessionRecoveryTest, TheOldCopyTakenOverIsReplacedByTheNextCopyAndRemovedBySaving) {
  LeaveAGame();
  const QString old = Copies().value(0);
  Crash();
  {
    testing::FileSizeLimit disk(64);
    Start({Restore});
  }
  Button("ButtonContinue")->click();
  Move(3, 3, Qt::LeftButton);
  Button("ButtonPause")->click();
  Settle();
  EXPECT_EQ(Copies(), QStringList{old});
  const RecoveryDecoding decoded = DecodeRecoveryCopy(Bytes(old));
  ASSERT_TRUE(decoded.Copy);
  EXPECT_EQ(decoded.Copy->Puzzle->Moves.size(), 2u);

  dialogs->SaveChoices = {QDir(folder.path()).filePath(QStringLiteral("Kabefuda3_.txt"))};
  Button("ButtonSaveAll")->click();
  Settle();
  EXPECT_TRUE(Copies().isEmpty());
}

// Root may write anywhere, so a folder that takes no new file is made by a file-size limit of
// nothing: no lock file can be made there, by this program or any other.
TEST_F(SessionRecoveryTest, ACopyInAFolderThatTakesNoNewFileIsOfferedAllTheSame) {
  Crash();
  WriteCopy(QStringLiteral("copy-1-1.txt"), ExampleCopy("Kabefuda3", folder.path().toStdString()));
  {
    testing::FileSizeLimit disk(0);
    Start({KeepForLater});
  }
  ASSERT_EQ(dialogs->Log.size(), 1);
  EXPECT_TRUE(dialogs->Log[0].startsWith(Question + QStringLiteral("パズル Kabefuda3（2手，1分15秒）")));
  EXPECT_EQ(Copies(), QStringList{QStringLiteral("copy-1-1.txt")});
}

TEST_F(SessionRecoveryTest, ACopyWhoseLockPlaceIsTakenIsNamedInAMessage) {
  Crash();
  WriteCopy(QStringLiteral("copy-1-1.txt"), ExampleCopy("Kabefuda3", folder.path().toStdString()));
  WriteCopy(QStringLiteral("copy-2-2.txt"), ExampleCopy("Kabefuda4", folder.path().toStdString()));
  ASSERT_TRUE(QFile::link(QDir(folder.path()).filePath(QStringLiteral("nowhere")), Path(QStringLiteral("copy-1-1.lock"))));
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("copy-2-2.lock"))));

  Start({});

  const QString cannotOpen = QStringLiteral("Message 保存しないまま終わった作業の控えを開けません: ");
  EXPECT_TRUE(dialogs->Log.contains(cannotOpen + Path(QStringLiteral("copy-1-1.txt")) + QLatin1Char('\n') +
                                    Path(QStringLiteral("copy-1-1.lock")) + QStringLiteral(" にほかのものがあります")))
      << dialogs->Log.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dialogs->Log.contains(cannotOpen + Path(QStringLiteral("copy-2-2.txt")) + QLatin1Char('\n') +
                                    Path(QStringLiteral("copy-2-2.lock")) + QStringLiteral(" にほかのものがあります")));
  EXPECT_EQ(dialogs->Log.size(), 2);
  // Left as they are: the link and the folder are not the program's to remove.
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("copy-1-1.lock"))).isSymLink());
  EXPECT_EQ(Copies().size(), 2);
}

TEST_F(SessionRecoveryTest, AFolderThatCannotBeSearchedIsNamedInAMessage) {
  Crash();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(data).absolutePath()));
  ASSERT_TRUE(QFile(data).open(QIODevice::WriteOnly));  // a file where the folder should be

  Start({});

  EXPECT_EQ(dialogs->Log, QStringList{QStringLiteral("Message 保存しないまま終わった作業の控えを探せません: ") + data +
                                      QStringLiteral(": Not a directory")});

  // And a copy that cannot be written says why, not only where.
  dialogs->Log.clear();
  PlayProblem3x3();
  Move(2, 2, Qt::LeftButton);
  Button("ButtonPause")->click();
  Settle();
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Error 復元用の控えを書けません: ") + data + QStringLiteral(": Not a directory"));
}

TEST_F(SessionRecoveryTest, TheStartRemovesLeftoversNobodyHoldsAndKeepsTheRest) {
  Crash();
  ASSERT_TRUE(QDir().mkpath(data));
  const auto make = [&](const QString& name) { ASSERT_TRUE(QFile(Path(name)).open(QIODevice::WriteOnly)); };
  // What killed programs left: a temporary of a copy, locks nobody holds.
  make(QStringLiteral(".copy-5-5.txt.kabefuda-tmp-AbC123"));
  make(QStringLiteral("copy-5-5.lock"));
  make(QStringLiteral("copy-6-6.lock"));
  // What a running program holds: its temporary and its lock.
  make(QStringLiteral(".copy-7-7.txt.kabefuda-tmp-XyZ789"));
  make(QStringLiteral("copy-7-7.lock"));
  const int heldTemporary = ::open(QFile::encodeName(Path(QStringLiteral(".copy-7-7.txt.kabefuda-tmp-XyZ789"))).constData(), O_RDONLY);
  const int heldLock = ::open(QFile::encodeName(Path(QStringLiteral("copy-7-7.lock"))).constData(), O_RDONLY);
  ASSERT_EQ(::flock(heldTemporary, LOCK_EX), 0);
  ASSERT_EQ(::flock(heldLock, LOCK_EX), 0);
  // Not the program's: left alone.
  make(QStringLiteral("notes.txt"));
  make(QStringLiteral(".copy-8-8.txt.kabefuda-tmp-short"));

  Start({});

  EXPECT_EQ(Everything(), QStringList({QStringLiteral(".copy-7-7.txt.kabefuda-tmp-XyZ789"),
                                       QStringLiteral(".copy-8-8.txt.kabefuda-tmp-short"), QStringLiteral("copy-7-7.lock"),
                                       QStringLiteral("notes.txt")}));
  ::close(heldTemporary);
  ::close(heldLock);
}

TEST_F(SessionRecoveryTest, OldCopiesAndDamagedCopiesBeyondAFewAreRemovedAtStart) {
  Crash();
  WriteCopy(QStringLiteral("copy-1-1.txt"), ExampleCopy("Kabefuda3", folder.path().toStdString()));
  WriteCopy(QStringLiteral("copy-2-2.txt"), ExampleCopy("Kabefuda4", folder.path().toStdString()));
  SetAge(Path(QStringLiteral("copy-1-1.txt")), RecoveryCopyDays + 1);
  SetAge(Path(QStringLiteral("copy-2-2.txt")), RecoveryCopyDays - 1);
  for (int k = 1; k <= KeptDamagedCopies + 2; ++k) {
    const QString name = QStringLiteral("copy-%1-%1.txt.damaged").arg(10 + k);
    WriteCopy(name, "damaged");
    SetAge(Path(name), k);  // copy-11-11 the newest
  }
  WriteCopy(QStringLiteral("copy-9-9.txt.damaged"), "damaged long ago");
  SetAge(Path(QStringLiteral("copy-9-9.txt.damaged")), RecoveryCopyDays + 1);

  Start({KeepForLater});

  ASSERT_EQ(dialogs->Log.size(), 1);
  EXPECT_TRUE(dialogs->Log[0].startsWith(Question + QStringLiteral("パズル Kabefuda4"))) << dialogs->Log[0].toStdString();
  EXPECT_EQ(Everything(), QStringList({QStringLiteral("copy-11-11.txt.damaged"), QStringLiteral("copy-12-12.txt.damaged"),
                                       QStringLiteral("copy-13-13.txt.damaged"), QStringLiteral("copy-2-2.txt")}));
}

// The copy takes a flush of the disk; the window goes on meanwhile.
TEST(RecoveryFolderKeeperTest, WritesTheCopyOnAThreadOfItsOwn) {
  testing::WindowTestApp();  // the outcomes come back as the window's events
  QTemporaryDir folder;
  std::mutex mutex;
  std::condition_variable changed;
  bool writing = false, released = false;
  std::thread::id writer;
  RecoveryFolderKeeper keeper(folder.filePath(QStringLiteral("recovery")),
                              [&](const std::string& path, const std::string& bytes, std::string& error) {
                                std::unique_lock<std::mutex> hold(mutex);
                                writer = std::this_thread::get_id();
                                writing = true;
                                changed.notify_all();
                                changed.wait(hold, [&] { return released; });
                                return WriteFileAtomically(path, bytes, error, FileOwner::Program);
                              });
  std::vector<bool> outcomes;
  keeper.SetWriteReport([&](bool written, const std::string&) { outcomes.push_back(written); });

  std::string error;
  EXPECT_EQ(keeper.WriteCopy("first", error), CopyWrite::Pending);
  {
    std::unique_lock<std::mutex> hold(mutex);
    changed.wait(hold, [&] { return writing; });
  }
  // The writer is held inside its write, and the window's thread is free.
  EXPECT_NE(writer, std::this_thread::get_id());
  EXPECT_EQ(keeper.WriteCopy("second", error), CopyWrite::Pending);
  EXPECT_EQ(keeper.WriteCopy("third", error), CopyWrite::Pending);  // replaces the second, still waiting
  {
    std::lock_guard<std::mutex> hold(mutex);
    released = true;
  }
  changed.notify_all();
  keeper.WaitForWrites();
  QCoreApplication::processEvents();
  EXPECT_EQ(ReadFileBytes(QFile::encodeName(keeper.CopyPath()).toStdString()), std::optional<std::string>("third"));
  EXPECT_EQ(outcomes, std::vector<bool>({true, true}));
  EXPECT_TRUE(keeper.HoldsWrittenCopy());

  keeper.RemoveCopy();
  keeper.WaitForWrites();
  EXPECT_FALSE(QFile::exists(keeper.CopyPath()));
}

// A real program, run as the user runs it, with its data folder in xdg.
class HelperRun {
 public:
  explicit HelperRun(const QString& xdg, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), xdg);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KILLED_SESSION_HELPER), arguments);
  }
  // The game it holds once it says it is ready, or nothing.
  std::optional<std::string> ReadyGame() {
    if (!program.waitForStarted(30000)) return std::nullopt;
    QByteArray output;
    while (!output.endsWith("ready\n") && program.waitForReadyRead(60000)) output += program.readAllStandardOutput();
    if (!output.endsWith("ready\n")) return std::nullopt;
    return output.chopped(6).toStdString();
  }
  QProcess program;
};

class KilledSessionTest : public SessionRecoveryTest {
 protected:
  QTemporaryDir xdg;
  // The folder the program used is the one main() uses for the same data home.
  void UseTheProgramsFolder() {
    const QString testName = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", xdg.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("kabefuda"));
    data = DefaultRecoveryFolder();
    EXPECT_EQ(data, xdg.path() + QStringLiteral("/kabefuda/recovery"));
    qunsetenv("XDG_DATA_HOME");
    QCoreApplication::setApplicationName(testName);
  }
};

// The real kill: a program making moves is stopped by SIGKILL, and the next start restores them.
TEST_F(KilledSessionTest, AGameOfAKilledProgramComesBack) {
  Crash();
  ASSERT_TRUE(xdg.isValid());
  HelperRun run(xdg.path(), {QStringLiteral("7"), QStringLiteral("pause")});
  const auto game = run.ReadyGame();
  ASSERT_TRUE(game) << run.program.readAllStandardError().toStdString();

  run.program.kill();
  ASSERT_TRUE(run.program.waitForFinished(30000));
  EXPECT_EQ(run.program.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(run.program.error(), QProcess::Crashed);
  UseTheProgramsFolder();
  ASSERT_EQ(Copies().size(), 1);

  Start({Restore});

  ASSERT_EQ(dialogs->Log.size(), 1);
  EXPECT_TRUE(dialogs->Log[0].contains(QStringLiteral("パズル Kabefuda000（7手，1分31秒）"))) << dialogs->Log[0].toStdString();
  EXPECT_EQ(GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds), *game);
  EXPECT_EQ(e().View().history.MoveCount, 7);
  EXPECT_EQ(e().View().clock.ElapsedSeconds, 91);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda000");
  EXPECT_EQ(e().View().EnabledCommands, MaskPaused);
  Crash();  // while its data folder is still there
}

// Ended by a signal, the program copies the moves made since its last copy, ends with 0 and leaves
// no lock behind; the next start offers the whole game.
class EndingSignalTest : public KilledSessionTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignalTest, KeepsTheWholeGameAndLeavesNoLock) {
  Crash();
  ASSERT_TRUE(xdg.isValid());
  // Seven moves while the clock runs: copied at the fifth, the last two not yet.
  HelperRun run(xdg.path(), {QStringLiteral("7"), QStringLiteral("running")});
  const auto game = run.ReadyGame();
  ASSERT_TRUE(game) << run.program.readAllStandardError().toStdString();

  ::kill(static_cast<pid_t>(run.program.processId()), GetParam());
  ASSERT_TRUE(run.program.waitForFinished(30000));
  EXPECT_EQ(run.program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.program.exitCode(), 0);
  UseTheProgramsFolder();
  EXPECT_EQ(QDir(data).entryList({QStringLiteral("*.lock")}, QDir::Files), QStringList());
  ASSERT_EQ(Copies().size(), 1);

  Start({Restore});

  ASSERT_EQ(dialogs->Log.size(), 1);
  EXPECT_TRUE(dialogs->Log[0].contains(QStringLiteral("パズル Kabefuda000（7手，1分31秒）"))) << dialogs->Log[0].toStdString();
  EXPECT_EQ(GameTextOf(e().View().board, e().View().history.Played(), e().View().clock.ElapsedSeconds), *game);
  Crash();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGTERM: return "Term";
                             case SIGHUP: return "Hangup";
                             case SIGINT: return "Interrupt";
                             default: return "Quit";
                           }
                         });

}  // namespace
}  // namespace kabefuda
