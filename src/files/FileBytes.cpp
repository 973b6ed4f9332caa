// Whole-file reads and atomic writes on POSIX.
#include "files/FileBytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/Temporaries.h"

namespace kabefuda {

static_assert(MaxPuzzleFileBytes == 16 * 1024 * 1024, "MsgReadTooLarge names the bound");

namespace {

std::optional<std::string> Refuse(std::string& why, std::string reason) {
  why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& why, std::size_t maxBytes) {
  // Not blocking: opening a pipe that has no writer, or a line that has no carrier, would wait
  // forever. The descriptor is then examined, not the name, so what is checked is what is read.
  const detail::Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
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
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return Refuse(why, MsgReadTooLarge);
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
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) return Refuse(why, MsgReadTooLarge);
    bytes.append(buffer, static_cast<size_t>(n));
  }
  why.clear();
  return bytes;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::string why;
  return ReadFileBytes(path, why);
}

std::string ReadRefusalInEnglish(const std::string& why, std::size_t maxBytes) {
  if (why == MsgReadFolder) return "a folder";
  if (why == MsgReadNotRegularFile) return "not a regular file";
  if (why == MsgReadTooLarge) return "larger than " + std::to_string(maxBytes) + " bytes";
  return why;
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

// A temporary is named ".<target>.kabefuda-tmp-XXXXXX", X from the letters and digits: hidden,
// recognisable as ours, and tied to its target, so that the next save of that target finds the
// ones a killed save left behind and no other file.
namespace {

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
    path = !link.empty() && link.front() == '/' ? link : detail::SplitPath(path).Folder + "/" + link;
  }
  errno = ELOOP;
  return std::nullopt;
}

uint64_t HashOf(std::string_view bytes) {  // FNV-1a: the same for a name on every run
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

bool HasTemporarySuffix(std::string_view entry) {
  if (entry.size() < TemporaryMark.size() + TemporarySuffixLength) return false;
  for (const char c : entry.substr(entry.size() - TemporarySuffixLength))
    if (TemporarySuffixCharacters.find(c) == std::string_view::npos) return false;
  return entry.substr(0, entry.size() - TemporarySuffixLength).ends_with(TemporaryMark);
}

// A temporary of the target whose temporaries all begin with prefix.
bool IsTemporaryOf(std::string_view entry, std::string_view prefix) {
  return entry.size() == prefix.size() + TemporarySuffixLength && entry.starts_with(prefix) &&
         HasTemporarySuffix(entry);
}

// A temporary of any target whose name begins with targetPrefix.
bool IsTemporaryOfAnyTarget(std::string_view entry, std::string_view targetPrefix) {
  return entry.size() > 1 && entry[0] == '.' && entry.substr(1).starts_with(targetPrefix) &&
         HasTemporarySuffix(entry);
}

// Removes the temporaries of folder that match and were left by writes stopped before their
// rename. A temporary that another write is still writing is locked by it and stays.
template <typename Matches>
void RemoveStaleTemporariesMatching(int folder, Matches matches) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir))
    if (matches(std::string_view(entry->d_name))) stale.emplace_back(entry->d_name);
  ::closedir(dir);

  for (const std::string& name : stale) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(folder, name.c_str(), O_RDONLY | flags);
    if (fd < 0 && errno == EACCES) fd = ::openat(folder, name.c_str(), O_WRONLY | flags);
    const detail::Descriptor temporary(fd);
    struct stat opened;
    if (!temporary || ::fstat(temporary.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(temporary.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (detail::NameLeadsTo(folder, name, opened)) ::unlinkat(folder, name.c_str(), 0);
  }
}

uint64_t RandomBits() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  static std::atomic<uint64_t> counter = 0;  // no entropy yet: names need only differ, not be secret
  bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (static_cast<uint64_t>(::getpid()) << 32) ^ ++counter;
  return bits * 0x9E3779B97F4A7C15ull;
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

namespace detail {

FolderAndName SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool NameLeadsTo(int folder, const std::string& name, const struct stat& opened) {
  struct stat named;
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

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

std::string TemporaryPrefixIn(int folder, const std::string& name) {
  const long nameMax = ::fpathconf(folder, _PC_NAME_MAX);
  return TemporaryPrefixOf(name, nameMax > 0 ? static_cast<size_t>(nameMax) : NAME_MAX);
}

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

}  // namespace detail

void RemoveStaleTemporariesIn(const std::string& folderPath, std::string_view targetPrefix) {
  const detail::Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return;
  RemoveStaleTemporariesMatching(folder.get(),
                                 [&](std::string_view entry) { return IsTemporaryOfAnyTarget(entry, targetPrefix); });
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error, FileOwner owner) {
  const auto target = owner == FileOwner::User ? FinalTargetOf(path) : std::optional<std::string>(path);
  if (!target) return Fail(error, path);
  const auto [folderPath, name] = detail::SplitPath(*target);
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
  const detail::Descriptor folder(folderFd);
  if (!folder) return Fail(error, path);

  // The program's own file looks at what is at its name, not where a link there points: a link is
  // replaced like anything else, and lends the new file neither its target's mode nor its rights.
  struct stat st;
  const bool atName = ::fstatat(folder.get(), name.c_str(), &st, owner == FileOwner::User ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
  const bool exists = atName && !S_ISLNK(st.st_mode);
  if (exists && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return Fail(error, path);
  }
  if (exists && !S_ISREG(st.st_mode)) {
    error = path + ": " + WriteRefusalNotRegularFile;
    return false;
  }
  // A read-only file stays as it is. Root may write any file, so its permission bits count too: a
  // file that nobody may write is refused to everyone.
  if (exists && ::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0) return Fail(error, path);
  if (exists && (st.st_mode & 0222) == 0) {
    errno = EACCES;
    return Fail(error, path);
  }
  // The temporary is created private to its owner; it gets the mode of the file it replaces, or
  // the mode a new file of its owner gets.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = exists ? (st.st_mode & 07777) : owner == FileOwner::User ? (0666 & ~mask) : 0600;

  const std::string prefix = detail::TemporaryPrefixIn(folder.get(), name);
  if (readable)
    RemoveStaleTemporariesMatching(folder.get(), [&](std::string_view entry) { return IsTemporaryOf(entry, prefix); });
  std::string temporaryName;
  // Held open, and so locked, until after the rename: no other save takes it for a stale one.
  const detail::Descriptor temporary(detail::CreateTemporary(folder.get(), prefix, temporaryName));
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
