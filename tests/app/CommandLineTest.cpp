// The command line: what each form of it asks for, and what the built program prints and returns
// for the cases that need no window (run as a separate process on the offscreen platform).
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileBytes.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"
#include "support/NonRegularFiles.h"

namespace kabefuda {
namespace {

using Action = CommandLine::Action;

// Each row of the table is parsed afresh, and all four fields of the result are compared. The
// arguments are given without the program's own name in front.
TEST(ParseCommandLine, ReadsEachFormOfTheCommandLine) {
  struct Case {
    std::vector<std::string> Arguments;
    Action What;
    // Empty means that no --lang was given, which is kept apart from asking for either language.
    std::optional<Language> LanguageAsked;
    std::string File;
    // The default lets a row leave this out, so only the rows that ask for editing spell it.
    bool Edit = false;
  };
  // Options and the file name may come in either order, and a file name is still recorded when
  // help is asked for. In the row with -qwindowtitle, that option takes a.txt as its value, so
  // b.txt is the one file left; counted as a file, a.txt would make two and the line would be
  // refused.
  const Case cases[] = {
      {{}, Action::RunWindow, std::nullopt, {}},
      {{"Kabefuda001.txt"}, Action::RunWindow, std::nullopt, "Kabefuda001.txt"},
      {{"--edit", "Kabefuda001.txt"}, Action::RunWindow, std::nullopt, "Kabefuda001.txt", true},
      {{"a.txt", "--lang", "en", "--edit"}, Action::RunWindow, Language::English, "a.txt", true},
      {{"--", "--edit"}, Action::RunWindow, std::nullopt, "--edit"},
      {{"--lang", "en", "a.txt"}, Action::RunWindow, Language::English, "a.txt"},
      {{"a.txt", "--lang=ja"}, Action::RunWindow, Language::Japanese, "a.txt"},
      {{"--help"}, Action::PrintHelp, std::nullopt, {}},
      {{"a.txt", "-h"}, Action::PrintHelp, std::nullopt, "a.txt"},
      {{"--version"}, Action::PrintVersion, std::nullopt, {}},
      {{"-v"}, Action::PrintVersion, std::nullopt, {}},
      // After "--" everything is a file name, even one that looks like an option.
      {{"--", "--help"}, Action::RunWindow, std::nullopt, "--help"},
      {{"-"}, Action::RunWindow, std::nullopt, "-"},
      // Qt's own options, and their values, are Qt's.
      {{"-platform", "offscreen", "a.txt"}, Action::RunWindow, std::nullopt, "a.txt"},
      {{"-style=fusion", "-reverse", "-qwindowtitle", "a.txt", "b.txt"}, Action::RunWindow, std::nullopt, "b.txt"},
      // A name is bytes, whatever its encoding.
      {{"\xff\xfe-\x82\xa0.txt"}, Action::RunWindow, std::nullopt, "\xff\xfe-\x82\xa0.txt"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.Arguments);
    // Names the failing row in each message below, and lasts until the end of this pass of the
    // loop.
    SCOPED_TRACE(::testing::PrintToString(c.Arguments));
    EXPECT_EQ(line.What, c.What);
    EXPECT_EQ(line.LanguageAsked, c.LanguageAsked);
    EXPECT_EQ(line.File, c.File);
    EXPECT_EQ(line.Edit, c.Edit);
  }
}

// The reasons are compared in full, and they carry neither the program's name nor the hint about
// --help: the built program adds those when it prints. The dashes matter: -platform is Qt's and
// lacks its value here, while --platform is simply unknown. Likewise --lang with nothing after it
// lacks a value, while --lang= has an empty one, which is no language.
TEST(ParseCommandLine, RefusesWhatItCannotFollowSayingWhat) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--edit=yes"}, "unknown option '--edit=yes'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--platform", "offscreen"}, "unknown option '--platform'"},
      {{"-platform"}, "'-platform' needs a value"},
      {{"--lang"}, "--lang needs a language: en or ja"},
      {{"--lang", "fr"}, "unknown language 'fr' for --lang (en or ja)"},
      {{"--lang="}, "unknown language '' for --lang (en or ja)"},
      {{"a.txt", "b.txt"}, "only one file can be opened, but 'a.txt' and 'b.txt' were given"},
      {{""}, "an empty file name was given"},
  };
  for (const auto& [arguments, why] : cases) {
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.What, Action::Refuse) << ::testing::PrintToString(arguments);
    EXPECT_EQ(line.Refusal, why);
  }
}

