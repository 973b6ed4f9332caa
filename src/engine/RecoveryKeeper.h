// Where the engine keeps its recovery copy: a copy of unsaved work (a game or a problem being
// drawn) that survives a crash, a kill or a power cut, so that the next start can bring the work
// back. The engine decides when the copy is written and when it goes (RecoveryCopies.h); the
// keeper only stores bytes, atomically, in a place of its choosing (the window's keeper uses the
// user's application data folder, and writes off the window's thread).
#pragma once

#include <string>

namespace kabefuda {

// Unsaved work is copied after this many changes (moves, undos, redos, edits), and at once on a
// pause, a new run or a restore.
inline constexpr int RecoveryEveryChanges = 5;

// What became of a copy handed to a keeper: written, failed (with a reason), or handed to a writer
// that runs on its own and tells the engine later (RecoveryCopies::NoteRecoveryCopyWritten).
enum class CopyWrite { Written, Failed, Pending };

class RecoveryKeeper {
 public:
  virtual ~RecoveryKeeper() = default;
  // Replaces the copy with bytes, atomically. A failure gives a reason in error and leaves any
  // earlier copy whole.
  virtual CopyWrite WriteCopy(const std::string& bytes, std::string& error) = 0;
  // Removes the copy; nothing happens when there is none. Comes after every write handed over
  // before it.
  virtual void RemoveCopy() = 0;
};

}  // namespace kabefuda
