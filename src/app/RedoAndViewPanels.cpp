// The redo panel and the view panel, below the described controls, which keep their places,
// captions and fonts:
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

#include "app/CommandPanels.h"
#include "app/MainWindow.h"
#include "view/BoardPanel.h"

namespace kabefuda {


QFrame* MainWindow::BuildRedoPanel() {
  redoPanel_ = MakeAddedPanel(QStringLiteral("PanelRedo"), commandColumn_);
  redoButton_ = MakeAddedButton(QStringLiteral("ButtonRedo"), tr("一手進む"), {16, 4, 100, 28}, redoPanel_);
  redoButton_->setEnabled(false);
  return redoPanel_;
}

QFrame* MainWindow::BuildViewPanel() {
  viewPanel_ = new QFrame(commandColumn_);
  viewPanel_->setObjectName(QStringLiteral("PanelView"));
  viewPanel_->setFrameStyle(QFrame::NoFrame);
  viewPanel_->setFixedHeight(34);
  viewPanel_->setFont(FontOf(FontGothic, 13, true));
  paletteButton_ = MakeAddedButton(QStringLiteral("ButtonPalette"), tr("配色"), {4, 3, 40, 28}, viewPanel_);
  paletteButton_->setCheckable(true);
  pictureButton_ = MakeAddedButton(QStringLiteral("ButtonExport"), tr("画像"), {47, 3, 40, 28}, viewPanel_);
  printButton_ = MakeAddedButton(QStringLiteral("ButtonPrint"), tr("印刷"), {90, 3, 40, 28}, viewPanel_);
  FitCaptionsInRow({paletteButton_, pictureButton_, printButton_});
  // The captions are short to fit the row; a screen reader says what the buttons do.
  paletteButton_->setAccessibleName(tr("配色の切り替え"));
  pictureButton_->setAccessibleName(tr("画像に書き出す"));
  printButton_->setAccessibleName(tr("盤面を印刷"));
  return viewPanel_;
}

void MainWindow::ConnectRedoAndViewPanels() {
  connect(redoButton_, &QPushButton::clicked, this, [this] { ButtonRedoClick(); });
  connect(paletteButton_, &QPushButton::clicked, this, [this] { ButtonPaletteClick(); });
  connect(pictureButton_, &QPushButton::clicked, this, [this] { ButtonExportClick(); });
  connect(printButton_, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });

  // The undo button keeps its look; only the key and a tooltip naming it are added.
  AddShortcut(this, undoButton_, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, tr("最後の手を取り消します"));
  AddShortcut(this, redoButton_, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
              tr("一手戻るで取り消した手を，もう一度打ちます"));
  AddShortcut(this, paletteButton_, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
              tr("色覚の違いに配慮した配色に切り替えます（緑マスは暗い青緑に点の模様，黄マスは明るい黄）．"
                 "もう一度押すと元の配色に戻ります"));
  AddShortcut(this, pictureButton_, {QKeySequence(Qt::CTRL | Qt::Key_E)},
              tr("盤面を画像ファイル（PNG または SVG）に書き出します"));
  AddShortcut(this, printButton_, {QKeySequence(Qt::CTRL | Qt::Key_P)}, tr("盤面を用紙に合わせて印刷します"));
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