TEST(MissingFileRefusal, FindsAFileByItsBytesWhateverTheirEncoding) {
  QTemporaryDir folder;
  // Not UTF-8: a name from an older system, or another locale's.
  const std::string name = QFile::encodeName(folder.path()).toStdString() + "/\xff\xfe-\x82\xa0.txt";
  // Filled in by hand rather than parsed, so only the look-up of the file is tested. The same
  // object is asked before and after the file is made.
  CommandLine line;
  line.File = name;
  EXPECT_EQ(MissingFileRefusal(line), std::optional<std::string>(name + ": no such file"));
  // Made with the system call because the name has to reach the disk byte for byte. Going through
  // a QString would decode it first, and \xff and \xfe cannot occur in UTF-8, so they would be
  // lost.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
  // Stops here if the file could not be made, since the check below would then fail for the wrong
  // reason.
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ(MissingFileRefusal(line), std::nullopt);
}

struct ProgramRun {
  // Is -1 when the program crashed or did not finish in time. A program that ends normally gives 0
  // to 255 here, so the two cannot be confused.
  int ExitCode;
  QString Out;
  QString Err;
};

// The program run with arguments; withoutDisplay: no platform named and no display to find, as
// on a server or in a terminal of another machine.
ProgramRun RunProgram(const QStringList& arguments, bool withoutDisplay = false) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (withoutDisplay) {
    // Takes out the platform inserted just above as well as any display inherited from whoever
    // runs the tests.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QString::fromLatin1(name));
  }
  // Should the program get as far as its window, the user's settings stay out of reach.
  QTemporaryDir home;
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  // Has to come before start(), because a process gets its environment when it is started.
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(KABEFUDA_PROGRAM), arguments);
  // Waits up to 60 seconds, so a program that opened its window instead of ending fails the test
  // rather than hanging it. A program that could not be started also ends up here.
  if (!program.waitForFinished(60000)) {
    program.kill();
    // Waits for the killed process to be gone before the QProcess is destroyed, which must not
    // happen while it still runs.
    program.waitForFinished();
    return {-1, {}, QStringLiteral("did not end")};
  }
  // An exit code means something only after a normal exit, so a crash is turned into -1.
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(Program, HelpAndVersionPrintAndEndWithZero) {
  const ProgramRun help = RunProgram({QStringLiteral("--help")});
  EXPECT_EQ(help.ExitCode, 0);
  // Only the usage line is fixed; the text after it may change without touching this test.
  EXPECT_TRUE(help.Out.startsWith(QStringLiteral("Usage: kabefuda [--lang en|ja] [--edit] [FILE]\n"))) << help.Out.toStdString();
  EXPECT_EQ(help.Err, QString());

  const ProgramRun version = RunProgram({QStringLiteral("--version")});
  EXPECT_EQ(version.ExitCode, 0);
  // The version is a string literal from the build, joined to its neighbours by the compiler.
  EXPECT_EQ(version.Out, QStringLiteral("kabefuda " KABEFUDA_VERSION "\n"));
  EXPECT_EQ(version.Err, QString());
}

TEST(Program, ABadOptionOrAMissingFileIsSaidOnStandardErrorWithTwo) {
  const std::pair<QStringList, QString> cases[] = {
      {{"--bogus"}, "kabefuda: unknown option '--bogus'\nTry 'kabefuda --help'.\n"},
      {{"--lang", "xx"}, "kabefuda: unknown language 'xx' for --lang (en or ja)\nTry 'kabefuda --help'.\n"},
      {{"/no/such/folder/Kabefuda001.txt"}, "kabefuda: /no/such/folder/Kabefuda001.txt: no such file\n"},
      // Qt's own options are taken out first; what is left is still checked.
      {{"-platform", "offscreen", "--bogus"}, "kabefuda: unknown option '--bogus'\nTry 'kabefuda --help'.\n"},
  };
  for (const auto& [arguments, said] : cases) {
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.ExitCode, ExitUsage) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.Out, QString());
    // Compares only the end, so lines written earlier to standard error do not fail the test.
    EXPECT_TRUE(run.Err.endsWith(said)) << run.Err.toStdString();
  }
}

