// The composer on the command line: it reads files as the program does (regular files only, never
// waiting on a pipe, at most 16 MiB), and takes --time-limit only as a positive, finite number of
// seconds up to a day; make prints a problem at the level asked that grade reads back, and grade
// gives the verdict where there is no level. Run as a separate process.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/FileBytes.h"
#include "support/ComposerRun.h"
#include "support/NonRegularFiles.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::HangGuard;
using testing::TempFolder;

using testing::ComposerRun;

ComposerRun RunComposer(const TempFolder& folder, const std::vector<std::string>& arguments,
                        const std::string& stdoutPath = {}) {
  return testing::RunComposerAt(KABEFUDA_COMPOSER, folder, arguments, stdoutPath);
}

// The composer run where no file can grow at all (a file-size limit of 0, which stops root too),
// its standard error read through a pipe: a command that should write nothing anywhere writes
// nothing even when it is faulty, and the status still tells.
ComposerRun RunComposerWritingNoFile(const std::vector<std::string>& arguments) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], 2);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    const rlimit none{0, 0};
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &none);
    std::vector<char*> argv{const_cast<char*>(KABEFUDA_COMPOSER)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(KABEFUDA_COMPOSER, argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  std::string err;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", err};
}

std::string Shown(const std::vector<std::string>& arguments) {
  std::string shown;
  for (const std::string& argument : arguments) shown += argument + " ";
  return shown;
}

const std::string Problem = KABEFUDA_SOURCE_DIR "/puzzles/Kabefuda001.txt";
const std::string Kabefuda001Level = "medium";

TEST(ComposerCheck, RefusesWhatIsNoPuzzleFileWithoutReadingIt) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("folder.txt"));
  ASSERT_EQ(::mkfifo(folder.File("pipe.txt").c_str(), 0644), 0);
  const int huge = ::open(folder.File("huge.txt").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(::ftruncate(huge, 100LL * 1024 * 1024), 0);  // sparse: no disk is filled
  ::close(huge);
  const std::pair<std::string, std::string> cases[] = {
      {folder.File("pipe.txt"), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {folder.File("folder.txt"), "a folder"},
      {folder.File("huge.txt"), "larger than 16777216 bytes"},
      {folder.File("missing.txt"), std::strerror(ENOENT)},
  };
  HangGuard guard;  // a pipe would hold a reader that blocks for ever
  for (const auto& [file, why] : cases) {
    const ComposerRun run = RunComposer(folder, {"check", file});
    EXPECT_EQ(run.Status, 1) << file;
    EXPECT_EQ(run.Out, file + ": undecided (cannot read the file: " + why + ")\n");
    EXPECT_EQ(run.Err, "") << file;
  }
}

TEST(ComposerCheck, TakesATimeLimitOfAPositiveFiniteNumberOfSecondsUpToADay) {
  TempFolder folder;
  for (const std::string limit : {"1e10", "9.3e9", "inf", "-inf", "nan", "abc", "-1", "0", "", " 5", "5s", "86400.5"}) {
    const ComposerRun run = RunComposer(folder, {"check", Problem, "--time-limit", limit});
    EXPECT_EQ(run.Status, 2) << "'" << limit << "'";
    EXPECT_EQ(run.Out, "") << "'" << limit << "'";
    EXPECT_TRUE(run.Err.starts_with("composer: --time-limit takes a number of seconds above 0, up to 86400 (a day)\n"))
        << run.Err;
  }
  EXPECT_EQ(RunComposer(folder, {"check", Problem, "--time-limit"}).Status, 2);
  for (const std::string limit : {"86400", "30", "0.5", "1e3"}) {
    const ComposerRun run = RunComposer(folder, {"check", Problem, "--time-limit", limit});
    EXPECT_EQ(run.Status, 0) << limit << ": " << run.Err;
    EXPECT_EQ(run.Out, Problem + ": 10 x 10; unique solution; medium: reasoning with connectivity suffices\n") << limit;
  }
}

// A puzzle text written to a file of folder.
std::string WritePuzzle(const TempFolder& folder, const std::string& name, const std::string& text) {
  return testing::WritePuzzleFile(folder, name, text);
}

TEST(ComposerMake, MakesAProblemAtEachLevelThatGradeAndCheckReadBack) {
  TempFolder folder;
  for (const std::string level : {"easy", "medium", "hard"}) {
    const ComposerRun made = RunComposer(folder, {"make", "8", "11", "--level", level, "--seed", "1"});
    ASSERT_EQ(made.Status, 0) << level << ": " << made.Err;
    EXPECT_TRUE(made.Err.starts_with("8 x 11, seed 1: " + level + ": ")) << made.Err;
    EXPECT_TRUE(made.Out.starts_with("   8  11")) << made.Out;
    const std::string file = WritePuzzle(folder, level + ".txt", made.Out);
    const ComposerRun graded = RunComposer(folder, {"grade", file});
    EXPECT_EQ(graded.Status, 0) << graded.Err;
    EXPECT_EQ(graded.Out, file + ": " + level + "\n");
    const ComposerRun checked = RunComposer(folder, {"check", file});
    EXPECT_TRUE(checked.Out.starts_with(file + ": 8 x 11; unique solution; " + level + ": ")) << checked.Out;
  }
  // The same seed makes the same problem.
  EXPECT_EQ(RunComposer(folder, {"make", "8", "11", "--level", "hard", "--seed", "1"}).Out,
            RunComposer(folder, {"make", "8", "11", "--seed", "1", "--level", "hard"}).Out);
}

TEST(ComposerMake, RefusesArgumentsItCannotUse) {
  TempFolder folder;
  const std::vector<std::string> cases[] = {
      {"make"},
      {"make", "8", "8"},
      {"make", "8", "8", "--level"},
      {"make", "8", "8", "--level", "search"},
      {"make", "8", "8", "--level", "Easy"},
      {"make", "0", "8", "--level", "easy"},
      {"make", "8", "127", "--level", "easy"},
      {"make", "8x", "8", "--level", "easy"},
      {"make", "8", "8", "--level", "easy", "--seed"},
      {"make", "8", "8", "--level", "easy", "--seed", "-1"},
      {"make", "8", "8", "--level", "easy", "--colour"},
      {"grade"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    const ComposerRun run = RunComposer(folder, arguments);
    std::string shown;
    for (const std::string& argument : arguments) shown += argument + " ";
    EXPECT_EQ(run.Status, 2) << shown;
    EXPECT_EQ(run.Out, "") << shown;
    EXPECT_TRUE(run.Err.starts_with("usage: ")) << shown << run.Err;
  }
}

TEST(ComposerGrade, SaysTheVerdictOfEachFileWithoutALevel) {
  TempFolder folder;
  const std::string open = WritePuzzle(folder, "open.txt",
                                       "   3   3\n+-----+\n|     |\n|     |\n|     |\n|     |\n|     |\n+-----+\n");
  // Six greens in a 3 x 5 room above a yellow row: only the search shows that one way alone keeps
  // yellow whole.
  const std::string beyond = WritePuzzle(
      folder, "beyond.txt",
      "   4   5\n+---------+\n|6        |\n|         |\n|         |\n|         |\n|         |\n+-------+-+\n"
      "|0      |0|\n+-------+-+\n");
  const std::string notPuzzle = WritePuzzle(folder, "notes.txt", "a shopping list\n");
  const std::string missing = folder.File("missing.txt");
  const ComposerRun run = RunComposer(folder, {"grade", Problem, open, beyond, notPuzzle, missing});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, Problem + ": " + Kabefuda001Level + "\n" + open + ": several solutions\n" + beyond +
                         ": beyond hard (search needed)\n" + notPuzzle + ": undecided (not a puzzle text)\n" +
                         missing + ": undecided (cannot read the file: " + std::strerror(ENOENT) + ")\n");
  EXPECT_EQ(RunComposer(folder, {"grade", Problem}).Status, 0);
}

// Every command that writes a file writes regular files only: a device, a pipe, a socket or a link
// to one as OUT is refused, named, and left as it was.
TEST(ComposerWrites, RefuseADevicePipeOrSocketAsTheFileToWrite) {
  TempFolder folder;
  const testing::NonRegularFiles nodes(folder.Path());
  HangGuard guard;  // opening the pipe to write would wait for a reader
  for (const std::string& node : nodes.All()) {
    const std::filesystem::file_type kind = testing::KindAt(node);
    const std::vector<std::string> commands[] = {
        {"compose", "10", "10", "1", node},
        {"compose", "10", "10", "1", folder.File("problem.txt"), node},
        {"solution", Problem, node},
        {"progress", Problem, node, "50", "60"},
    };
    for (const std::vector<std::string>& arguments : commands) {
      const ComposerRun run = RunComposer(folder, arguments);
      EXPECT_EQ(run.Status, 1) << Shown(arguments);
      EXPECT_EQ(run.Err, "composer: cannot write " + node + ": " + WriteRefusalNotRegularFile + "\n") << Shown(arguments);
      EXPECT_EQ(testing::KindAt(node), kind) << Shown(arguments);
    }
  }
}

// Output lost on standard output (a full device) is a failure said on standard error.
TEST(ComposerOutput, LostOnStandardOutputEndsWithAFailureSaid) {
  TempFolder folder;
  const testing::NonRegularFiles nodes(folder.Path());
  // Our own node of the full device when we may make one; else the system's, only written to.
  const std::string full = nodes.HasDevice() ? nodes.Device() : "/dev/full";
  const std::vector<std::string> commands[] = {
      {"make", "8", "8", "--level", "easy", "--seed", "1"},
      {"check", Problem},
      {"grade", Problem},
      {"lines", Problem},
      {"facts", Problem},
  };
  for (const std::vector<std::string>& arguments : commands) {
    const ComposerRun run = RunComposer(folder, arguments, full);
    EXPECT_EQ(run.Status, 1) << Shown(arguments);
    EXPECT_TRUE(run.Err.ends_with("composer: standard output: " + std::string(std::strerror(ENOSPC)) + "\n"))
        << Shown(arguments) << run.Err;
  }
  if (nodes.HasDevice()) {
    EXPECT_TRUE(std::filesystem::is_character_file(full));
  }
}

// bench-boards writes only into a folder that exists: an empty name (which would be the root) or a
// file is refused before a board is written.
TEST(ComposerBenchBoards, RefusesAnEmptyNameOrWhatIsNoFolder) {
  TempFolder folder;
  const std::string file = WritePuzzle(folder, "file.txt", "not a folder");
  const std::pair<std::string, std::string> cases[] = {
      {"", "composer: an empty folder name was given\n"},
      {file, "composer: " + file + ": not a folder\n"},
      {folder.File("missing"), "composer: " + folder.File("missing") + ": " + std::strerror(ENOENT) + "\n"},
  };
  for (const auto& [dir, said] : cases) {
    const ComposerRun run = RunComposerWritingNoFile({"bench-boards", dir});
    EXPECT_EQ(run.Status, 2) << "'" << dir << "'";
    EXPECT_TRUE(run.Err.starts_with("usage: ")) << run.Err;
    EXPECT_TRUE(run.Err.ends_with(said)) << run.Err;
  }
}

// Every number is read whole and within its range; the refusal names the option or operand.
TEST(ComposerNumbers, AreReadWholeAndWithinTheirRange) {
  TempFolder folder;
  const std::string out = folder.File("out-problem.txt");
  struct Case {
    std::vector<std::string> Arguments;
    std::string Said;
  };
  const std::string seeds = "SEED takes a whole number from 0 to 18446744073709551615";
  const Case cases[] = {
      {{"compose", "10", "10", "abc", out}, seeds + ", not 'abc'"},
      {{"compose", "10", "10", "-1", out}, seeds + ", not '-1'"},
      {{"compose", "10", "10", "12345678901234567890123", out}, seeds + ", not '12345678901234567890123'"},
      {{"compose", "10", "10", "18446744073709551616", out}, seeds + ", not '18446744073709551616'"},
      {{"compose", "10", "10", " 1", out}, seeds + ", not ' 1'"},
      {{"compose", "10x", "10", "1", out}, "ROWS takes a whole number from 1 to 126, not '10x'"},
      {{"compose", "10", "127", "1", out}, "COLS takes a whole number from 1 to 126, not '127'"},
      {{"compose", "10", "10", "1", out, "--greens", "101"}, "--greens takes a whole number from 0 to 100, not '101'"},
      {{"compose", "10", "10", "1", out, "--keep", "-5"}, "--keep takes a whole number from 0 to 100, not '-5'"},
      {{"compose", "10", "10", "1", out, "--trial", "-1"}, "--trial takes a whole number from 0 to 15876, not '-1'"},
      {{"compose", "10", "10", "1", out, "--trial", "4294967297"},
       "--trial takes a whole number from 0 to 15876, not '4294967297'"},
      {{"solution", Problem, out, "99999999999"}, "SECONDS takes a whole number from 0 to 999999, not '99999999999'"},
      {{"solution", Problem, out, "-600"}, "SECONDS takes a whole number from 0 to 999999, not '-600'"},
      {{"progress", Problem, out, "150", "60"}, "PERCENT takes a whole number from 0 to 100, not '150'"},
      {{"progress", Problem, out, "50", "4294967296"}, "SECONDS takes a whole number from 0 to 999999, not '4294967296'"},
      {{"make", "8", "8", "--level", "easy", "--seed", "18446744073709551616"},
       "--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
  };
  for (const Case& c : cases) {
    const ComposerRun run = RunComposer(folder, c.Arguments);
    EXPECT_EQ(run.Status, 2) << Shown(c.Arguments);
    EXPECT_EQ(run.Out, "") << Shown(c.Arguments);
    EXPECT_TRUE(run.Err.starts_with("usage: ")) << run.Err;
    EXPECT_TRUE(run.Err.ends_with("composer: " + c.Said + "\n")) << Shown(c.Arguments) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(out)) << Shown(c.Arguments);
  }
  // The ends of each range are taken: the largest seed, 0 and 100 percent, 0 trial cells.
  const std::vector<std::string> taken[] = {
      {"compose", "10", "10", "18446744073709551615", out, "--trial", "0", "--greens", "100", "--keep", "0"},
      {"make", "8", "8", "--level", "easy", "--seed", "18446744073709551615"},
      {"progress", Problem, out, "100", "999999"},
      {"solution", Problem, out, "0"},
  };
  for (const std::vector<std::string>& arguments : taken) {
    const ComposerRun run = RunComposer(folder, arguments);
    EXPECT_EQ(run.Status, 0) << Shown(arguments) << run.Err;
  }
  // The largest saved time is written as it was asked, not wrapped.
  ASSERT_EQ(RunComposer(folder, {"solution", Problem, out, "999999"}).Status, 0);
  EXPECT_NE(ReadFileBytes(out).value_or("").find(" 999999\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kabefuda
