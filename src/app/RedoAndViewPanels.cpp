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
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelRedo"), PanelSide::Play, commandColumn_);
  AddPanelRow(*panel, ButtonRow(MakePanelButtons(*panel), 0), {.Left = 16, .Top = 4});
  return panel;
}

QFrame* MainWindow::BuildViewPanel() {
  auto* panel = new QFrame(commandColumn_);
  panel->setObjectName(QStringLiteral("PanelView"));
  panel->setFrameStyle(QFrame::NoFrame);
  panel->setFixedHeight(34);
  panel->setFont(FontOf(FontGothic, 13, true));
  const QList<QList<QPushButton*>> rows = MakePanelButtons(*panel);
  FitCaptionsInRow(rows.value(0));
  AddPanelRow(*panel, ButtonRow(rows, 0), {.Left = 4, .Top = 3, .Gap = 3});
  return panel;
}

void MainWindow::ButtonRedoClick() {
  ClearJudgement();
  engine_->Play().Redo();
}

void MainWindow::ButtonPaletteClick() {
  ShowPalette(ButtonOf(CommandId::Palette)->isChecked() ? PaletteKind::ColourVision : PaletteKind::Standard);
}

PaletteKind MainWindow::ShownPalette() const { return boardPanel_->CurrentPalette().Kind; }

void MainWindow::ShowPalette(PaletteKind kind) {
  ButtonOf(CommandId::Palette)->setChecked(kind == PaletteKind::ColourVision);
  if (kind == ShownPalette()) return;
  boardPanel_->SetPalette(PaletteOf(kind));
  emit paletteShown(kind);
}

}  // namespace kabefuda
