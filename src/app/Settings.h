// The program's settings, kept in one file: "kabefuda.conf" in the user's configuration folder
// (QStandardPaths::AppConfigLocation, which follows XDG_CONFIG_HOME). Every remembered thing
// reads its own keys and takes anything it cannot use (a damaged file, a value of the wrong
// kind) for nothing remembered:
//
//   view/palette        PaletteSetting (PaletteSetting.h)
//   window/geometry     the window's place and size, maximised or not (WindowSettings)
//   view/zoom           the track bar's zoom when the program last closed (WindowSettings)
//   folders/<dialog>    the folder of the file last chosen in each file dialog
//                       (DialogFolders): open-txt, save-txt, save-png
#pragma once

#include <QObject>
#include <QSettings>
#include <memory>

#include "platform/Dialogs.h"

namespace kabefuda {

class MainWindow;

std::unique_ptr<QSettings> ProgramSettings();

// Shows the window where it was when the program last closed (maximised at the first start, as
// before any setting existed), and the first board at the zoom it was last seen with; remembers
// both when this object goes, which main() lets happen before the window does.
class WindowSettings : public QObject {
  Q_OBJECT

 public:
  WindowSettings(MainWindow& window, std::unique_ptr<QSettings> settings);
  ~WindowSettings() override;

  // Shows the window, at its remembered place or maximised.
  void ShowWindow();
  // Writes the window's place and zoom now.
  void Remember();

 private:
  void ApplyRememberedZoom();

  MainWindow& window_;
  std::unique_ptr<QSettings> settings_;
};

// The folder each file dialog opens in: the folder its last file was chosen in (in this or an
// earlier run) while that folder exists; a dialog never used opens where it always did. Dialogs
// are told apart by what they do and the extension they add: "open-txt", "save-txt", "save-png".
class DialogFolders {
 public:
  explicit DialogFolders(std::unique_ptr<QSettings> settings);

  static QString KeyOf(bool forSaving, const FileDialogOptions& options);
  // options, opening in the remembered folder of their dialog when there is one.
  FileDialogOptions Shown(bool forSaving, const FileDialogOptions& options) const;
  // Remembers the folder of the chosen file, if any, for the dialog options were for.
  void Remember(bool forSaving, const FileDialogOptions& options, const std::optional<QString>& file);

 private:
  std::unique_ptr<QSettings> settings_;
};

// Qt's dialogs, each file dialog opening in its remembered folder (DialogFolders). What a chosen
// file does to the current folder is unchanged.
class FolderRememberingDialogs : public QtDialogs {
 public:
  explicit FolderRememberingDialogs(std::unique_ptr<QSettings> settings) : folders_(std::move(settings)) {}

 protected:
  std::optional<QString> RunOpenDialog(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> RunSaveDialog(QWidget* parent, const FileDialogOptions& options) override;

 private:
  DialogFolders folders_;
};

}  // namespace kabefuda
