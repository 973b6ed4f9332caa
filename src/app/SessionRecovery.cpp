// The recovery folder, its copies and their locks, and the offer at start.
#include "app/SessionRecovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/DataFolders.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/Translation.h"
#include "files/FileBytes.h"
#include "files/RecoveryCopy.h"
#include "platform/RadioGroup.h"
#include "play/PlayClock.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {

constexpr std::string_view CopyStart = "copy-";
constexpr std::string_view CopyEnd = ".txt";
constexpr std::string_view LockEnd = ".lock";
constexpr std::string_view DamagedEnd = ".txt.damaged";

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string LockPathOf(const std::string& copyPath) {
  return copyPath.substr(0, copyPath.size() - CopyEnd.size()) + std::string(LockEnd);
}

bool IsNamed(std::string_view name, std::string_view end) {
  return name.size() > CopyStart.size() + end.size() && name.starts_with(CopyStart) && name.ends_with(end);
}

QString Tr(const char* text) { return QCoreApplication::translate("SessionRecovery", text); }

// An entry of the recovery folder: its name and when it was last written.
struct Entry {
  std::string Name;
  qint64 Modified = 0;  // seconds since the epoch
};

// The folder's entries, or nothing with the system's reason in error. A folder that does not exist
// yet lists empty.
std::optional<std::vector<Entry>> ListFolder(const std::string& folder, int& error) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) {
    error = errno;
    if (error == ENOENT) return std::vector<Entry>{};
    return std::nullopt;
  }
  std::vector<Entry> entries;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat st;
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.push_back({entry->d_name, static_cast<qint64>(st.st_mtim.tv_sec)});
  }
  ::closedir(dir);
  // Newest first; names break ties so that the order is the same at every start.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.Modified != b.Modified ? a.Modified > b.Modified : a.Name > b.Name;
  });
  return entries;
}

bool IsOlderThanDays(const Entry& entry, int days) {
  return QDateTime::currentSecsSinceEpoch() - entry.Modified > static_cast<qint64>(days) * 24 * 60 * 60;
}

// What the copy holds, for the question: the name, and the moves and time of a game.
QString WorkOf(const RecoveryCopy& copy, const std::string& path) {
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
  struct stat st;
  const QDateTime written = ::stat(path.c_str(), &st) == 0
                                ? QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec)
                                : QDateTime::currentDateTime();
  const QString when = written.toString(QStringLiteral("yyyy/MM/dd hh:mm"));
  return work + QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("SessionRecovery", "%1 の控え")).arg(when);
}

// A refusal of the file itself (what it is, its size), as opposed to the system's failure to read it.
bool IsRefusalOfTheFile(const std::string& why) {
  return why == MsgReadFolder || why == MsgReadNotRegularFile || why == MsgReadTooLarge;
}

// Made, or tightened, so that only the user may look in: copies hold the user's work and where it lives.
bool MakePrivateFolder(const std::string& folder, std::string& error) {
  std::error_code ec;
  const std::filesystem::path path(folder);
  // The folders above it say why when they cannot be made (a read-only file system, no
  // permission), rather than leave the folder itself to say that it has none above it.
  if (path.has_parent_path() && !std::filesystem::create_directories(path.parent_path(), ec) && ec) {
    error = folder + ": " + ec.message();
    return false;
  }
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  struct stat st;
  if (errno != EEXIST || ::stat(folder.c_str(), &st) != 0) {
    error = folder + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = folder + ": " + std::strerror(ENOTDIR);
    return false;
  }
  if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::chmod(folder.c_str(), 0700);
  return true;
}

}  // namespace

QString DefaultRecoveryFolder() {
  const QString data = UserDataFolder();
  return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}

// --- the keeper ---

RecoveryFolderKeeper::RecoveryFolderKeeper(QString folder, Writer writer)
    : folder_(std::move(folder)),
      writer_(writer ? std::move(writer) : [](const std::string& path, const std::string& bytes, std::string& error) {
        return WriteFileAtomically(path, bytes, error, FileOwner::Program);
      }) {
  const QString stem = QStringLiteral("copy-%1-%2")
                           .arg(QDateTime::currentMSecsSinceEpoch())
                           .arg(QCoreApplication::applicationPid());
  copyPath_ = PathBytes(QDir(folder_).filePath(stem + QStringLiteral(".txt")));
}

RecoveryFolderKeeper::~RecoveryFolderKeeper() {
  lane_.WaitForAll();
  lock_.reset();
}

CopyWrite RecoveryFolderKeeper::WriteCopy(const std::string& bytes, std::string&) {
  lane_.Start([this, bytes](const solve::Limits&) { return Write(bytes); });
  return CopyWrite::Pending;
}

void RecoveryFolderKeeper::RemoveCopy() {
  // Nothing written, nothing to remove: most loads ask, and need no thread for it. An idle lane
  // has done every write, so what it left is known.
  if (lane_.IsIdle()) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (!mayExist_) return;
  }
  lane_.Start([this](const solve::Limits&) -> WorkRunner::Delivery {
    Remove();
    return {};
  });
}

