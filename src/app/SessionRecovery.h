// The window's recovery copies (engine/RecoveryKeeper.h), and bringing them back at start.
//
// Copies live in a folder of their own, normally "recovery" in the user's application data folder
// (UserDataFolder, DataFolders.h: XDG_DATA_HOME when absolute), made private to the user (0700).
// Each running program writes one file, "copy-<start time>-<process>.txt", off the window's thread,
// and holds the lock file of the same name (files/FileLock.h) while it runs, so programs running
// side by side keep their work apart. Copies and locks are the program's own files: a link put at
// their names is replaced, never written through.
//
// A copy whose lock no running program holds was left by a session that ended without closing: a
// crash, a kill, a power cut, or a signal to end. Once the built-in problem is loaded at start,
// such copies are listed, newest first, and the player restores one, discards one, or keeps them
// for the next start. A damaged copy is refused with the message any damaged file gets, set aside
// as "<name>.damaged", and the start goes on. A copy that cannot be offered, or a folder that
// cannot be searched, is named in a message. The start also tidies the folder: temporaries and
// lock files no running program holds are removed, copies older than RecoveryCopyDays and all but
// the newest KeptDamagedCopies set-aside copies go.
//
// main() installs one; a window without it keeps no copies, as tests and benchmarks build theirs.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/WorkRunner.h"
#include "engine/RecoveryKeeper.h"
#include "files/FileLock.h"

namespace kabefuda {

class MainWindow;
struct RecoveryCopy;

// The "recovery" folder in the user's application data folder; empty when there is none (no home).
QString DefaultRecoveryFolder();

// Copies not restored for this many days are removed at a start; of the copies set aside as
// damaged, the newest few are kept.
inline constexpr int RecoveryCopyDays = 30;
inline constexpr int KeptDamagedCopies = 3;

// One running program's copy in folder, written on a lane of its own (WorkRunner.h): a copy
// takes a flush of the disk, which the window must not wait for. The writes are done in the order
// they were handed over, each after the one before; only the newest copy handed over matters, so
// one still waiting is replaced by a newer one, and a removal comes after every write handed over
// before it.
class RecoveryFolderKeeper : public RecoveryKeeper {
 public:
  // How a copy reaches the disk: WriteFileAtomically for a file of the program's own, unless a test
  // gives another. Runs on the keeper's lane.
  using Writer = std::function<bool(const std::string& path, const std::string& bytes, std::string& error)>;
  // What became of each write, told on the window's thread in order.
  using WriteReport = std::function<void(bool written, const std::string& error)>;

  explicit RecoveryFolderKeeper(QString folder, Writer writer = {});
  // Finishes what was handed over, then lets go of the lock (its file goes).
  ~RecoveryFolderKeeper() override;

  // Hands the copy to the keeper's lane: always Pending, the outcome goes to the report.
  CopyWrite WriteCopy(const std::string& bytes, std::string& error) override;
  void RemoveCopy() override;

  // Precondition: set before the first copy is handed over.
  void SetWriteReport(WriteReport report) { report_ = std::move(report); }
  // Returns once everything handed over is done; the outcomes are on their way to the window's
  // thread, told when it next handles its events.
  void WaitForWrites();
  // After WaitForWrites: whether the copy on disk is the last one handed over.
  bool HoldsWrittenCopy();
  // Makes an orphan copy, and its lock, this keeper's own: the next copy replaces it and a removal
  // removes it. For a restore whose own copy could not be written: the old copy stays until one
  // replaces it. Precondition: nothing is waiting to be written (WaitForWrites).
  void TakeOver(const QString& copyPath, std::unique_ptr<FileLock> lock);

  QString CopyPath();

 private:
  WorkRunner::Delivery Write(const std::string& bytes);
  void Remove();
  bool PrepareFolder(std::string& error);
  bool TakeLock(const std::string& copyPath, std::string& error);

  const QString folder_;
  const Writer writer_;
  WriteReport report_;

  std::mutex mutex_;         // guards what the lane and the window's thread both read
  bool written_ = false;     // the copy on disk is the last one handed over
  bool mayExist_ = false;    // a copy may be on disk: a removal has something to do
  std::string copyPath_;     // bytes, as the system names the file
  std::unique_ptr<FileLock> lock_;
  WorkRunner lane_{WorkRunner::Newer::ReplacesWaiting};
};

class SessionRecovery : public QObject {
  Q_OBJECT

 public:
  // Keeps window's unsaved work in folder from now on, and offers orphan copies back once the
  // window's board image exists (at once if it already does). Precondition: window outlives this
  // object.
  SessionRecovery(MainWindow& window, const QString& folder);
  ~SessionRecovery() override;

  RecoveryFolderKeeper& Keeper() { return keeper_; }

  // The offer: the orphan copies listed, one restored, discarded or all kept as the player answers.
  void OfferOrphanCopies();

 private:
  struct Offer;
  void TidyFolder();
  std::optional<Offer> OfferOf(const QString& path);
  // Restores offer's copy; the old copy is settled once the restored work has loaded.
  void Restore(Offer& offer);
  void SettleOldCopy(Offer& offer);
  void Discard(const Offer& offer);

  MainWindow& window_;
  QString folder_;
  RecoveryFolderKeeper keeper_;
  bool offered_ = false;
};

}  // namespace kabefuda
