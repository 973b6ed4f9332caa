// The library panel, below the new puzzle panel and shown with the puzzle panel:
//
//   PanelLibrary   パズル一覧: the library's window (PuzzleLibrary.h)
//                  今日の問題: the puzzle of the day at a chosen size and level (files/DayPuzzle.h)
//
// The library lists the installed samples, the made folder and every folder a file was opened
// from (the open dialog, a file named at start, the library itself), the last opened first. What
// it opens is opened as the play panel's 開く opens the file chosen in its dialog: after the
// question about unsaved work, its folder becomes the folder of the file on show, and the game's
// open reads it, a saved game ready to continue. The puzzle of the day is opened the same way from
// the made folder; when it is not there yet, it is made first from the date off the window's thread
// (LongWork.h), as 新しい問題 makes its problems, and written under its name with the date.
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTableView>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/DataFolders.h"
#include "app/LongWork.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/PuzzleLibrary.h"
#include "app/Settings.h"
#include "app/Translation.h"
#include "app/WindowFonts.h"
#include "files/DayPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "solve/Grading.h"

namespace kabefuda {

namespace {

const QString OpenedFoldersKey = QStringLiteral("library/folders");
// Enough for a player's own folders; the oldest are forgotten first.
constexpr int MaxOpenedFolders = 20;

}  // namespace

QFrame* MainWindow::BuildLibraryPanel() {
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelLibrary"), PanelSide::Play, commandColumn_);
  panel->setFont(FontOf(FontGothic, 13, true));
  const QList<QList<QPushButton*>> rows = MakePanelButtons(*panel);
  FitCaptionsInRow(rows.value(0));
  AddPanelRow(*panel, ButtonRow(rows, 0), {.Left = 3, .Top = 4, .Gap = 2});
  return panel;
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
  if (!engine_->Files().ConfirmLeavingWork()) return;
  OpenForPlay(path);
}

void MainWindow::OpenForPlay(const std::string& path) {
  const QString file = QFile::decodeName(QByteArray::fromStdString(path));
  // As a file chosen in the play panel's open dialog: the engine takes its folder as the folder
  // of the file on show.
  RememberOpenedFolder(file);
  ChooseMenuItem(1);
  engine_->Files().OpenPuzzleFile(FileKind::Game, path);
}

// --- the puzzle of the day ---

void MainWindow::ButtonDayPuzzleClick() {
  if (longWork_ || !IsAvailable(CommandId::DayPuzzle, FactsOf(*engine_))) return;
  ClearJudgement();
  const std::optional<NewPuzzleChoice> choice = ChooseNewPuzzle();
  if (!choice) return;
  const QString folder = MadeFolder();
  if (folder.isEmpty()) {
    notices().Show(WindowResult::DayPuzzle, QCoreApplication::translate("kabefuda::PuzzleLibrary", "今日の問題を置くフォルダ（利用者のデータフォルダ）がありません．"));
    return;
  }
  // The day is the local calendar date of the system's clock (System::Now counts days).
  const QDate today = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(system_->Now())));
  const DayOfPuzzle day{today.year(), today.month(), today.day()};
  const std::string word = solve::LevelWord(choice->Level);
  const std::string path =
      QFile::encodeName(folder).toStdString() + "/" + DayPuzzleName(day, choice->Rows, choice->Cols, word) + ".txt";
  if (FileExists(path)) {
    OpenForPlay(path);
    return;
  }
  const LevelJob job =
      Judging::MakeLevelJob(choice->Rows, choice->Cols, choice->Level, DayPuzzleSeed(day, choice->Rows, choice->Cols, word));
  MakeLevelProblem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "今日の問題（%1×%2，%3）を作っています…")
                       .arg(job.Rows)
                       .arg(job.Cols)
                       .arg(TranslatedCoreText(solve::LevelName(job.Level))),
                   job, [this, path](const MadeProblem& made) { OpenMadeDayPuzzle(path, made); });
}

void MainWindow::OpenMadeDayPuzzle(const std::string& path, const MadeProblem& made) {
  std::string error;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!MakeFolders(folder, error) || !WriteFileAtomically(path, ProblemTextOf(*made.Problem), error)) {
    notices().ShowError(WindowResult::DayPuzzle, QCoreApplication::translate("kabefuda::PuzzleLibrary", "今日の問題を書き込めません: %1")
                                  .arg(QFile::decodeName(QByteArray::fromStdString(error))));
    return;
  }
  OpenForPlay(path);
}

}  // namespace kabefuda