void RecoveryFolderKeeper::Remove() {
  std::lock_guard<std::mutex> hold(mutex_);
  ::unlink(copyPath_.c_str());
  written_ = false;
  mayExist_ = false;
}

// On the keeper's lane. The folder and the lock are made at the first copy, not at start: a
// session that never has unsaved work leaves nothing behind. The outcome is told on the window's
// thread.
WorkRunner::Delivery RecoveryFolderKeeper::Write(const std::string& bytes) {
  std::string copyPath;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    copyPath = copyPath_;
    mayExist_ = true;
  }
  std::string error;
  const bool written = PrepareFolder(error) && TakeLock(copyPath, error) && writer_(copyPath, bytes, error);
  {
    std::lock_guard<std::mutex> hold(mutex_);
    written_ = written;
  }
  return [this, written, error] {
    if (report_) report_(written, error);
  };
}

bool RecoveryFolderKeeper::PrepareFolder(std::string& error) { return MakePrivateFolder(PathBytes(folder_), error); }

// Held from the first copy until the program ends, so that no other program takes the copy for an orphan.
bool RecoveryFolderKeeper::TakeLock(const std::string& copyPath, std::string& error) {
  if (lock_) return true;
  const std::string lockPath = LockPathOf(copyPath);
  FileLock::Outcome outcome;
  std::string why;
  lock_ = FileLock::Take(lockPath, outcome, why);
  if (lock_) return true;
  if (outcome == FileLock::Outcome::CannotMake)
    error = lockPath + ": " + why;
  else
    error = lockPath + ": " + std::strerror(outcome == FileLock::Outcome::NotALock ? EEXIST : EBUSY);
  return false;
}

void RecoveryFolderKeeper::WaitForWrites() { lane_.WaitForAll(); }

bool RecoveryFolderKeeper::HoldsWrittenCopy() {
  std::lock_guard<std::mutex> hold(mutex_);
  return written_;
}

void RecoveryFolderKeeper::TakeOver(const QString& copyPath, std::unique_ptr<FileLock> lock) {
  std::lock_guard<std::mutex> hold(mutex_);
  copyPath_ = PathBytes(copyPath);
  lock_ = std::move(lock);  // this keeper's own lock, if it had one, goes with its file
  written_ = true;
  mayExist_ = true;
}

QString RecoveryFolderKeeper::CopyPath() {
  std::lock_guard<std::mutex> hold(mutex_);
  return PathText(copyPath_);
}

// --- the offer ---

struct SessionRecovery::Offer {
  std::string Path;
  std::unique_ptr<FileLock> Lock;  // null when the folder takes no lock file: nobody else's either
  std::unique_ptr<RecoveryCopy> Copy;
};

SessionRecovery::SessionRecovery(MainWindow& window, const QString& folder)
    : window_(window), folder_(folder), keeper_(folder) {
  // Each copy's outcome reaches the engine on the window's thread, in order.
  keeper_.SetWriteReport([this](bool written, const std::string& error) {
    window_.engine().Recovery().NoteRecoveryCopyWritten(written, error);
  });
  window_.engine().Recovery().SetRecoveryKeeper(&keeper_);
  // After the window's own handler has loaded the built-in problem, and outside the resize event
  // that created the image: the question is a modal box.
  const auto offerSoon = [this] {
    QMetaObject::invokeMethod(this, &SessionRecovery::OfferOrphanCopies, Qt::QueuedConnection);
  };
  if (window_.boardPanel()->BoardImage())
    offerSoon();
  else
    connect(window_.boardPanel(), &BoardPanel::boardImageCreated, this, offerSoon);
}

SessionRecovery::~SessionRecovery() {
  window_.engine().Recovery().SetRecoveryKeeper(nullptr);
  // The last copy reaches the disk before the program goes; its outcome has nobody to tell.
  keeper_.WaitForWrites();
}

void SessionRecovery::TidyFolder() {
  const std::string folder = PathBytes(folder_);
  RemoveStaleTemporariesIn(folder, CopyStart);
  int error = 0;
  const auto entries = ListFolder(folder, error);
  if (!entries) return;
  const std::string own = PathBytes(keeper_.CopyPath());
  int damaged = 0;
  for (const Entry& entry : *entries) {
    const std::string path = folder + "/" + entry.Name;
    if (IsNamed(entry.Name, LockEnd)) {
      FileLock::RemoveIfNobodyHolds(path);
    } else if (IsNamed(entry.Name, DamagedEnd)) {
      if (++damaged > KeptDamagedCopies || IsOlderThanDays(entry, RecoveryCopyDays)) ::unlink(path.c_str());
    } else if (IsNamed(entry.Name, CopyEnd) && path != own && IsOlderThanDays(entry, RecoveryCopyDays)) {
      FileLock::Outcome outcome;
      std::string why;
      if (const auto lock = FileLock::Take(LockPathOf(path), outcome, why)) ::unlink(path.c_str());
    }
  }
}