// Help and version whose text is lost (standard output a full device) end with 1 and say why.
TEST(Program, HelpAndVersionLostOnAFullOutputEndWithAFailureSaid) {
  QTemporaryDir folder;
  const testing::NonRegularFiles nodes(folder.path().toStdString());
  // Our own node of the full device when we may make one; else the system's, only written to.
  const QString full = nodes.HasDevice() ? QString::fromStdString(nodes.Device()) : QStringLiteral("/dev/full");
  for (const char* option : {"--help", "--version"}) {
    QProcess program;
    program.setStandardOutputFile(full);
    program.start(QStringLiteral(KABEFUDA_PROGRAM), {QString::fromLatin1(option)});
    ASSERT_TRUE(program.waitForFinished(60000)) << option;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option;
    EXPECT_EQ(program.exitCode(), 1) << option;
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()),
              QStringLiteral("kabefuda: standard output: %1\n").arg(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << option;
  }
  if (nodes.HasDevice()) {
    EXPECT_EQ(testing::KindAt(nodes.Device()), std::filesystem::file_type::character);
  }
}

// Nothing needs a display before the command line is read: a mistake, help or version is
// answered on a machine without one, not cut short by the platform.
TEST(Program, AnswersTheCommandLineWithoutADisplay) {
  const ProgramRun unknown = RunProgram({QStringLiteral("-x")}, true);
  EXPECT_EQ(unknown.ExitCode, ExitUsage);
  // Compared whole, unlike the runs on the offscreen platform: a complaint from Qt about the
  // missing display would show up here.
  EXPECT_EQ(unknown.Err, QStringLiteral("kabefuda: unknown option '-x'\nTry 'kabefuda --help'.\n"));
  // -reverse takes no value, so the path after it is still the file to open.
  const ProgramRun missing = RunProgram({QStringLiteral("-reverse"), QStringLiteral("/no/such/file.txt")}, true);
  EXPECT_EQ(missing.ExitCode, ExitUsage);
  EXPECT_EQ(missing.Err, QStringLiteral("kabefuda: /no/such/file.txt: no such file\n"));
  const ProgramRun version = RunProgram({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-v")}, true);
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Out, QStringLiteral("kabefuda " KABEFUDA_VERSION "\n"));
}

// A file named at start, in the window.
class StartFileTest : public testing::FormTest {
 protected:
  // Writes the lines with CR LF endings under the test's temporary folder and returns the full
  // path. An existing file of that name is replaced. The file is closed on return, so the whole
  // text is on disk before it is opened. A failed open is reported with EXPECT, because ASSERT
  // cannot be used in a function that returns a value.
  QString Write(const QString& subfolder, const QString& name, const std::vector<std::string>& lines) {
    QDir(folder.path()).mkpath(subfolder);
    const QString path = QDir(folder.path()).filePath(subfolder + QLatin1Char('/') + name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines) file.write((line + "\r\n").c_str());
    return path;
  }
  // Turns the path into the bytes the file system uses and hands over to the overload below, which
  // takes names that no QString could hold.
  void OpenAtStart(const QString& path, FileKind kind = FileKind::Game) {
    OpenAtStart(QFile::encodeName(path).toStdString(), kind);
  }
  void OpenAtStart(const std::string& path, FileKind kind = FileKind::Game) {
    // Opens the file, lets the queued events run and then finishes the loading, so a test can look
    // at the form as soon as this returns.
    form->OpenFileAtStart(path, kind);
    QCoreApplication::processEvents();
    FinishLoading();
  }
};

// For play, as a player opening it from a file manager expects: ready to start, the puzzle panel on show.
TEST_F(StartFileTest, AProblemOpensForPlayReadyToStartAndItsFolderBecomesTheFolderOnShow) {
  OpenAtStart(Write(QStringLiteral("problems"), QStringLiteral("Kabefuda3.txt"), testing::Problem3x3));
  EXPECT_EQ(e().View().board.Rows, 3);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda3");
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_TRUE(Button("ButtonStart")->isEnabled());
  EXPECT_FALSE(Panel("PanelPuzzle")->isHidden());
  EXPECT_TRUE(Panel("PanelMondai")->isHidden());
  EXPECT_EQ(ShownFolder(), QDir(folder.path()).filePath(QStringLiteral("problems")));
  // The records file of that folder was read (and made), as an open through the dialog does.
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("problems/RecKabefuda.txt"))));
  EXPECT_TRUE(dialogs->Log.isEmpty()) << dialogs->Log.join('|').toStdString();
}

