// What each control of the main window does: most hand over to the engine at once; the size
// selector and the clue picker are shown and placed here; the help text is held up while its
// button is held down; closing asks about unsaved work; the form previews every key.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <filesystem>

#include "app/MainWindow.h"
#include "files/FileBytes.h"
#include "platform/RadioGroup.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

void MainWindow::RadioGroupMenuClick() {
  PanelMondai->setVisible(RadioGroupMenu->ItemIndex() == 0);
  PanelPuzzle->setVisible(RadioGroupMenu->ItemIndex() == 1);
  PanelRedo->setVisible(RadioGroupMenu->ItemIndex() == 1);
  PanelJudge->setVisible(RadioGroupMenu->ItemIndex() == 0);
  PanelHint->setVisible(RadioGroupMenu->ItemIndex() == 1);
  ClearJudgement();
}

void MainWindow::ButtonOpenClick(FileKind kind) {
  ClearJudgement();
  engine_->OpenPuzzle(kind);
}

void MainWindow::ButtonSaveClick(FileKind kind) { engine_->SavePuzzle(kind); }

void MainWindow::OpenFileAtStart(const std::string& file) {
  const auto open = [this, file] {
    // Bytes throughout: a name that is not text in the locale's encoding still names its file.
    const std::filesystem::path path(AbsolutePath(file));
    std::error_code ec;
    std::filesystem::current_path(path.parent_path(), ec);
    const std::string name = path.string();
    const FileKind kind = Engine::OpenKindOf(name);
    RadioGroupMenu->SetItemIndex(kind == FileKind::Problem ? 0 : 1);
    RadioGroupMenuClick();
    engine_->OpenPuzzleFile(kind, name);
  };
  // Outside the resize event that creates the image: a refusal is a modal box.
  if (PanelImage->BoardImage())
    QMetaObject::invokeMethod(this, open, Qt::QueuedConnection);
  else
    connect(PanelImage, &BoardPanel::boardImageCreated, this, open,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::ButtonNewClick() {
  ClearJudgement();
  if (!engine_->BeginNewPuzzle()) return;
  // No size selected, so that choosing any size is a change and raises the click.
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void MainWindow::RadioGroupSizeClick() {
  ClearJudgement();
  engine_->ChooseBoardSize(RadioGroupSize->ItemIndex());
  RadioGroupSize->hide();
}

void MainWindow::ButtonStartClick() {
  ClearJudgement();
  engine_->StartGame();
}

void MainWindow::ButtonPauseClick() { engine_->PauseGame(); }

void MainWindow::ButtonContinueClick() { engine_->ContinueGame(); }

void MainWindow::ButtonUndoClick() {
  ClearJudgement();
  engine_->Undo();
}

void MainWindow::TimerTimer() { engine_->TickClock(); }

void MainWindow::ButtonCloseClick() {
  if (!engine_->ConfirmQuit()) return;
  quitConfirmed_ = true;
  close();
}

void MainWindow::ButtonSetsumeiMouseDown() {
  MemoSetsumei->show();
  MemoSetsumei->raise();
}

void MainWindow::ButtonSetsumeiMouseUp() { MemoSetsumei->hide(); }

void MainWindow::ShowCluePicker(int x, int y, int i, int j) {
  RadioGroup* K = RadioGroupKazu;
  const PlotSurface* image = PanelImage->BoardImage();
  // The picker is placed in the form's coordinates; the image begins right of the track bar.
  const int T = PanelImage->TrackBarUnit()->width();
  int left = x - K->width() / 2 + T;
  int top = y - K->height() / 2;
  // Lower bound first, so a picker larger than the image lines up with its right or bottom edge.
  if (left < T) left = T;
  if (left > T + image->width() - K->width()) left = T + image->width() - K->width();
  if (top < 0) top = 0;
  if (top > image->height() - K->height()) top = image->height() - K->height();
  K->move(left, top);
  engine_->BeginCluePick(i, j);
  K->SetItemIndex(-1);
  K->show();
  K->raise();
}

void MainWindow::RadioGroupKazuClick() {
  ClearJudgement();
  engine_->ChooseClue(RadioGroupKazu->ItemIndex());
  RadioGroupKazu->hide();
  // On to the centre of the next cell to the right, ready for its clue.
  const Engine& e = *engine_;
  PlotSurface* image = PanelImage->BoardImage();
  const QPoint pixel = image->WorldToPixel(e.edit.PickCol + 2 - e.board.Cols, e.edit.PickRow - e.board.Rows);
  system_->SetPointerPos(image, pixel);
}

// --- closing and keys ---

void MainWindow::closeEvent(QCloseEvent* event) {
  // The window's own close button asks the same question as ButtonClose.
  if (!quitConfirmed_ && !engine_->ConfirmQuit()) {
    event->ignore();
    return;
  }
  quitConfirmed_ = false;
  Timer->stop();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button holds the help text up, not only the one that clicks a button.
  if (watched == ButtonSetsumei) {
    if (event->type() == QEvent::MouseButtonPress) ButtonSetsumeiMouseDown();
    if (event->type() == QEvent::MouseButtonRelease) ButtonSetsumeiMouseUp();
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) return HandleKey(watched, event);
  return QMainWindow::eventFilter(watched, event);
}

// The form sees every key first: arrows pan the board, and no control receives a key at all.
// Keys meant for a dialog over the form are left alone.
bool MainWindow::HandleKey(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) {
    PanelImage->FormKeyDown(key->key(), (key->modifiers() & Qt::ShiftModifier) != 0);
  } else if (!key->isAutoRepeat()) {
    // A held key repeats its press; only the real release ends a key pan.
    PanelImage->FormKeyUp();
  }
  return true;
}

}  // namespace kabefuda
