// The redo panel and the view panel, below the described controls, which keep their places,
// captions and fonts:
//
//   PanelPuzzle   (existing)
//   PanelRedo     一手進む: redo; shown and hidden with PanelPuzzle
//   (stretch)
//   PanelView     配色: the colour-vision palette on or off | 画像: picture file | 印刷: print
//   PanelClose    (existing)
//
// Their captions, keys, tooltips and accessible names are in the table of commands (CommandTable.h).
#include <QFrame>
#include <QPushButton>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/WindowFonts.h"
#include "app/MainWindow.h"
#include "view/BoardPanel.h"

namespace kabefuda {


QFrame* MainWindow::BuildRedoPanel() {
  redoPanel_ = MakeAddedPanel(QStringLiteral("PanelRedo"), commandColumn_);
  redoButton_ = MakeCommandButton(CommandId::Redo, QSize(100, 28), redoPanel_);
  AddPanelRow(*redoPanel_, {redoButton_}, {.Left = 16, .Top = 4});
  return redoPanel_;
}

QFrame* MainWindow::BuildViewPanel() {
  viewPanel_ = new QFrame(commandColumn_);
  viewPanel_->setObjectName(QStringLiteral("PanelView"));
  viewPanel_->setFrameStyle(QFrame::NoFrame);
  viewPanel_->setFixedHeight(34);
  viewPanel_->setFont(FontOf(FontGothic, 13, true));
  paletteButton_ = MakeCommandButton(CommandId::Palette, QSize(40, 28), viewPanel_);
  paletteButton_->setCheckable(true);
  pictureButton_ = MakeCommandButton(CommandId::Picture, QSize(40, 28), viewPanel_);
  printButton_ = MakeCommandButton(CommandId::Print, QSize(40, 28), viewPanel_);
  FitCaptionsInRow({paletteButton_, pictureButton_, printButton_});
  AddPanelRow(*viewPanel_, {paletteButton_, pictureButton_, printButton_}, {.Left = 4, .Top = 3, .Gap = 3});
  return viewPanel_;
}

void MainWindow::ConnectRedoAndViewPanels() {
  connect(redoButton_, &QPushButton::clicked, this, [this] { ButtonRedoClick(); });
  connect(paletteButton_, &QPushButton::clicked, this, [this] { ButtonPaletteClick(); });
  connect(pictureButton_, &QPushButton::clicked, this, [this] { ButtonExportClick(); });
  connect(printButton_, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });
}

void MainWindow::ButtonRedoClick() {
  ClearJudgement();
  engine_->Play().Redo();
}

void MainWindow::ButtonPaletteClick() {
  ShowPalette(paletteButton_->isChecked() ? PaletteKind::ColourVision : PaletteKind::Standard);
}

PaletteKind MainWindow::ShownPalette() const { return boardPanel_->CurrentPalette().Kind; }

void MainWindow::ShowPalette(PaletteKind kind) {
  paletteButton_->setChecked(kind == PaletteKind::ColourVision);
  if (kind == ShownPalette()) return;
  boardPanel_->SetPalette(PaletteOf(kind));
  emit paletteShown(kind);
}

}  // namespace kabefuda