// --edit: as the problem's open command would.
TEST_F(StartFileTest, WithEditAProblemOrASavedGameOpensForEditing) {
  std::vector<std::string> game = testing::Problem3x3;
  // The first added line announces one move and the second is that move, which makes the problem a
  // saved game.
  game.insert(game.end(), {"   1     75", "1   1   1"});
  for (const auto& [name, lines] : {std::pair{QStringLiteral("Kabefuda3.txt"), testing::Problem3x3},
                                    std::pair{QStringLiteral("Kabefuda3_.txt"), game}}) {
    // Both files go through the same window, so the second is opened while the first is being
    // edited.
    OpenAtStart(Write(QStringLiteral("edit"), name, lines), FileKind::Problem);
    EXPECT_EQ(e().View().board.Rows, 3);
    EXPECT_EQ(e().View().Mode, ProgramMode::Editing);
    // The saved game holds one move, so 0 shows that its moves were left out.
    EXPECT_EQ(e().View().history.MoveCount, 0) << "the problem alone";
    EXPECT_FALSE(Panel("PanelMondai")->isHidden());
    EXPECT_TRUE(Panel("PanelPuzzle")->isHidden());
  }
  EXPECT_TRUE(dialogs->Log.isEmpty()) << dialogs->Log.join('|').toStdString();
}

TEST_F(StartFileTest, ASavedGameOpensAsAGameWithItsMovesReplayed) {
  std::vector<std::string> game = testing::Problem3x3;
  game.insert(game.end(), {"   1     75", "1   1   1"});
  OpenAtStart(Write(QStringLiteral("games"), QStringLiteral("Kabefuda3_.txt"), game));
  EXPECT_EQ(e().View().history.MoveCount, 1);
  // The one recorded move coloured this cell, so the move was played on the board and not just
  // counted.
  EXPECT_EQ(StateAt(1, 1), csGreen);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(Panel("PanelPuzzle")->isHidden());
  EXPECT_TRUE(Panel("PanelMondai")->isHidden());
  EXPECT_TRUE(Button("ButtonContinue")->isEnabled());
}

TEST_F(StartFileTest, AFileWhoseNameIsNotUtf8OpensByItsBytes) {
  const std::string folderBytes = QFile::encodeName(folder.path()).toStdString() + "/\xe8\xa9\xa6\xff";
  ASSERT_EQ(::mkdir(folderBytes.c_str(), 0755), 0);
  const std::string file = folderBytes + "/Kabefuda\xfe" + "3.txt";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, testing::CrLfText(testing::Problem3x3), error)) << error;
  OpenAtStart(file);
  EXPECT_TRUE(dialogs->Log.isEmpty()) << dialogs->Log.join('|').toStdString();
  EXPECT_EQ(e().View().board.Rows, 3);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda\xfe" "3");
  EXPECT_EQ(e().Folder(), folderBytes);
  EXPECT_TRUE(FileExists(folderBytes + "/RecKabefuda.txt"));
}

TEST_F(StartFileTest, ADamagedFileShowsTheWindowWithTheRefusalAndTheBuiltInProblem) {
  std::vector<std::string> cutShort = testing::Problem3x3;
  // Announces five moves but gives one, so the record ends too early.
  cutShort.insert(cutShort.end(), {"   5     75", "1   1   1"});
  const std::pair<std::vector<std::string>, QString> cases[] = {
      {{"   0   3"}, QStringLiteral("Message 盤の大きさが正しくありません（縦横とも1～126）")},
      {cutShort, QStringLiteral("Message 手の記録が途中で切れています")},
  };
  for (const auto& [lines, message] : cases) {
    // Both cases share one window, so the first case's message has to go before the second is
    // compared.
    dialogs->Log.clear();
    // The second case overwrites the first one's file, as both use the same name.
    OpenAtStart(Write(QStringLiteral("damaged"), QStringLiteral("Kabefuda9.txt"), lines));
    EXPECT_EQ(dialogs->Log, QStringList{message});
    // The built-in board has 50 rows, so neither the refused file's size nor the 3 rows of the
    // cut-short game reached the window.
    EXPECT_EQ(e().View().board.Rows, 50);
    EXPECT_EQ(e().View().PuzzleName, "Kabefuda000");
  }
}

}  // namespace
}  // namespace kabefuda
