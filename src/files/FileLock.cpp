// Lock files held with the system's file lock, made by a link from a locked temporary.
#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/Temporaries.h"

namespace kabefuda {

namespace {

using detail::Descriptor;

constexpr int OpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
// Another program may take a lock file over, or remove it, between two of our steps; each
// change sends us round again, and a few rounds always settle it.
constexpr int Rounds = 16;

// Makes a new lock file at name: a temporary, locked and holding the process id for a person
// who looks, linked to name. The descriptor, or -1 with errno set (EEXIST when name is taken).
int MakeLockFile(int folder, const std::string& name) {
  std::string temporaryName;
  Descriptor temporary(detail::CreateTemporary(folder, detail::TemporaryPrefixIn(folder, name), temporaryName));
  if (!temporary) return -1;
  const std::string pid = std::to_string(::getpid()) + "\n";
  const ssize_t written = ::write(temporary.get(), pid.data(), pid.size());
  int linked = -1;
  if (written == static_cast<ssize_t>(pid.size()))
    linked = ::linkat(folder, temporaryName.c_str(), folder, name.c_str(), 0);
  else if (written >= 0)
    errno = ENOSPC;
  const int reason = errno;
  ::unlinkat(folder, temporaryName.c_str(), 0);
  if (linked != 0) {
    errno = reason;
    return -1;
  }
  return temporary.release();
}

}  // namespace

FileLock::FileLock(std::string path, int fd, dev_t device, ino_t inode)
    : path_(std::move(path)), fd_(fd), device_(device), inode_(inode) {}

FileLock::~FileLock() {
  // Removed first and unlocked after: a program that opened it meanwhile finds, once it gets the
  // lock, that the name no longer leads to it, and starts again.
  const auto [folderPath, name] = detail::SplitPath(path_);
  const Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat held;
  held.st_dev = device_;
  held.st_ino = inode_;
  if (folder && detail::NameLeadsTo(folder.get(), name, held)) ::unlinkat(folder.get(), name.c_str(), 0);
  ::close(fd_);
}

std::unique_ptr<FileLock> FileLock::Take(const std::string& path, Outcome& outcome, std::string& why) {
  why.clear();
  const auto [folderPath, name] = detail::SplitPath(path);
  const Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    why = std::strerror(errno);
    outcome = Outcome::CannotMake;
    return nullptr;
  }
  for (int round = 0; round < Rounds; ++round) {
    Descriptor fd(::openat(folder.get(), name.c_str(), OpenFlags));
    if (!fd && errno == ENOENT) {
      Descriptor made(MakeLockFile(folder.get(), name));
      if (!made && errno == EEXIST) continue;  // another program made one first
      if (!made) {
        why = std::strerror(errno);
        outcome = Outcome::CannotMake;
        return nullptr;
      }
      struct stat st;
      ::fstat(made.get(), &st);
      outcome = Outcome::Taken;
      return std::unique_ptr<FileLock>(new FileLock(path, made.release(), st.st_dev, st.st_ino));
    }
    struct stat st;
    if (!fd) {
      // A symbolic link at the name (O_NOFOLLOW) or anything that cannot even be opened.
      if (errno == ELOOP || errno == ENXIO || errno == ENODEV) {
        outcome = Outcome::NotALock;
        return nullptr;
      }
      why = std::strerror(errno);
      outcome = Outcome::CannotMake;
      return nullptr;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
      outcome = Outcome::NotALock;
      return nullptr;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      outcome = Outcome::HeldByAnother;
      return nullptr;
    }
    // Nobody held it: its program ended without letting go. Ours, if the name still leads to it.
    if (!detail::NameLeadsTo(folder.get(), name, st)) continue;
    outcome = Outcome::Taken;
    return std::unique_ptr<FileLock>(new FileLock(path, fd.release(), st.st_dev, st.st_ino));
  }
  outcome = Outcome::HeldByAnother;
  return nullptr;
}

bool FileLock::RemoveIfNobodyHolds(const std::string& path) {
  const auto [folderPath, name] = detail::SplitPath(path);
  const Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return false;
  const Descriptor fd(::openat(folder.get(), name.c_str(), OpenFlags));
  struct stat st;
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
  return detail::NameLeadsTo(folder.get(), name, st) && ::unlinkat(folder.get(), name.c_str(), 0) == 0;
}

}  // namespace kabefuda
