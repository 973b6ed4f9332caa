// The program's settings, kept in one file: "kabefuda.conf" in the user's configuration folder
// (UserConfigFolder, DataFolders.h: XDG_CONFIG_HOME when absolute), in Qt's INI form. Every
// remembered thing reads its own keys and takes anything it cannot use (a damaged file, a value of
// the wrong kind) for nothing remembered:
//
//   view/palette        PaletteSetting (PaletteSetting.h)
//   judge/live-check    whether 自動検査 is on (LiveCheckSetting, LiveCheck.h)
//   window/geometry     the window's place and size, maximised or not (WindowSettings)
//   view/zoom           the track bar's zoom when the program last closed (WindowSettings)
//   folders/<dialog>    the folder of the file last chosen in each file dialog
//                       (DialogFolders): open-txt, save-txt, save-png
//   new-puzzle/rows, new-puzzle/cols, new-puzzle/level
//                       the size and level last chosen for a new puzzle (NewPuzzleDialog.h)
//   library/folders     the folders files were opened from, the last first, for the library of
//                       puzzles (LibraryPanel.cpp)
//
// The file is read like every file the program reads, through the bounded reader (regular files
// only, no waiting on a pipe, at most MaxSettingsFileBytes), and written like the program's other
// own files, atomically and never through a link at its name. One that cannot be used (a pipe, a
// device, a folder, a link to one of them, too large, unreadable) is ignored and left untouched:
// nothing is remembered, and nothing is written to it, for the whole run.
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/Dialogs.h"

class QTemporaryDir;

namespace kabefuda {

class FileLock;
class MainWindow;

// The scratch folders settings files are read and written in, in the temporary folder:
// "kabefuda-settings-XXXXXX", each holding the lock file its program holds while it runs.
inline constexpr const char* ScratchFolderStart = "kabefuda-settings-";
inline constexpr const char* ScratchLockName = "held.lock";

// A settings file holds a few hundred bytes; a thousand times that is no settings file of ours,
// and would only slow every start and end.
inline constexpr std::size_t MaxSettingsFileBytes = 256 * 1024;

// The settings file as the program holds it while it runs. Its bytes are handed to Qt's settings
// through a private copy in a temporary folder, so Qt's reading and writing of the INI form is
// kept and Qt never opens the file itself. The scratch folders of programs that ended without
// removing theirs (killed, crashed) are removed when a settings file is opened. An empty path (no
// home) is a file that cannot be used: nothing is remembered.
class SettingsFile {
 public:
  explicit SettingsFile(QString path);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // The value under key; an invalid one when nothing is remembered.
  QVariant Value(const QString& key) const;
  // Remembers value under key, written by the next Write.
  void SetValue(const QString& key, const QVariant& value);
  // Writes the values set since the last write into the file, over what it holds now (another
  // program may have written other keys meanwhile). True when written or nothing was to be; an
  // unusable file is never written.
  bool Write();

  bool IsUsable() const { return usable_; }
  const QString& Path() const { return path_; }

 private:
  // What the file holds now; nothing, with usable_ cleared, when it cannot be used.
  std::optional<QByteArray> ReadFile();
  std::unique_ptr<QSettings> SettingsOf(const QByteArray& bytes);
  void Ignore(const QString& why);
  void HoldScratchFolder();
  static void RemoveScratchFoldersNobodyHolds();

  QString path_;
  bool usable_ = true;
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<FileLock> scratchLock_;  // let go (and removed) just before the folder goes
  int copies_ = 0;
  std::unique_ptr<QSettings> settings_;
  QVariantMap changed_;
};

// The program's settings file.
std::shared_ptr<SettingsFile> ProgramSettings();

// Shows the window where it was when the program last closed (maximised at the first start, as
// before any setting existed), kept on the screens there are now, and the first board at the zoom
// it was last seen with; remembers both when this object goes, which main() lets happen before
// the window does.
class WindowSettings : public QObject {
  Q_OBJECT

 public:
  WindowSettings(MainWindow& window, std::shared_ptr<SettingsFile> settings);
  ~WindowSettings() override;

  // Shows the window, at its remembered place or maximised.
  void ShowWindow();
  // Writes the window's place and zoom now.
  void Remember();

 private:
  void ApplyRememberedZoom();

  MainWindow& window_;
  std::shared_ptr<SettingsFile> settings_;
};

// Brings window, placed but not yet shown, within the available area of the screen it is mostly
// on (the primary screen when it is on none): no larger than that area, and wholly inside it. A
// saved place may lie off every screen there is now, or be absurdly large (a damaged file).
void KeepOnScreens(QWidget& window);

// The folder each file dialog opens in: the folder its last file was chosen in (in this or an
// earlier run) while that folder exists; a dialog never used opens where it always did. Dialogs
// are told apart by what they do and the extension they add: "open-txt", "save-txt", "save-png".
class DialogFolders {
 public:
  explicit DialogFolders(std::shared_ptr<SettingsFile> settings);

  static QString KeyOf(bool forSaving, const FileDialogOptions& options);
  // options, opening in the remembered folder of their dialog when there is one.
  FileDialogOptions Shown(bool forSaving, const FileDialogOptions& options) const;
  // Remembers the folder of the chosen file, if any, for the dialog options were for.
  void Remember(bool forSaving, const FileDialogOptions& options, const std::optional<QString>& file);

 private:
  std::shared_ptr<SettingsFile> settings_;
};

// Qt's dialogs, each file dialog opening in its remembered folder (DialogFolders) rather than the
// folder it is given (the folder of the file on show), which a chosen file moves as before.
class FolderRememberingDialogs : public QtDialogs {
 public:
  explicit FolderRememberingDialogs(std::shared_ptr<SettingsFile> settings) : folders_(std::move(settings)) {}

 protected:
  std::optional<QString> RunOpenDialog(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> RunSaveDialog(QWidget* parent, const FileDialogOptions& options) override;

 private:
  DialogFolders folders_;
};

}  // namespace kabefuda
