// The commands added below the existing controls, which keep their places, captions and fonts:
//
//   PanelPuzzle   (existing)
//   PanelRedo     一手進む: redo; shown and hidden with PanelPuzzle
//   (stretch)
//   PanelView     配色: the colour-vision palette on or off | 画像: picture file | 印刷: print
//   PanelClose    (existing)
//
// Every command has a keyboard shortcut, named in its tooltip, and so has the undo button.
// The form previews every KeyPress to pan the board, but a shortcut is matched before any
// KeyPress is delivered (as a ShortcutOverride, which the preview lets through), so the shortcuts
// are window actions; each clicks its button, and so does nothing while the button is disabled.
#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QPushButton>

#include "app/AddedButtons.h"
#include "app/MainWindow.h"
#include "view/BoardPanel.h"

namespace kabefuda {


QFrame* MainWindow::BuildPanelRedo() {
  PanelRedo = MakeAddedPanel(QStringLiteral("PanelRedo"), PanelMain);
  ButtonRedo = MakeAddedButton(QStringLiteral("ButtonRedo"), tr("一手進む"), {16, 4, 100, 28}, PanelRedo);
  ButtonRedo->setEnabled(false);
  return PanelRedo;
}

QFrame* MainWindow::BuildPanelView() {
  PanelView = new QFrame(PanelMain);
  PanelView->setObjectName(QStringLiteral("PanelView"));
  PanelView->setFrameStyle(QFrame::NoFrame);
  PanelView->setFixedHeight(34);
  PanelView->setFont(FontOf(FontGothic, 13, true));
  ButtonPalette = MakeAddedButton(QStringLiteral("ButtonPalette"), tr("配色"), {4, 3, 40, 28}, PanelView);
  ButtonPalette->setCheckable(true);
  ButtonExport = MakeAddedButton(QStringLiteral("ButtonExport"), tr("画像"), {47, 3, 40, 28}, PanelView);
  ButtonPrint = MakeAddedButton(QStringLiteral("ButtonPrint"), tr("印刷"), {90, 3, 40, 28}, PanelView);
  FitCaptionsInRow({ButtonPalette, ButtonExport, ButtonPrint});
  return PanelView;
}

void MainWindow::ConnectAddedCommands() {
  connect(ButtonRedo, &QPushButton::clicked, this, [this] { ButtonRedoClick(); });
  connect(ButtonPalette, &QPushButton::clicked, this, [this] { ButtonPaletteClick(); });
  connect(ButtonExport, &QPushButton::clicked, this, [this] { ButtonExportClick(); });
  connect(ButtonPrint, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });

  // The undo button keeps its look; only the key is added.
  AddShortcut(this, ButtonUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, QString());
  AddShortcut(this, ButtonRedo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
              tr("一手戻るで取り消した手を，もう一度打ちます"));
  AddShortcut(this, ButtonPalette, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
              tr("色覚の違いに配慮した配色に切り替えます（緑マスは暗い青緑に点の模様，黄マスは明るい黄）．"
                 "もう一度押すと元の配色に戻ります"));
  AddShortcut(this, ButtonExport, {QKeySequence(Qt::CTRL | Qt::Key_E)},
              tr("盤面を画像ファイル（PNG または SVG）に書き出します"));
  AddShortcut(this, ButtonPrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}, tr("盤面を用紙に合わせて印刷します"));
}

void MainWindow::ButtonRedoClick() {
  ClearJudgement();
  engine_->Redo();
}

void MainWindow::ButtonPaletteClick() {
  ShowPalette(ButtonPalette->isChecked() ? PaletteKind::ColourVision : PaletteKind::Standard);
}

PaletteKind MainWindow::ShownPalette() const { return PanelImage->CurrentPalette().Kind; }

void MainWindow::ShowPalette(PaletteKind kind) {
  ButtonPalette->setChecked(kind == PaletteKind::ColourVision);
  if (kind == ShownPalette()) return;
  PanelImage->SetPalette(PaletteOf(kind));
  emit paletteShown(kind);
}

}  // namespace kabefuda
