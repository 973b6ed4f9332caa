// The remembered window, zoom and dialog folders.
#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSlider>
#include <QStandardPaths>

#include "app/MainWindow.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {
const QString GeometryKey = QStringLiteral("window/geometry");
const QString ZoomKey = QStringLiteral("view/zoom");
}  // namespace

std::unique_ptr<QSettings> ProgramSettings() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return std::make_unique<QSettings>(folder + QStringLiteral("/kabefuda.conf"), QSettings::IniFormat);
}

// --- the window ---

WindowSettings::WindowSettings(MainWindow& window, std::unique_ptr<QSettings> settings)
    : window_(window), settings_(std::move(settings)) {
  // After the built-in problem (and a file named at start) has been fitted to the window.
  const auto applySoon = [this] {
    QMetaObject::invokeMethod(this, &WindowSettings::ApplyRememberedZoom, Qt::QueuedConnection);
  };
  if (window_.boardPanel()->BoardImage())
    applySoon();
  else
    connect(window_.boardPanel(), &BoardPanel::boardImageCreated, this, applySoon, Qt::SingleShotConnection);
}

WindowSettings::~WindowSettings() { Remember(); }

void WindowSettings::ShowWindow() {
  const QByteArray geometry = settings_->value(GeometryKey).toByteArray();
  if (geometry.isEmpty() || !window_.restoreGeometry(geometry)) {
    window_.showMaximized();
    return;
  }
  window_.show();
}

void WindowSettings::ApplyRememberedZoom() {
  bool ok = false;
  const int zoom = settings_->value(ZoomKey).toInt(&ok);
  QSlider* trackBar = window_.boardPanel()->ZoomSlider();
  if (ok && zoom >= trackBar->minimum() && zoom <= trackBar->maximum()) trackBar->setValue(zoom);
}

void WindowSettings::Remember() {
  settings_->setValue(GeometryKey, window_.saveGeometry());
  settings_->setValue(ZoomKey, window_.boardPanel()->ZoomSlider()->value());
  settings_->sync();
}

// --- the dialogs ---

DialogFolders::DialogFolders(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

QString DialogFolders::KeyOf(bool forSaving, const FileDialogOptions& options) {
  return QStringLiteral("folders/") + (forSaving ? QStringLiteral("save-") : QStringLiteral("open-")) +
         options.DefaultExtension;
}

FileDialogOptions DialogFolders::Shown(bool forSaving, const FileDialogOptions& options) const {
  FileDialogOptions shown = options;
  const QString folder = settings_->value(KeyOf(forSaving, options)).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) shown.InitialFolder = folder;
  return shown;
}

void DialogFolders::Remember(bool forSaving, const FileDialogOptions& options, const std::optional<QString>& file) {
  if (!file) return;
  settings_->setValue(KeyOf(forSaving, options), QFileInfo(*file).absolutePath());
  settings_->sync();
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
