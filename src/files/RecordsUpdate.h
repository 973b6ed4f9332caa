// Saving a new record when other programs may be saving theirs into the same records file: the
// file is read again under a lock, this puzzle's line is merged into what it holds now, and the
// result replaces it atomically. Two programs solving in one folder then lose neither each
// other's puzzles nor a better time set meanwhile.
#pragma once

#include <string>

#include "files/Records.h"

namespace kabefuda {

// The lock file beside a records file, held while it is read and replaced: hidden, ours by its
// name, removed when let go (files/FileLock.h).
std::string RecordsLockPathOf(const std::string& recordsPath);

// Saves book's line of name (set by SetRecord) into the records file book.FilePath as it is now:
// under the lock, the file's lines as they stand (book's own when the file is missing), name's
// line put in its sorted place unless the file holds an equal or better time for it, which then
// stays and becomes book.BestTime. book's lines become what was written. A lock held by another
// program is waited for a few seconds, then the save goes on without it. On failure returns false
// with "<path>: <reason>" in error; book then holds the merged lines all the same.
bool SaveRecordsMerging(RecordBook& book, const std::string& name, std::string& error);

}  // namespace kabefuda
