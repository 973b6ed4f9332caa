// Deciding where a folder's records and answers go, and naming its place in the user's data folder.
#include "files/RecordsFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileBytes.h"
#include "files/Records.h"

namespace kabefuda {

namespace {

constexpr size_t LongestPlaceName = 200;

bool KeptAsItIs(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '.' ||
         byte == '_';
}

// A component written so that it holds no '/', no '-' and no '~', and does not begin with '.'
// (no hidden name, no "." or "..").
void AppendEscaped(std::string& name, std::string_view component) {
  for (size_t k = 0; k < component.size(); ++k) {
    const auto byte = static_cast<unsigned char>(component[k]);
    if (KeptAsItIs(byte) && !(k == 0 && byte == '.')) {
      name += static_cast<char>(byte);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      name += escaped;
    }
  }
}

// FNV-1a, 64 bits: stable from one run and one machine to the next.
uint64_t HashOf(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The name cut to fit with its hash, never inside a %XX.
std::string ShortenedPlaceName(const std::string& name, std::string_view path) {
  size_t cut = LongestPlaceName - 17;
  if (name[cut - 1] == '%') cut -= 1;
  else if (name[cut - 2] == '%') cut -= 2;
  char hash[18];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(HashOf(path)));
  return name.substr(0, cut) + hash;
}

// The folders kept read-only, by device and inode: the same folder under any of its names.
std::mutex keptReadOnlyLock;
std::vector<std::pair<dev_t, ino_t>> keptReadOnly;

}  // namespace

void KeepReadOnly(const std::string& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  const std::lock_guard<std::mutex> guard(keptReadOnlyLock);
  keptReadOnly.emplace_back(st.st_dev, st.st_ino);
}

void ForgetKeptReadOnly() {
  const std::lock_guard<std::mutex> guard(keptReadOnlyLock);
  keptReadOnly.clear();
}

bool IsKeptReadOnly(const std::string& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return false;
  const std::lock_guard<std::mutex> guard(keptReadOnlyLock);
  for (const auto& [device, inode] : keptReadOnly)
    if (device == st.st_dev && inode == st.st_ino) return true;
  return false;
}

bool FolderTakesNewFiles(const std::string& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if ((st.st_mode & 0222) == 0) return false;
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string RecordsPlaceNameOf(const std::string& puzzleFolder) {
  const std::string path = std::filesystem::path(puzzleFolder).lexically_normal().string();
  std::string name;
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      if (!name.empty()) name += '-';
      AppendEscaped(name, std::string_view(path).substr(start, end - start));
    }
    start = end + 1;
  }
  // The root's place: no other folder's name is a lone dash.
  if (name.empty()) return "-";
  return name.size() > LongestPlaceName ? ShortenedPlaceName(name, path) : name;
}

std::string RecordsFolderOf(const std::string& puzzleFolder, const std::string& userDataFolder) {
  if (userDataFolder.empty() || (FolderTakesNewFiles(puzzleFolder) && !IsKeptReadOnly(puzzleFolder)))
    return puzzleFolder;
  return userDataFolder + "/" + RecordsPlacesFolderName + "/" + RecordsPlaceNameOf(puzzleFolder);
}

std::string RecordsFileToRead(const std::string& puzzleFolder, const std::string& folder) {
  const std::string own = AbsolutePath(folder + "/" + RecordsFileName);
  if (FileExists(own) || folder == puzzleFolder || IsKeptReadOnly(puzzleFolder)) return own;
  return AbsolutePath(puzzleFolder + "/" + RecordsFileName);
}

bool MakeFolders(const std::string& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) return true;
  error = folder + ": " + ec.message();
  return false;
}

}  // namespace kabefuda
