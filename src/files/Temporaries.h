// What the files layer's writers share, for its own files only (FileBytes.cpp, FileLock.cpp): the
// temporaries a write or a lock is made under, and descriptors that close themselves.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <string>

namespace kabefuda::detail {

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Gives the descriptor up to the caller, who closes it.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct FolderAndName {
  std::string Folder;
  std::string Name;
};

// The folder part ("." when there is none, "/" for the root) and the last name of path.
FolderAndName SplitPath(const std::string& path);

// Whether name in folder is, right now, the very file opened (not a link to it, not a file put in
// its place since).
bool NameLeadsTo(int folder, const std::string& name, const struct stat& opened);

// The start of every temporary's name for the target called name, short enough that with its
// suffix it fits in nameMax bytes (TemporaryPrefixIn asks the folder for its limit).
std::string TemporaryPrefixOf(const std::string& name, std::size_t nameMax);
std::string TemporaryPrefixIn(int folder, const std::string& name);

// Creates a new temporary in folder whose name begins with prefix, private to its owner (0600)
// and locked by this writer until the descriptor is closed. Returns the descriptor and the
// temporary's name, or -1 with errno set.
int CreateTemporary(int folder, const std::string& prefix, std::string& name);

}  // namespace kabefuda::detail
