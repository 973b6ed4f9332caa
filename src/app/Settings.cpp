// The settings file, and the remembered window, zoom and dialog folders.
#include "app/Settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "app/DataFolders.h"
#include "app/MainWindow.h"
#include "files/FileBytes.h"
#include "files/FileLock.h"
#include "files/RecordsFolder.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {
const QString GeometryKey = QStringLiteral("window/geometry");
const QString ZoomKey = QStringLiteral("view/zoom");

// The system calls and the byte-string file functions below take names as bytes; encodeName gives
// them in the encoding Qt itself uses for file names.
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Said on standard error, in a terminal's words: the window has nothing to show it with, yet.
void Note(const QString& text) {
  std::fprintf(stderr, "kabefuda: %s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}
}  // namespace

// --- the file ---

namespace {
constexpr qint64 LocklessScratchSeconds = 24 * 60 * 60;
}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
  if (path_.isEmpty()) {  // no home: said once already, where the folders are found
    usable_ = false;
    return;
  }
  RemoveScratchFoldersNobodyHolds();
  scratch_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + QLatin1String(ScratchFolderStart) +
                                             QStringLiteral("XXXXXX"));
  if (scratch_->isValid()) HoldScratchFolder();
  const std::optional<QByteArray> bytes = scratch_->isValid() ? ReadFile() : std::nullopt;
  if (!scratch_->isValid()) Ignore(QStringLiteral("no temporary folder to read it in"));
  if (bytes) settings_ = SettingsOf(*bytes);
}

// The scratch folder holds a lock file for as long as its program runs; one killed, or crashed,
// leaves its folder with a lock nobody holds, which the next start removes with the folder.
void SettingsFile::HoldScratchFolder() {
  FileLock::Outcome outcome;
  std::string why;
  scratchLock_ = FileLock::Take(PathBytes(scratch_->filePath(QLatin1String(ScratchLockName))), outcome, why);
}

