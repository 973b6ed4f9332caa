// The engine's effects on the main window.
#include "app/WindowEffects.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/System.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {

const char* const OpenFilter =
    "かべふだ問題|Kabefuda*.txt|かべふだ問題(中)|KabefudaG*.txt|かべふだ問題(大)|KabefudaH*.txt|"
    "かべふだ問題(特大)|KabefudaS*.txt|すべて|*.*";
const char* const SaveFilter =
    "かべふだ|Kabefuda*.txt|かべふだ(中)|KabefudaG*.txt|かべふだ(大)|KabefudaH*.txt|"
    "かべふだ(特大)|KabefudaS*.txt|すべて|*.*";

QString FromBytes(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// File names go to the engine as the bytes the file system knows them by.
std::string FileNameBytes(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

WindowEffects::WindowEffects(MainWindow& window, Dialogs& dialogs, System& system)
    : window_(window), dialogs_(dialogs), system_(system) {}

void WindowEffects::DrawCell(int r, int c) { window_.PanelImage->DrawCell(r, c); }
void WindowEffects::DrawEdge(int r, int c) { window_.PanelImage->DrawEdge(r, c); }
void WindowEffects::DrawGrid() { window_.PanelImage->DrawGrid(); }
void WindowEffects::DrawBoard() { window_.PanelImage->DrawBoard(); }
void WindowEffects::FitView() { window_.PanelImage->FitView(); }

void WindowEffects::Beep() { system_.Beep(); }
void WindowEffects::ShowMessage(const std::string& text) { dialogs_.ShowMessage(&window_, FromBytes(text)); }
bool WindowEffects::AskYesCancel(const std::string& text) { return dialogs_.AskYesCancel(&window_, FromBytes(text)); }
void WindowEffects::ShowError(const std::string& text) { dialogs_.ShowError(&window_, FromBytes(text)); }

void WindowEffects::ShowCommands(uint16_t enabled) {
  commands_ = enabled;
  ApplyCommands();
}

void WindowEffects::ApplyCommands() {
  const uint16_t shown = loading_ ? 0 : commands_;
  for (int n = 0; n < CommandCount; ++n) window_.CommandButtons[n]->setEnabled((shown & (1u << n)) != 0);
  window_.PanelMasu->setVisible(window_.ButtonPause->isEnabled());
}

void WindowEffects::ShowRedoAvailable(bool on) { window_.ButtonRedo->setEnabled(on); }

void WindowEffects::ShowLoading(bool underWay) {
  loading_ = underWay;
  // A picture or a print of a board half loaded would show neither board.
  window_.ButtonExport->setEnabled(!underWay);
  window_.ButtonPrint->setEnabled(!underWay);
  // The selectors that act on the board wait as well; the mode menu only switches panels.
  window_.RadioGroupSize->setEnabled(!underWay);
  window_.RadioGroupKazu->setEnabled(!underWay);
  ApplyCommands();
}

void WindowEffects::ShowTime(const std::string& caption) { window_.PanelTime->setText(FromBytes(caption)); }
void WindowEffects::ShowCaption(const std::string& caption) { window_.setWindowTitle(FromBytes(caption)); }

void WindowEffects::SetTimerEnabled(bool on) {
  if (on) {
    window_.Timer->start();
  } else {
    window_.Timer->stop();
  }
}

void WindowEffects::ProcessPendingEvents() { system_.ProcessPendingEvents(); }

std::optional<std::string> WindowEffects::ChooseFileToOpen() {
  const FileDialogOptions options{QString::fromUtf8(OpenFilter), 1, QStringLiteral("txt"), QStringLiteral("Kabefuda*"),
                                  QStringLiteral(".")};
  const auto file = dialogs_.ChooseFileToOpen(&window_, options);
  if (!file) return std::nullopt;
  return FileNameBytes(*file);
}

std::optional<std::string> WindowEffects::ChooseFileToSave(const std::string& proposedName, int filterIndex) {
  const FileDialogOptions options{QString::fromUtf8(SaveFilter), filterIndex, QStringLiteral("txt"),
                                  QFile::decodeName(proposedName.c_str()), QStringLiteral(".")};
  const auto file = dialogs_.ChooseFileToSave(&window_, options);
  if (!file) return std::nullopt;
  return FileNameBytes(*file);
}

double WindowEffects::Now() { return system_.Now(); }
std::string WindowEffects::ShortDateText() { return system_.ShortDateText().toStdString(); }

}  // namespace kabefuda
