// What each control of the main window does: most hand over to the engine at once; the size
// selector and the clue picker are shown and placed here; the help text is held up while its
// button is held down; closing asks about unsaved work; the form previews every key.
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "app/CommandPanels.h"
#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "files/FileBytes.h"
#include "platform/RadioGroup.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

// The order the mode menu shows and hides the panels in. Each panel shown makes the column's layout
// take its room at once, and the window grows to hold whatever shows at that moment: in this order,
// the panels as they have always been switched (the described two, then the added ones as they
// came), the window keeps the size it has always had after a switch. A panel not named here comes
// after them, in the column's order.
const char* const SwitchOrder[] = {"PanelMondai", "PanelPuzzle", "PanelRedo", "PanelJudge",
                                   "PanelEditUndo", "PanelHint", "PanelNewPuzzle", "PanelLibrary"};

qsizetype SwitchRankOf(const QWidget& panel) {
  const auto named = std::find_if(std::begin(SwitchOrder), std::end(SwitchOrder),
                                  [&panel](const char* name) { return panel.objectName() == QLatin1String(name); });
  return named - std::begin(SwitchOrder);
}

}  // namespace

void MainWindow::RadioGroupMenuClick() {
  // Every panel of the column of one side or the other, by the side it was made for (CommandPanels.h).
  QList<QWidget*> panels;
  for (QWidget* panel : commandColumn_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (SideOf(*panel) != PanelSide::Both) panels << panel;
  std::stable_sort(panels.begin(), panels.end(),
                   [](const QWidget* a, const QWidget* b) { return SwitchRankOf(*a) < SwitchRankOf(*b); });
  for (QWidget* panel : panels)
    panel->setVisible(modeChoice_->ItemIndex() == (SideOf(*panel) == PanelSide::Editing ? 0 : 1));
  ClearJudgement();
  liveCheck_->FollowMode();
}

void MainWindow::ChooseMenuItem(int index) {
  modeChoice_->SetItemIndex(index);
  RadioGroupMenuClick();
}

void MainWindow::ButtonOpenClick(FileKind kind) {
  ClearJudgement();
  engine_->Files().OpenPuzzle(kind);
}

void MainWindow::ButtonSaveClick(FileKind kind) { engine_->Files().SavePuzzle(kind); }

void MainWindow::SaveProblemAs() {
  if (problemPanel_->isVisible() && IsAvailable(CommandId::SaveAs, FactsOf(*engine_))) ButtonSaveClick(FileKind::Problem);
}

void MainWindow::OpenFileAtStart(const std::string& file, FileKind kind) {
  const auto open = [this, file, kind] {
    // Bytes throughout: a name that is not text in the locale's encoding still names its file. A
    // relative name is the user's, relative to where the program was started.
    const std::string name = AbsolutePath(file);
    ChooseMenuItem(kind == FileKind::Problem ? 0 : 1);
    RememberOpenedFolder(QFile::decodeName(QByteArray::fromStdString(name)));
    engine_->Files().OpenPuzzleFile(kind, name);
  };
  // Outside the resize event that creates the image: a refusal is a modal box.
  if (boardPanel_->BoardImage())
    QMetaObject::invokeMethod(this, open, Qt::QueuedConnection);
  else
    connect(boardPanel_, &BoardPanel::boardImageCreated, this, open,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::ButtonNewClick() {
  ClearJudgement();
  if (!engine_->Edit().BeginNewPuzzle()) return;
  // No size selected, so that choosing any size is a change and raises the click.
  sizeChoice_->SetItemIndex(-1);
  sizeChoice_->show();
}

void MainWindow::RadioGroupSizeClick() {
  ClearJudgement();
  engine_->Edit().ChooseBoardSize(sizeChoice_->ItemIndex());
  sizeChoice_->hide();
}

void MainWindow::ButtonStartClick() {
  ClearJudgement();
  engine_->Clock().StartGame();
}

void MainWindow::ButtonPauseClick() { engine_->Clock().PauseGame(); }

void MainWindow::ButtonContinueClick() { engine_->Clock().ContinueGame(); }

void MainWindow::ButtonUndoClick() {
  ClearJudgement();
  engine_->Play().Undo();
}

void MainWindow::ClockTick() { engine_->Clock().TickClock(); }

void MainWindow::ButtonCloseClick() {
  if (!engine_->ConfirmQuit()) return;
  quitConfirmed_ = true;
  close();
}

void MainWindow::HelpButtonDown() {
  FitHelpText();
  helpText_->show();
  helpText_->raise();
}

void MainWindow::HelpButtonUp() { helpText_->hide(); }

void MainWindow::PlaceCluePicker() { PlaceCluePickerAt(lastPointerPixel_); }

void MainWindow::PlaceCluePickerAt(QPoint pixel) {
  const int x = pixel.x(), y = pixel.y();
  RadioGroup* K = cluePicker_;
  const PlotSurface* image = boardPanel_->BoardImage();
  // The picker is placed in the form's coordinates; the image begins right of the zoom slider.
  const int T = boardPanel_->ZoomSlider()->width();
  int left = x - K->width() / 2 + T;
  int top = y - K->height() / 2;
  // Lower bound first, so a picker larger than the image lines up with its right or bottom edge.
  if (left < T) left = T;
  if (left > T + image->width() - K->width()) left = T + image->width() - K->width();
  if (top < 0) top = 0;
  if (top > image->height() - K->height()) top = image->height() - K->height();
  K->move(left, top);
  K->SetItemIndex(-1);
  K->show();
  K->raise();
}

void MainWindow::CluePickerClick() {
  ClearJudgement();
  engine_->Edit().ChooseClue(cluePicker_->ItemIndex());
  if (cluePickerByKeys_) {
    // Chosen by keys: the keys go on from the cursor's cell.
    CloseCluePicker();
    return;
  }
  cluePicker_->hide();
  // On to the centre of the next cell to the right, ready for its clue.
  const Board& board = engine_->View().board;
  const EditState& edit = engine_->Interface().edit;
  PlotSurface* image = boardPanel_->BoardImage();
  const QPoint pixel = image->WorldToPixel(edit.PickCol + 2 - board.Cols, edit.PickRow - board.Rows);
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
  clockTimer_->stop();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button holds the help text up, not only the one that clicks a button.
  if (watched == ButtonOf(CommandId::HelpText)) {
    if (event->type() == QEvent::MouseButtonPress) HelpButtonDown();
    if (event->type() == QEvent::MouseButtonRelease) HelpButtonUp();
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) return HandleKey(watched, event);
  // A click after Tab: a focus that moves now is not the keyboard's (BoardFocusChanged).
  if (event->type() == QEvent::MouseButtonPress) {
    tabKeyPressed_ = false;
    LetTheArrowsPanAfterAPress(watched);
  }
  if (CloseCluePickerOnClickElsewhere(watched, event)) return true;
  return QMainWindow::eventFilter(watched, event);
}


}  // namespace kabefuda