void SettingsFile::RemoveScratchFoldersNobodyHolds() {
  const QDir temporary(QDir::tempPath());
  const QFileInfoList folders = temporary.entryInfoList({QLatin1String(ScratchFolderStart) + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& folder : folders) {
    const std::string path = PathBytes(folder.absoluteFilePath());
    struct stat st;
    // Only this user's own folders, never through a link, and never one in use: a folder without
    // its lock file (being made right now, or kept by an earlier version, which held none) is
    // taken for a leftover only once nothing has been written in it for a day.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const std::string lock = path + "/" + ScratchLockName;
    const bool lockless = ::lstat(lock.c_str(), &st) != 0 && errno == ENOENT &&
                          folder.lastModified().secsTo(QDateTime::currentDateTime()) > LocklessScratchSeconds;
    if (lockless || FileLock::RemoveIfNobodyHolds(lock)) QDir(folder.absoluteFilePath()).removeRecursively();
  }
}

SettingsFile::~SettingsFile() {
  settings_.reset();  // before the folder of its copy goes
}

// A missing file gives empty bytes, not nullopt: it counts as usable, and the first Write creates
// it. The check uses lstat, so a link whose target is gone is not mistaken for a missing file. Any
// other lstat failure falls through to the reader, whose refusal is then reported.
std::optional<QByteArray> SettingsFile::ReadFile() {
  const std::string path = PathBytes(path_);
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return QByteArray();  // nothing remembered yet
  std::string why;
  const std::optional<std::string> bytes = ReadFileBytes(path, why, MaxSettingsFileBytes);
  if (!bytes) {
    Ignore(QString::fromLocal8Bit(ReadRefusalInEnglish(why, MaxSettingsFileBytes).c_str()));
    return std::nullopt;
  }
  return QByteArray::fromStdString(*bytes);
}

// Qt's settings over a private copy of bytes: Qt reads the INI form, and writes it, there.
std::unique_ptr<QSettings> SettingsFile::SettingsOf(const QByteArray& bytes) {
  // Each call gets a fresh name, kabefuda-1.conf for the read at start and kabefuda-2.conf for the
  // first merge. QSettings objects open on one path share their contents, so reusing the name
  // would mix the merge with the settings still held in settings_.
  const QString copy = scratch_->filePath(QStringLiteral("kabefuda-%1.conf").arg(++copies_));
  QFile file(copy);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return nullptr;
  // Closing flushes what QFile buffers, so Qt finds all the bytes when it opens the copy by name.
  file.close();
  return std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

// One way only: nothing sets usable_ back to true, so one refusal stops every later Write. Only
// the first reason is told, however often the file is tried.
void SettingsFile::Ignore(const QString& why) {
  if (!usable_) return;
  usable_ = false;
  Note(QStringLiteral("settings file %1 not used (%2); it is left as it is").arg(path_, why));
}

QVariant SettingsFile::Value(const QString& key) const { return settings_ ? settings_->value(key) : QVariant(); }

// The value goes into changed_ even when settings_ is null. Setting a key twice before a Write
// keeps only the later value, and Value sees it at once if settings_ exists.
void SettingsFile::SetValue(const QString& key, const QVariant& value) {
  changed_.insert(key, value);
  if (settings_) settings_->setValue(key, value);
}

bool SettingsFile::Write() {
  if (!usable_) return false;
  if (changed_.isEmpty()) return true;
  // Merged into what the file holds now, as Qt's settings do between programs running side by side.
  const std::optional<QByteArray> now = ReadFile();
  if (!now) return false;
  std::unique_ptr<QSettings> merged = SettingsOf(*now);
  if (!merged) return false;
  for (auto it = changed_.cbegin(); it != changed_.cend(); ++it) merged->setValue(it.key(), it.value());
  merged->sync();
  QFile written(merged->fileName());
  if (merged->status() != QSettings::NoError || !written.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = written.readAll();
  std::string error;
  if (!MakeFolders(PathBytes(QFileInfo(path_).absolutePath()), error)) {
    Note(QStringLiteral("cannot write the settings: %1").arg(QString::fromLocal8Bit(error.c_str())));
    return false;
  }
  if (!WriteFileAtomically(PathBytes(path_), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                           error, FileOwner::Program)) {
    Note(QStringLiteral("cannot write the settings: %1").arg(QString::fromLocal8Bit(error.c_str())));
    return false;
  }
  settings_ = std::move(merged);
  changed_.clear();
  return true;
}

std::shared_ptr<SettingsFile> ProgramSettings() {
  const QString folder = UserConfigFolder();
  return std::make_shared<SettingsFile>(folder.isEmpty() ? QString() : folder + QStringLiteral("/kabefuda.conf"));
}

// --- the window ---

WindowSettings::WindowSettings(MainWindow& window, std::shared_ptr<SettingsFile> settings)
    : window_(window), settings_(std::move(settings)) {
  // After the built-in problem (and a file named at start) has been fitted to the window.
  const auto applySoon = [this] {
    // Queued, so it runs from the event loop after the handlers now running; with this object as
    // the context, the call is dropped if the object goes first.
    QMetaObject::invokeMethod(this, &WindowSettings::ApplyRememberedZoom, Qt::QueuedConnection);
  };
  if (window_.boardPanel()->BoardImage())
    applySoon();
  else
    connect(window_.boardPanel(), &BoardPanel::boardImageCreated, this, applySoon, Qt::SingleShotConnection);
}

// Reads the window's geometry and track bar, so the window must still exist here.
WindowSettings::~WindowSettings() { Remember(); }

void KeepOnScreens(QWidget& window) {
  // Maximised, the window fills its screen; what is kept in bounds is the place it returns to.
  const Qt::WindowStates states = window.windowState();
  const bool filling = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
  const QRect placed = filling ? window.normalGeometry() : window.geometry();
  // Judged by the centre of the window; screenAt gives null when that point is on no screen.
  QScreen* screen = QGuiApplication::screenAt(placed.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The minimum size is itself cut to the area, so the result never exceeds it. With an area of
  // 1920x1080 and a minimum of 640x480, a saved 5000x300 becomes 1920x300, then 1920x480.
  const QSize size = placed.size().boundedTo(area.size()).expandedTo(window.minimumSize().boundedTo(area.size()));
  // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a window 800
  // wide may start at 1120 at most. As size fits the area, the upper bound is never below the
  // lower, which std::clamp requires.
  const QPoint topLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - size.width()),
                       std::clamp(placed.top(), area.top(), area.bottom() + 1 - size.height()));
  const QRect kept(topLeft, size);
  if (kept == placed) return;
  // The filling state is lifted while the geometry is set, so that it becomes the place to return
  // to, and is then put back.
  if (filling) window.setWindowState(states & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  window.setGeometry(kept);
  if (filling) window.setWindowState(states);
}

void WindowSettings::ShowWindow() {
  const QByteArray geometry = settings_->Value(GeometryKey).toByteArray();
  if (geometry.isEmpty() || !window_.restoreGeometry(geometry)) {
    window_.showMaximized();
    return;
  }
  KeepOnScreens(window_);
  window_.show();
}

void WindowSettings::ApplyRememberedZoom() {
  bool ok = false;
  const int zoom = settings_->Value(ZoomKey).toInt(&ok);
  QSlider* trackBar = window_.boardPanel()->ZoomSlider();
  // A missing value or one that is no number clears ok. One outside the range is dropped too,
  // since the slider would otherwise clamp it to an end.
  if (!ok || zoom < trackBar->minimum() || zoom > trackBar->maximum()) return;
  // The remembered zoom stays through the resizes that follow, even when it is the fitted one.
  window_.boardPanel()->KeepFitted(false);
  trackBar->setValue(zoom);
}

void WindowSettings::Remember() {
  settings_->SetValue(GeometryKey, window_.saveGeometry());
  settings_->SetValue(ZoomKey, window_.boardPanel()->ZoomSlider()->value());
  settings_->Write();
}

// --- the dialogs ---

DialogFolders::DialogFolders(std::shared_ptr<SettingsFile> settings) : settings_(std::move(settings)) {}

QString DialogFolders::KeyOf(bool forSaving, const FileDialogOptions& options) {
  return QStringLiteral("folders/") + (forSaving ? QStringLiteral("save-") : QStringLiteral("open-")) +
         options.DefaultExtension;
}

// A remembered folder that no longer exists is passed over but not forgotten: its key stays, so it
// is used again if the folder returns.
FileDialogOptions DialogFolders::Shown(bool forSaving, const FileDialogOptions& options) const {
  FileDialogOptions shown = options;
  const QString folder = settings_->Value(KeyOf(forSaving, options)).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) shown.InitialFolder = folder;
  return shown;
}

// No file means nothing was chosen, and the earlier folder stands. A choice is written at once, so
// it does not depend on the program closing normally.
void DialogFolders::Remember(bool forSaving, const FileDialogOptions& options, const std::optional<QString>& file) {
  if (!file) return;
  settings_->SetValue(KeyOf(forSaving, options), QFileInfo(*file).absolutePath());
  settings_->Write();
}

std::optional<QString> FolderRememberingDialogs::RunOpenDialog(QWidget* parent, const FileDialogOptions& options) {
  auto file = QtDialogs::RunOpenDialog(parent, folders_.Shown(false, options));
  folders_.Remember(false, options, file);
  return file;
}

std::optional<QString> FolderRememberingDialogs::RunSaveDialog(QWidget* parent, const FileDialogOptions& options) {
  auto file = QtDialogs::RunSaveDialog(parent, folders_.Shown(true, options));
  folders_.Remember(true, options, file);
  return file;
}

}  // namespace kabefuda
