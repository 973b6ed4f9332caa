// The clue picker opened by a key on the cell cursor (F2 or the context-menu key; what the keys
// mean on the board is the engine's, engine/InputReader.cpp): placed over the cursor's cell with
// the item of the cell's clue focused, walked with the arrows (up and down a column, left and
// right across the columns), chosen with Enter or Space, and closed without a change by Escape or
// a click anywhere else. A choice writes the clue as a click on the item does and gives the
// keyboard back to the board, where the cursor shows again on the same cell.
//
// A picker opened by the pointer keeps the pointer's ways; Escape closes it too.
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "board/RadixDigits.h"
#include "edit/CluePicker.h"
#include "platform/RadioGroup.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

bool IsInside(const QWidget* widget, const QWidget* container) {
  return widget && (widget == container || container->isAncestorOf(widget));
}

// The picker's item for the clue character of a cell: its value, or なし for none.
int ItemOfClue(unsigned char clue) {
  const int value = IsClueChar(clue) ? RadixDigitValue(clue) : -1;
  return value >= 0 && value <= LargestPickedClue ? value : ClueItemNone;
}

}  // namespace

void MainWindow::OpenCluePickerOnCell(Cell cell) {
  const Board& board = engine_->View().board;
  const PlotSurface* image = boardPanel_->BoardImage();
  PlaceCluePickerAt(image->WorldToPixel(2.0 * cell.Col - 1 - board.Cols, 2.0 * cell.Row - 1 - board.Rows));
  cluePickerByKeys_ = true;
  cluePicker_->Item(ItemOfClue(board.Cell(cell.Row, cell.Col).Clue))->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::HandleCluePickerKey(const QWidget* widget, const QKeyEvent& key) {
  if (!cluePicker_->isVisible()) return false;
  if (key.key() == Qt::Key_Escape) {
    if (key.type() == QEvent::KeyPress) CloseCluePicker();
    return true;
  }
  if (!IsInside(widget, cluePicker_)) return false;
  if (key.type() != QEvent::KeyPress) return true;
  int focused = ClueItemNone;
  for (int k = 0; k < cluePicker_->Count(); ++k)
    if (cluePicker_->Item(k)->hasFocus()) focused = k;
  // The items fill their columns from top to bottom.
  const int perColumn = (cluePicker_->Count() + cluePicker_->Columns() - 1) / cluePicker_->Columns();
  int next = focused;
  switch (key.key()) {
    case Qt::Key_Up: next = focused % perColumn > 0 ? focused - 1 : focused; break;
    case Qt::Key_Down: next = focused % perColumn < perColumn - 1 ? focused + 1 : focused; break;
    case Qt::Key_Left: next = focused - perColumn; break;
    case Qt::Key_Right: next = focused + perColumn; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Checked as a click checks it: the picker's choice follows (CluePickerClick).
      cluePicker_->Item(focused)->setChecked(true);
      return true;
    default: return true;
  }
  // The blank items after なし mean nothing and take no focus.
  if (next >= 0 && next < cluePicker_->Count() && !cluePicker_->Item(next)->text().isEmpty())
    cluePicker_->Item(next)->setFocus(Qt::OtherFocusReason);
  return true;
}

bool MainWindow::CloseCluePickerOnClickElsewhere(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
    swallowRelease_ = false;
    return true;
  }
  if (event->type() != QEvent::MouseButtonPress || !cluePickerByKeys_ || !cluePicker_->isVisible()) return false;
  if (IsInside(widget, cluePicker_)) return false;
  CloseCluePicker();
  swallowRelease_ = true;
  return true;
}

void MainWindow::CloseCluePicker() {
  const bool focusInside = IsInside(QApplication::focusWidget(), cluePicker_);
  cluePickerByKeys_ = false;
  // Before the picker hides, so that the focus does not wander to the next control.
  if (focusInside && boardPanel_->BoardImage()) boardPanel_->BoardImage()->setFocus(Qt::OtherFocusReason);
  cluePicker_->hide();
}

}  // namespace kabefuda
