// Whole-file reads and atomic writes on POSIX.
#include "files/FileBytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace kabefuda {

static_assert(MaxPuzzleFileBytes == 16 * 1024 * 1024, "MsgReadTooLarge names the bound");

namespace {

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
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

std::optional<std::string> Refuse(std::string& why, std::string reason) {
  why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& why) {
  // Not blocking: opening a pipe that has no writer, or a line that has no carrier, would wait
  // forever. The descriptor is then examined, not the name, so what is checked is what is read.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st;
  if (!fd) {
    // Some files cannot be opened at all (a socket); say what they are rather than why.
    const int reason = errno;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      return Refuse(why, S_ISDIR(st.st_mode) ? MsgReadFolder : MsgReadNotRegularFile);
    return Refuse(why, std::strerror(reason));
  }
  if (::fstat(fd.get(), &st) != 0) return Refuse(why, std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return Refuse(why, MsgReadFolder);
  if (!S_ISREG(st.st_mode)) return Refuse(why, MsgReadNotRegularFile);
  if (static_cast<std::uintmax_t>(st.st_size) > MaxPuzzleFileBytes) return Refuse(why, MsgReadTooLarge);
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

  // The size is a hint only: a file may grow while it is read, and some report no size at all.
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refuse(why, std::strerror(errno));
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > MaxPuzzleFileBytes) return Refuse(why, MsgReadTooLarge);
    bytes.append(buffer, static_cast<size_t>(n));
  }
  why.clear();
  return bytes;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::string why;
  return ReadFileBytes(path, why);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

namespace {

// A temporary is named ".<target>.kabefuda-tmp-XXXXXX", X from the letters and digits: hidden,
// recognisable as ours, and tied to its target, so that the next save of that target finds the
// ones a killed save left behind and no other file.
constexpr std::string_view TemporaryMark = ".kabefuda-tmp-";
constexpr size_t TemporarySuffixLength = 6;
constexpr std::string_view TemporarySuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int MaxLinkHops = 40;  // as the system follows them

bool Fail(std::string& error, const std::string& path, int folder = -1, const std::string& temporary = {}) {
  const int reason = errno;
  if (!temporary.empty()) ::unlinkat(folder, temporary.c_str(), 0);
  error = path + ": " + std::strerror(reason);
  return false;
}

struct FolderAndName {
  std::string folder;
  std::string name;
};

FolderAndName SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The file a chain of symbolic links ends at, so that saving through a link replaces the file it
// points to and keeps the link. A path naming no file yet (or no link) is its own end.
std::optional<std::string> FinalTargetOf(std::string path) {
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return std::nullopt;
    if (static_cast<size_t>(n) == link.size()) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    link.resize(static_cast<size_t>(n));
    path = !link.empty() && link.front() == '/' ? link : SplitPath(path).folder + "/" + link;
  }
  errno = ELOOP;
  return std::nullopt;
}

uint64_t HashOf(std::string_view bytes) {  // FNV-1a: the same for a name on every run
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// The start of every temporary's name for the target called name, short enough that with its
// suffix it fits in nameMax bytes: a name the folder accepts must save. A name too long to be
// kept whole is cut at a character boundary and told apart from its neighbours by a hash of it.
std::string TemporaryPrefixOf(const std::string& name, size_t nameMax) {
  const size_t fixed = 1 + TemporaryMark.size() + TemporarySuffixLength;
  if (name.size() + fixed <= nameMax) return "." + name + std::string(TemporaryMark);
  char hash[20];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(HashOf(name)));
  const size_t hashLength = std::strlen(hash);
  size_t keep = nameMax > fixed + hashLength ? nameMax - fixed - hashLength : 0;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return "." + name.substr(0, keep) + hash + std::string(TemporaryMark);
}

bool IsTemporaryOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + TemporarySuffixLength || !entry.starts_with(prefix)) return false;
  for (const char c : entry.substr(prefix.size()))
    if (TemporarySuffixCharacters.find(c) == std::string_view::npos) return false;
  return true;
}

