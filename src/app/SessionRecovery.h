// The window's recovery copies (engine/RecoveryKeeper.h), and bringing one back at start.
//
// Copies live in a folder of their own, normally "recovery" in the user's application data folder
// (QStandardPaths::AppDataLocation, which follows XDG_DATA_HOME). Each running program writes one
// file, "copy-<start time>-<process>.txt", and holds the lock file of the same name (QLockFile)
// while it runs, so programs running side by side keep their work apart. A copy whose lock no
// running program holds was left by a session that ended without closing: a crash, a kill, a
// power cut. Once the built-in problem is loaded at start, the newest such copy is offered back:
// restored as unsaved work, thrown away, or kept for the next start. A damaged copy is refused
// with the message any damaged file gets, set aside as "<name>.damaged", and the start goes on.
//
// main() installs one; a window without it keeps no copies, as tests and benchmarks build theirs.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

#include "engine/RecoveryKeeper.h"

namespace kabefuda {

class MainWindow;

// The "recovery" folder in the user's application data folder.
QString DefaultRecoveryFolder();

// One running program's copy in folder.
class RecoveryFolderKeeper : public RecoveryKeeper {
 public:
  explicit RecoveryFolderKeeper(QString folder);
  ~RecoveryFolderKeeper() override;

  bool WriteCopy(const std::string& bytes, std::string& error) override;
  void RemoveCopy() override;

  const QString& CopyPath() const { return copyPath_; }

 private:
  QString folder_;
  QString copyPath_;
  std::unique_ptr<QLockFile> lock_;
};

class SessionRecovery : public QObject {
  Q_OBJECT

 public:
  // Keeps window's unsaved work in folder from now on, and offers an orphan copy back once the
  // window's board image exists (at once if it already does). Precondition: window outlives this
  // object.
  SessionRecovery(MainWindow& window, const QString& folder);
  ~SessionRecovery() override;

  RecoveryFolderKeeper& Keeper() { return keeper_; }

  // The offer: the newest orphan copy, restored, thrown away or kept as the player answers.
  void OfferOrphanCopy();

 private:
  MainWindow& window_;
  QString folder_;
  RecoveryFolderKeeper keeper_;
  bool offered_ = false;
};

}  // namespace kabefuda
