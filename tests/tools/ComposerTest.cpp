// The composer on the command line: it reads files as the program does (regular files only, never
// waiting on a pipe, at most 16 MiB), and takes --time-limit only as a positive, finite number of
// seconds up to a day; make prints a problem at the level asked that grade reads back, and grade
// gives the verdict where there is no level. Run as a separate process.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/FileBytes.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::HangGuard;
using testing::TempFolder;

struct ComposerRun {
  int Status = -1;  // the exit status; -1 when it did not exit by itself
  std::string Out;
  std::string Err;
};

// The composer with arguments, its output kept in files of folder.
ComposerRun RunComposer(const TempFolder& folder, const std::vector<std::string>& arguments) {
  const std::string out = folder.File("out.txt"), err = folder.File("err.txt");
  const pid_t child = ::fork();
  if (child == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    std::vector<char*> argv{const_cast<char*>(KABEFUDA_COMPOSER)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(KABEFUDA_COMPOSER, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out).value_or(""), ReadFileBytes(err).value_or("")};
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
  const std::string file = folder.File(name);
  std::string why;
  EXPECT_TRUE(WriteFileAtomically(file, text, why)) << why;
  return file;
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

}  // namespace
}  // namespace kabefuda
