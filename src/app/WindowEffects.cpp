// The engine's effects on the main window.
#include "app/WindowEffects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/DataFolders.h"
#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/Translation.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/System.h"
#include "view/BoardPanel.h"
#include "view/ScreenFrames.h"

namespace kabefuda {

namespace {

struct FilterEntry {
  const char* Description;  // a source text of the context "FileFilter"
  const char* Pattern;      // the same in every language
};

const FilterEntry OpenFilter[] = {
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ問題"), "Kabefuda*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ問題(中)"), "KabefudaG*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ問題(大)"), "KabefudaH*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ問題(特大)"), "KabefudaS*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "すべて"), "*.*"},
};
const FilterEntry SaveFilter[] = {
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ"), "Kabefuda*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ(中)"), "KabefudaG*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ(大)"), "KabefudaH*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "かべふだ(特大)"), "KabefudaS*.txt"},
    {QT_TRANSLATE_NOOP("FileFilter", "すべて"), "*.*"},
};

// The program's "description|pattern|..." form, descriptions in the language shown.
template <size_t N>
QString FilterText(const FilterEntry (&entries)[N]) {
  QStringList parts;
  for (const FilterEntry& entry : entries)
    parts << QCoreApplication::translate("FileFilter", entry.Description) << QString::fromLatin1(entry.Pattern);
  return parts.join(QLatin1Char('|'));
}

// File names go to the engine as the bytes the file system knows them by.
std::string FileNameBytes(const QString& file) { return QFile::encodeName(file).toStdString(); }
QString FolderText(const std::string& folder) { return QFile::decodeName(QByteArray::fromStdString(folder)); }

}  // namespace

WindowEffects::WindowEffects(MainWindow& window, Dialogs& dialogs, System& system)
    : window_(window), dialogs_(dialogs), system_(system), frames_(new ScreenFrames(window)) {}

void WindowEffects::DrawCell(int r, int c) { window_.boardPanel_->DrawCell(r, c); }
void WindowEffects::DrawEdge(int r, int c) { window_.boardPanel_->DrawEdge(r, c); }
void WindowEffects::DrawGrid() { window_.boardPanel_->DrawGrid(); }
void WindowEffects::DrawBoard() { window_.boardPanel_->DrawBoard(); }
void WindowEffects::FitView() { window_.boardPanel_->FitView(); }

// Whatever happened may have changed what is on offer: the buttons follow at once, before a box
// shown for it waits for the user.
void WindowEffects::Report(const Outcome& outcome) {
  window_.RefreshCommands();
  window_.notices().Render(outcome);
}

bool WindowEffects::Ask(const UserText& question) {
  return dialogs_.AskYesCancel(&window_, TranslatedCoreText(question));
}

// The command state is read back from the engine, whichever of its parts changed.
void WindowEffects::ShowCommands(uint16_t) { window_.RefreshCommands(); }

void WindowEffects::ShowRedoAvailable(bool) { window_.RefreshCommands(); }

void WindowEffects::ShowLoading(bool underWay) {
  // A replay changes the board at every move: its repaints go to the screen once a frame.
  frames_->Hold(underWay);
  window_.RefreshCommands();
  // The board on show is being replaced: the live check's marks go with the old one at once.
  if (underWay && window_.liveCheck_) window_.liveCheck_->FollowProblemChange();
}

void WindowEffects::ShowTime(const UserText& caption) { window_.ShowPlayTime(TranslatedCoreText(caption)); }
void WindowEffects::ShowCaption(const UserText& caption) { window_.setWindowTitle(TranslatedCoreText(caption)); }

void WindowEffects::SetTimerEnabled(bool on) {
  if (on) {
    window_.clockTimer_->start();
  } else {
    window_.clockTimer_->stop();
  }
}

// The replay's driver: each step of a load runs from the event loop once the window has painted
// and answered what came before it, and none after the window has gone.
void WindowEffects::RequestLoadStep() {
  MainWindow& window = window_;
  system_.RunAfterPendingEvents(&window, [&window] { window.engine().Files().StepLoad(); });
}

void WindowEffects::BeginDragPan() {
  window_.boardPanel_->BeginPan(window_.lastPointerPixel_.x(), window_.lastPointerPixel_.y());
}
void WindowEffects::EndDragPan() { window_.boardPanel_->EndPan(); }
void WindowEffects::PanByCells(int cols, int rows) { window_.boardPanel_->PanByCells(cols, rows); }
void WindowEffects::EndKeyPan() { window_.boardPanel_->EndKeyPan(); }

void WindowEffects::ShowCellPosition(std::optional<Cell> cell) {
  window_.cellPositionLabel_->setText(cell ? QString::asprintf("(%1d,%1d)", cell->Row, cell->Col) : QString());
}

void WindowEffects::OfferCluePicker(Cell) { window_.PlaceCluePicker(); }
void WindowEffects::OfferCluePickerAtCursor(Cell cell) { window_.OpenCluePickerOnCell(cell); }
void WindowEffects::ShowCursor(std::optional<Cell> cell) {
  window_.boardPanel_->ShowCursorFrame(cell ? std::optional<QPoint>(QPoint(cell->Col, cell->Row)) : std::nullopt);
}
void WindowEffects::ShowFramedCells(const std::vector<Cell>& cells) {
  std::vector<QPoint> points;
  points.reserve(cells.size());
  for (const Cell& cell : cells) points.emplace_back(cell.Col, cell.Row);
  window_.boardPanel_->SetHighlight(std::move(points));
}

void WindowEffects::ShowProblemChanged() {
  if (window_.liveCheck_) window_.liveCheck_->FollowProblemChange();
}

std::optional<std::string> WindowEffects::ChooseFileToOpen(const std::string& folder) {
  FileDialogOptions options{FilterText(OpenFilter), 1, QStringLiteral("txt"), QStringLiteral("Kabefuda*"),
                            FolderText(folder), {}};
  // The samples that came with the program, one click away.
  if (QFileInfo(SamplesFolder()).isDir()) options.Places << SamplesFolder();
  if (QFileInfo(MadeFolder()).isDir()) options.Places << MadeFolder();
  const auto file = dialogs_.ChooseFileToOpen(&window_, options);
  if (!file) return std::nullopt;
  window_.RememberOpenedFolder(*file);
  return FileNameBytes(*file);
}

std::optional<std::string> WindowEffects::ChooseFileToSave(const std::string& proposedName, int filterIndex,
                                                           const std::string& folder) {
  const FileDialogOptions options{FilterText(SaveFilter), filterIndex, QStringLiteral("txt"),
                                  QFile::decodeName(proposedName.c_str()), FolderText(folder), {}};
  const auto file = dialogs_.ChooseFileToSave(&window_, options);
  if (!file) return std::nullopt;
  return FileNameBytes(*file);
}

double WindowEffects::Now() { return system_.Now(); }
std::string WindowEffects::ShortDateText() { return system_.ShortDateText().toStdString(); }

}  // namespace kabefuda