// Removes the temporaries that saves of the same target left when they were stopped before their
// rename. A temporary that another save is still writing is locked by it and stays.
void RemoveStaleTemporaries(int folder, const std::string& prefix) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir))
    if (IsTemporaryOf(entry->d_name, prefix)) stale.emplace_back(entry->d_name);
  ::closedir(dir);

  for (const std::string& name : stale) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(folder, name.c_str(), O_RDONLY | flags);
    if (fd < 0 && errno == EACCES) fd = ::openat(folder, name.c_str(), O_WRONLY | flags);
    const Descriptor temporary(fd);
    struct stat opened, named;
    if (!temporary || ::fstat(temporary.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(temporary.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
      ::unlinkat(folder, name.c_str(), 0);
  }
}

uint64_t RandomBits() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  static uint64_t counter = 0;  // no entropy yet: names need only differ, not be secret
  bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (static_cast<uint64_t>(::getpid()) << 32) ^ ++counter;
  return bits * 0x9E3779B97F4A7C15ull;
}

// Creates a new temporary of a target, private to its owner and locked by this writer until the
// descriptor is closed. Returns the descriptor and the temporary's name, or -1 with errno set.
int CreateTemporary(int folder, const std::string& prefix, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t bits = RandomBits();
    name = prefix;
    for (size_t i = 0; i < TemporarySuffixLength; ++i) {
      name += TemporarySuffixCharacters[bits % TemporarySuffixCharacters.size()];
      bits /= TemporarySuffixCharacters.size();
    }
    const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const auto target = FinalTargetOf(path);
  if (!target) return Fail(error, path);
  const auto [folderPath, name] = SplitPath(*target);
  if (name.empty() || name == "." || name == "..") {
    errno = EISDIR;
    return Fail(error, path);
  }
  // One descriptor of the folder serves the temporary, the rename and the flush, so they all act
  // on the same folder. A folder that may be written but not read is only written in: its stale
  // temporaries cannot be listed, nor the folder flushed.
  int folderFd = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool readable = folderFd >= 0;
  if (!readable && errno == EACCES) folderFd = ::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const Descriptor folder(folderFd);
  if (!folder) return Fail(error, path);

  struct stat st;
  const bool exists = ::fstatat(folder.get(), name.c_str(), &st, 0) == 0;
  // A read-only file stays as it is. Root may write any file, so its permission bits count too: a
  // file that nobody may write is refused to everyone.
  if (exists && ::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0) return Fail(error, path);
  if (exists && (st.st_mode & 0222) == 0) {
    errno = EACCES;
    return Fail(error, path);
  }
  // The temporary is created private to its owner; it gets the mode of the file it replaces, or
  // the mode a plain new file would get.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~mask);

  const long nameMax = ::fpathconf(folder.get(), _PC_NAME_MAX);
  const std::string prefix = TemporaryPrefixOf(name, nameMax > 0 ? static_cast<size_t>(nameMax) : NAME_MAX);
  if (readable) RemoveStaleTemporaries(folder.get(), prefix);
  std::string temporaryName;
  // Held open, and so locked, until after the rename: no other save takes it for a stale one.
  const Descriptor temporary(CreateTemporary(folder.get(), prefix, temporaryName));
  if (!temporary) return Fail(error, path);
  ::fchmod(temporary.get(), mode);
  if (!WriteAll(temporary.get(), bytes) || ::fsync(temporary.get()) != 0)
    return Fail(error, path, folder.get(), temporaryName);
  if (::renameat(folder.get(), temporaryName.c_str(), folder.get(), name.c_str()) != 0)
    return Fail(error, path, folder.get(), temporaryName);
  // Flushing the folder makes the new name itself survive a power loss. The bytes are in place
  // already, so a folder that cannot be flushed is no reason to call the save failed.
  if (readable) ::fsync(folder.get());
  return true;
}

}  // namespace kabefuda