std::optional<SessionRecovery::Offer> SessionRecovery::OfferOf(const QString& shownPath) {
  const std::string path = PathBytes(shownPath);
  const std::string lockPath = LockPathOf(path);
  FileLock::Outcome outcome;
  std::string why;
  // Held while the question is up, so that a program started meanwhile offers it no second time.
  Offer offer{path, FileLock::Take(lockPath, outcome, why), nullptr};
  if (outcome == FileLock::Outcome::HeldByAnother) return std::nullopt;  // a running program's
  const QString cannotOpen = Tr(QT_TRANSLATE_NOOP("SessionRecovery", "保存しないまま終わった作業の控えを開けません: %1\n%2"));
  if (outcome == FileLock::Outcome::NotALock) {
    const QString other = Tr(QT_TRANSLATE_NOOP("SessionRecovery", "%1 にほかのものがあります")).arg(PathText(lockPath));
    window_.notices().Show(WindowResult::Recovery, cannotOpen.arg(shownPath, other));
    return std::nullopt;
  }
  // CannotMake: a folder that takes no new file (read-only, full) takes no other program's lock
  // either; the copy is offered all the same.

  const auto bytes = ReadFileBytes(path, why);
  if (!bytes && !IsRefusalOfTheFile(why)) {
    window_.notices().Show(WindowResult::Recovery, cannotOpen.arg(shownPath, TranslatedCoreText(why)));
    return std::nullopt;
  }
  RecoveryDecoding decoded = bytes ? DecodeRecoveryCopy(*bytes) : RecoveryDecoding{nullptr, why};
  if (!decoded.Copy) {
    window_.notices().Show(WindowResult::Recovery, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "保存しないまま終わった作業の控えは，壊れていて復元できません\n%1"))
                                                   .arg(TranslatedCoreText(decoded.Refusal)));
    ::rename(path.c_str(), (path + ".damaged").c_str());
    return std::nullopt;
  }
  offer.Copy = std::move(decoded.Copy);
  return offer;
}

void SessionRecovery::OfferOrphanCopies() {
  if (offered_) return;
  offered_ = true;
  Dialogs& dialogs = window_.dialogs();
  TidyFolder();
  const std::string folder = PathBytes(folder_);
  int error = 0;
  const auto entries = ListFolder(folder, error);
  if (!entries) {
    window_.notices().Show(WindowResult::Recovery, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "保存しないまま終わった作業の控えを探せません: %1: %2"))
                                                   .arg(folder_, QString::fromLocal8Bit(std::strerror(error))));
    return;
  }
  const QString own = keeper_.CopyPath();
  std::vector<Offer> offers;
  for (const Entry& entry : *entries) {
    if (!IsNamed(entry.Name, CopyEnd)) continue;
    const QString path = PathText(folder + "/" + entry.Name);
    if (path == own) continue;
    if (auto offer = OfferOf(path)) offers.push_back(std::move(*offer));
  }

  const QStringList buttons = {Tr(QT_TRANSLATE_NOOP("SessionRecovery", "復元する")),
                               Tr(QT_TRANSLATE_NOOP("SessionRecovery", "捨てる")),
                               Tr(QT_TRANSLATE_NOOP("SessionRecovery", "後で決める"))};
  while (!offers.empty()) {
    QStringList items;
    for (const Offer& offer : offers) items << WorkOf(*offer.Copy, offer.Path);
    const auto answer = dialogs.AskChoice(
        &window_, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "保存しないまま終わった作業が残っています")), items, buttons);
    // Closed, or kept for later: every copy is offered again at the next start.
    if (!answer || answer->Button < 0 || answer->Button > 1 || answer->Item < 0 ||
        answer->Item >= static_cast<int>(offers.size()))
      return;
    Offer& chosen = offers[static_cast<size_t>(answer->Item)];
    if (answer->Button == 0) {
      Restore(chosen);
      return;
    }
    Discard(chosen);
    offers.erase(offers.begin() + answer->Item);
  }
}

void SessionRecovery::Restore(Offer& offer) {
  const auto taken = std::make_shared<Offer>(std::move(offer));
  const RecoveryCopy& copy = *taken->Copy;
  const QPointer<SessionRecovery> self(this);
  const auto loaded = [self, taken] {
    if (self) self->SettleOldCopy(*taken);
  };
  if (!window_.engine().Recovery().RestoreRecoveryCopy(copy, loaded)) return;
  window_.ChooseMenuItem(copy.Header.Kind == RecoveryKind::Problem ? 0 : 1);
}

void SessionRecovery::SettleOldCopy(Offer& offer) {
  // The old copy goes only once the restored work has a whole copy of its own; until then (a full
  // disk, a read-only folder) it is this program's copy, replaced by the next one that is written.
  keeper_.WaitForWrites();
  if (keeper_.HoldsWrittenCopy())
    ::unlink(offer.Path.c_str());
  else
    keeper_.TakeOver(PathText(offer.Path), std::move(offer.Lock));
}

void SessionRecovery::Discard(const Offer& offer) {
  if (::unlink(offer.Path.c_str()) == 0 || errno == ENOENT) return;
  const int error = errno;
  window_.notices().Show(WindowResult::Recovery, Tr(QT_TRANSLATE_NOOP("SessionRecovery", "控えを捨てられません: %1: %2"))
                                                 .arg(PathText(offer.Path), QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace kabefuda
