// The records file read again, merged and replaced under its lock.
#include "files/RecordsUpdate.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "files/FileBytes.h"
#include "files/FileLock.h"
#include "files/PuzzleText.h"
#include "files/Temporaries.h"

namespace kabefuda {

namespace {

// Another program holds the lock only while it reads and writes one small file.
constexpr auto LockWait = std::chrono::milliseconds(5);
constexpr int LockTries = 1000;  // five seconds at most

std::unique_ptr<FileLock> TakeRecordsLock(const std::string& recordsPath) {
  for (int attempt = 0; attempt < LockTries; ++attempt) {
    FileLock::Outcome outcome;
    std::string why;
    auto lock = FileLock::Take(RecordsLockPathOf(recordsPath), outcome, why);
    // A folder where no lock can be made takes no records file either: the write says why.
    if (lock || outcome != FileLock::Outcome::HeldByAnother) return lock;
    std::this_thread::sleep_for(LockWait);
  }
  return nullptr;
}

// The file's lines as they are now; nothing when there is no file to merge into.
std::optional<std::vector<std::string>> LinesNow(const std::string& path) {
  std::string why;
  const auto bytes = ReadFileBytes(path, why);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

}  // namespace

std::string RecordsLockPathOf(const std::string& recordsPath) {
  const auto [folder, name] = detail::SplitPath(recordsPath);
  return folder + "/." + name + ".kabefuda-lock";
}

bool SaveRecordsMerging(RecordBook& book, const std::string& name, std::string& error) {
  const std::unique_ptr<FileLock> lock = TakeRecordsLock(book.FilePath);
  if (auto now = LinesNow(book.FilePath)) {
    const std::string ours = book.MemoRecord[book.RecordLineIndex];
    const RecordPlace place = FindRecordLine(*now, name);
    const int32_t theirs = place.Found ? RecordTimeOf((*now)[place.Index], name) : NoRecord;
    if (place.Found && theirs <= book.BestTime)
      book.BestTime = theirs;  // set meanwhile by another program, and at least as good
    else if (place.Found)
      (*now)[place.Index] = ours;
    else
      now->insert(now->begin() + static_cast<std::ptrdiff_t>(place.Index), ours);
    book.MemoRecord = std::move(*now);
    book.RecordLineIndex = place.Index;
  }
  return WriteFileAtomically(book.FilePath, RecordsText(book.MemoRecord), error);
}

}  // namespace kabefuda
