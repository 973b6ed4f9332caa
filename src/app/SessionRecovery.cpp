// The recovery folder, its copies and their locks, and the offer at start.
#include "app/SessionRecovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QStandardPaths>
#include <QStringList>

#include "app/MainWindow.h"
#include "app/Translation.h"
#include "files/FileBytes.h"
#include "files/RecoveryCopy.h"
#include "platform/RadioGroup.h"
#include "play/PlayClock.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {

const QString CopyPattern = QStringLiteral("copy-*.txt");

QString LockPathOf(const QString& copyPath) {
  return copyPath.left(copyPath.size() - 4) + QStringLiteral(".lock");
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A lock that counts as taken only by a program still running: its age alone never makes it stale.
std::unique_ptr<QLockFile> TryLock(const QString& lockPath) {
  auto lock = std::make_unique<QLockFile>(lockPath);
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

QStringList CopiesNewestFirst(const QString& folder) {
  QStringList copies;
  for (const QFileInfo& file : QDir(folder).entryInfoList({CopyPattern}, QDir::Files, QDir::Time))
    copies << file.absoluteFilePath();
  return copies;
}

QString Tr(const char* text) { return QCoreApplication::translate("SessionRecovery", text); }

// What the copy holds, for the question: the name, and the moves and time of a game.
QString WorkOf(const RecoveryCopy& copy, const QString& path) {
  const QString name = FromUtf8Bytes(copy.Header.Name);
  QString work;
  if (copy.Header.Kind == RecoveryKind::Game) {
    work = Tr(QT_TRANSLATE_NOOP("SessionRecovery", "パズル %1（%2手，%3）"))
               .arg(name)
               .arg(copy.Puzzle->Moves.size())
               .arg(TranslatedCoreText(PlayTimeText(copy.Puzzle->Seconds)).trimmed());
  } else {
    work = Tr(QT_TRANSLATE_NOOP("SessionRecovery", "作成中の問題 %1")).arg(name);
  }
  const QString when = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
  return work + QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("SessionRecovery", "%1 の控え")).arg(when);
}

}  // namespace

QString DefaultRecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

// --- the keeper ---

RecoveryFolderKeeper::RecoveryFolderKeeper(QString folder) : folder_(std::move(folder)) {
  const QString stem = QStringLiteral("copy-%1-%2")
                           .arg(QDateTime::currentMSecsSinceEpoch())
                           .arg(QCoreApplication::applicationPid());
  copyPath_ = QDir(folder_).filePath(stem + QStringLiteral(".txt"));
}

RecoveryFolderKeeper::~RecoveryFolderKeeper() = default;

bool RecoveryFolderKeeper::WriteCopy(const std::string& bytes, std::string& error) {
  if (!QDir().mkpath(folder_)) {
    error = PathBytes(folder_);
    return false;
  }
  // Held from the first copy until the program ends, so that no other program takes the copy
  // for an orphan.
  if (!lock_) {
    lock_ = TryLock(LockPathOf(copyPath_));
    if (!lock_) {
      error = PathBytes(LockPathOf(copyPath_));
      return false;
    }
  }
  return WriteFileAtomically(PathBytes(copyPath_), bytes, error);
}

void RecoveryFolderKeeper::RemoveCopy() { QFile::remove(copyPath_); }

// --- the offer ---

SessionRecovery::SessionRecovery(MainWindow& window, const QString& folder)
    : window_(window), folder_(folder), keeper_(folder) {
  window_.engine().SetRecoveryKeeper(&keeper_);
  // After the window's own handler has loaded the built-in problem, and outside the resize event
  // that created the image: the question is a modal box.
  const auto offerSoon = [this] {
    QMetaObject::invokeMethod(this, &SessionRecovery::OfferOrphanCopy, Qt::QueuedConnection);
  };
  if (window_.boardPanel()->BoardImage())
    offerSoon();
  else
    connect(window_.boardPanel(), &BoardPanel::boardImageCreated, this, offerSoon);
}

SessionRecovery::~SessionRecovery() { window_.engine().SetRecoveryKeeper(nullptr); }

void SessionRecovery::OfferOrphanCopy() {
  if (offered_) return;
  offered_ = true;
  for (const QString& path : CopiesNewestFirst(folder_)) {
    if (path == keeper_.CopyPath()) continue;
    // Held while the question is up, so that a program started meanwhile offers it no second time.
    const std::unique_ptr<QLockFile> lock = TryLock(LockPathOf(path));
    if (!lock) continue;
    Dialogs& dialogs = window_.dialogs();
    const auto bytes = ReadFileBytes(PathBytes(path));
    RecoveryDecoding decoded = bytes ? DecodeRecoveryCopy(*bytes) : RecoveryDecoding{nullptr, MsgNotARecoveryCopy};
    if (!decoded.Copy) {
      dialogs.ShowMessage(&window_, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "保存しないまま終わった作業の控えは，壊れていて復元できません\n%1"))
                                        .arg(TranslatedCoreText(decoded.Refusal)));
      const QString aside = path + QStringLiteral(".damaged");
      QFile::remove(aside);
      if (!QFile::rename(path, aside)) QFile::remove(path);
      return;
    }
    const RecoveryCopy& copy = *decoded.Copy;
    if (!dialogs.AskYesCancel(&window_, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "保存しないまま終わった作業が残っています\n%1\n復元しますか ? "))
                                            .arg(WorkOf(copy, path)))) {
      // Not now: thrown away only when the player says so, else offered again at the next start.
      if (dialogs.AskYesCancel(&window_, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "残っている作業を捨てますか ? ")))) QFile::remove(path);
      return;
    }
    const QString folder = QFile::decodeName(copy.Header.Folder.c_str());
    if (!folder.isEmpty() && QDir(folder).exists()) QDir::setCurrent(folder);
    if (!window_.engine().RestoreRecoveryCopy(copy)) return;
    window_.ChooseMenuItem(copy.Header.Kind == RecoveryKind::Problem ? 0 : 1);
    // The restored work has its own copy now, written by this program.
    QFile::remove(path);
    return;
  }
}

}  // namespace kabefuda
