// Lock files: made already held and removed when let go, taken over from a program that ended
// without letting go (killed), refused while a running program holds them, and never made or
// written through something else at their name.
#include "files/FileLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "files/FileBytes.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

namespace fs = std::filesystem;
using testing::HangGuard;
using testing::TempFolder;
using Outcome = FileLock::Outcome;

// What one call to FileLock::Take gave back. Result starts without a value and relies on Take to
// set it. The lock lasts as long as Lock does, so an Attempt kept in a variable holds the file,
// while an unnamed one lets go at the end of its statement.
struct Attempt {
  std::unique_ptr<FileLock> Lock;
  Outcome Result;
  std::string Why;
};

Attempt Take(const std::string& path) {
  Attempt attempt;
  attempt.Lock = FileLock::Take(path, attempt.Result, attempt.Why);
  return attempt;
}

TEST(FileLock, IsMadeHeldAndRemovedWhenLetGo) {
  TempFolder folder;
  const std::string path = folder.File("copy-1.lock");
  Attempt first = Take(path);
  ASSERT_EQ(first.Result, Outcome::Taken) << first.Why;
  ASSERT_TRUE(first.Lock);
  EXPECT_EQ(first.Lock->Path(), path);
  EXPECT_EQ(ReadFileBytes(path), std::to_string(::getpid()) + "\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // Held: nobody else takes it, nor removes it.
  EXPECT_EQ(Take(path).Result, Outcome::HeldByAnother);
  // The lock in first is still alive here, so the refusal comes from a holder in this same
  // process.
  EXPECT_FALSE(FileLock::RemoveIfNobodyHolds(path));

  first.Lock.reset();
  EXPECT_FALSE(fs::exists(path));
  // This second lock is a temporary and is gone by the semicolon, so the folder can be counted as
  // empty on the next line.
  EXPECT_EQ(Take(path).Result, Outcome::Taken);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 0) << "no temporary left";
}

TEST(FileLock, OfAProgramKilledIsTakenOverOrRemoved) {
  TempFolder folder;
  const std::string path = folder.File("copy-1.lock");
  const pid_t child = ::fork();
  // The child leaves through _exit, so neither the destructor of its lock nor that of the
  // inherited folder runs. Exit code 0 tells the parent that the lock was really taken.
  if (child == 0) {
    Outcome outcome;
    std::string why;
    auto lock = FileLock::Take(path, outcome, why);
    ::_exit(lock ? 0 : 1);  // ended without letting go: the file stays
  }
  int status = 0;
  // Waiting first makes sure the holder has ended before the parent tries the same path.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(fs::exists(path));

  Attempt taken = Take(path);
  EXPECT_EQ(taken.Result, Outcome::Taken);
  taken.Lock.reset();

  std::string error;
  // The text is no process number, so the removal below depends on nobody holding the file, not on
  // what it says.
  ASSERT_TRUE(WriteFileAtomically(path, "left by an older program\n", error)) << error;
  EXPECT_TRUE(FileLock::RemoveIfNobodyHolds(path));
  EXPECT_FALSE(fs::exists(path));
}

TEST(FileLock, SomethingElseAtItsNameIsNoLockAndStaysAsItIs) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("victim.txt"), "victim", error));
  fs::create_symlink("victim.txt", folder.File("link.lock"));
  // Making a lock through this link would create gone.txt, which is checked for at the end.
  fs::create_symlink("gone.txt", folder.File("dangling.lock"));
  fs::create_directory(folder.File("folder.lock"));
  ASSERT_EQ(::mkfifo(folder.File("pipe.lock").c_str(), 0644), 0);

  // Opening a pipe can block until its other end is opened, so the calls run under a guard.
  HangGuard guard;
  for (const std::string name : {"link.lock", "dangling.lock", "folder.lock", "pipe.lock"}) {
    EXPECT_EQ(Take(folder.File(name)).Result, Outcome::NotALock) << name;
    EXPECT_FALSE(FileLock::RemoveIfNobodyHolds(folder.File(name))) << name;
  }
  EXPECT_EQ(ReadFileBytes(folder.File("victim.txt")), "victim");
  EXPECT_EQ(fs::read_symlink(folder.File("link.lock")), "victim.txt");
  EXPECT_FALSE(fs::exists(folder.File("gone.txt")));
  EXPECT_TRUE(fs::is_directory(folder.File("folder.lock")));
  EXPECT_TRUE(fs::is_fifo(folder.File("pipe.lock")));
}

TEST(FileLock, CannotBeMadeWhereNoFileCanBeAndSaysWhy) {
  TempFolder folder;
  const Attempt missing = Take(folder.File("gone/copy-1.lock"));
  EXPECT_EQ(missing.Result, Outcome::CannotMake);
  EXPECT_EQ(missing.Why, std::strerror(ENOENT));
  {
    // With a limit of 0 bytes not even the process number can be written. The block ends the limit
    // before the folder is counted.
    testing::FileSizeLimit full(0);  // as a full disk: root is stopped too
    const Attempt none = Take(folder.File("copy-1.lock"));
    EXPECT_EQ(none.Result, Outcome::CannotMake);
    EXPECT_EQ(none.Why, std::strerror(EFBIG));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 0) << "nothing left";
}

}  // namespace
}  // namespace kabefuda
