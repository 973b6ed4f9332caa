// The library panel, below the new puzzle panel and shown with the puzzle panel:
//
//   PanelLibrary   パズル一覧: the library's window (PuzzleLibrary.h)
//
// The library lists the installed samples, the made folder and every folder a file was opened
// from (the open dialog, a file named at start, the library itself), the last opened first. What
// it opens is opened as the play panel's 開く opens the file chosen in its dialog: after the
// question about unsaved work, its folder becomes the folder of the file on show, and the game's
// open reads it, a saved game ready to continue.
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTableView>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/DataFolders.h"
#include "app/MainWindow.h"
#include "app/PuzzleLibrary.h"
#include "app/Settings.h"
#include "app/WindowFonts.h"

namespace kabefuda {

namespace {

const QString OpenedFoldersKey = QStringLiteral("library/folders");
// Enough for a player's own folders; the oldest are forgotten first.
constexpr int MaxOpenedFolders = 20;

}  // namespace

QFrame* MainWindow::BuildLibraryPanel() {
  libraryPanel_ = MakeAddedPanel(QStringLiteral("PanelLibrary"), commandColumn_);
  libraryPanel_->setFont(FontOf(FontGothic, 13, true));
  libraryButton_ = MakeCommandButton(CommandId::Library, QSize(128, 28), libraryPanel_);
  FitCaptionsInRow({libraryButton_});
  AddPanelRow(*libraryPanel_, {libraryButton_}, {.Left = 3, .Top = 4, .Gap = 2});
  connect(libraryButton_, &QPushButton::clicked, this, [this] { ButtonLibraryClick(); });
  return libraryPanel_;
}

void MainWindow::UseSettings(std::shared_ptr<SettingsFile> settings) {
  settings_ = std::move(settings);
  if (settings_) openedFolders_ = settings_->Value(OpenedFoldersKey).toStringList();
}

void MainWindow::RememberOpenedFolder(const QString& file) {
  const QString folder = QFileInfo(file).absolutePath();
  openedFolders_.removeAll(folder);
  openedFolders_.prepend(folder);
  while (openedFolders_.size() > MaxOpenedFolders) openedFolders_.removeLast();
  if (!settings_) return;
  settings_->SetValue(OpenedFoldersKey, openedFolders_);
  settings_->Write();
}

void MainWindow::ButtonLibraryClick() {
  if (longWork_ || !IsAvailable(CommandId::Library, FactsOf(*engine_))) return;
  if (!library_) {
    library_ = new PuzzleLibrary([this](const std::string& path) { OpenFromLibrary(path); }, this);
    // While it is open the board waits, so that what it offers to open stays on offer.
    library_->setWindowModality(Qt::WindowModal);
  }
  library_->ListFolders(QStringList{SamplesFolder(), MadeFolder()} + openedFolders_, UserDataFolder());
  library_->show();
  library_->raise();
  library_->activateWindow();
  library_->Table()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::OpenFromLibrary(const std::string& path) {
  if (longWork_ || !IsAvailable(CommandId::OpenAll, FactsOf(*engine_))) return;
  ClearJudgement();
  if (!engine_->ConfirmLeavingWork()) return;
  const QString file = QFile::decodeName(QByteArray::fromStdString(path));
  // As a file chosen in the play panel's open dialog: its folder becomes the current folder.
  MoveCurrentFolderTo(file);
  RememberOpenedFolder(file);
  ChooseMenuItem(1);
  engine_->OpenPuzzleFile(FileKind::Game, path);
}

}  // namespace kabefuda
