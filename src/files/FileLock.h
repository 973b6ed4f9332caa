// Lock files that say "a running program holds this": a program holds one while it keeps it
// open with the system's lock on it (flock), and lets go of it however it ends, killed included,
// since the system drops the lock with the process. A lock file nobody holds is a leftover of a
// program that was killed; the next program to ask takes it over, or removes it.
//
// A new lock file is made whole and locked under a temporary name and then linked to its name,
// which never follows a link and fails when the name is taken: it appears already held, and
// nothing at its name, a link least of all, is ever written through. The holder removes it when
// it lets go, so that no lock file stays behind after a normal end.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace kabefuda {

class FileLock {
 public:
  enum class Outcome {
    Taken,          // this program holds it now
    HeldByAnother,  // a running program holds it
    NotALock,       // something that is no lock file is at its name: a link, a folder, a pipe...
    CannotMake,     // no lock file is there and none can be made (a read-only folder, a full disk)
  };

  // Takes the lock file at path: made when absent, taken over when nobody holds it. The lock on
  // success; else nothing, with the outcome and, for CannotMake, the system's reason in why.
  static std::unique_ptr<FileLock> Take(const std::string& path, Outcome& outcome, std::string& why);

  // Removes the lock file at path when nobody holds it; true when it did.
  static bool RemoveIfNobodyHolds(const std::string& path);

  // Lets go: the lock file is removed (when it is still the one taken) and unlocked.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  const std::string& Path() const { return path_; }

 private:
  FileLock(std::string path, int fd, dev_t device, ino_t inode);

  std::string path_;
  int fd_;
  dev_t device_;
  ino_t inode_;
};

}  // namespace kabefuda
