// The window by keyboard alone. Tab and Shift+Tab visit every control in reading order: the
// command column from top to bottom (the mode choice, the panel's buttons, the size choice, the
// judge or hint panel, the view panel, ヘルプ, 説明表示, 終了), then the board and the zoom slider;
// hidden and disabled controls are passed over. The commands' shortcuts are made from the table
// of commands (CommandTable.h).
//
// The arrows pan the board whatever was clicked: the controls take the keyboard focus by Tab
// only, never by a click (the buttons, the radio items, the zoom slider); at the start the focus
// rests on the window itself, where no control takes the arrows; and a press anywhere takes it off
// a control that uses the arrows for itself. Only Tab (or F8, for the board) gives the arrows to a
// control.
#include "app/KeyboardAccess.h"

#include <QAbstractButton>
#include <QLayout>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <utility>

#include "app/CommandTable.h"
#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "platform/RadioGroup.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

bool IsArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

}  // namespace

KeyRoute RouteOfKey(const QWidget* target, const QWidget* board, const QKeyEvent& key) {
  const int code = key.key();
  if (code == Qt::Key_Tab || code == Qt::Key_Backtab) return KeyRoute::Control;
  if (target == board) return KeyRoute::Engine;
  if (IsArrow(code)) {
    if (qobject_cast<const QRadioButton*>(target) || qobject_cast<const QAbstractSlider*>(target))
      return KeyRoute::Control;
    if (qobject_cast<const RadioGroup*>(target)) return KeyRoute::Swallowed;
    return KeyRoute::Engine;
  }
  if ((code == Qt::Key_Return || code == Qt::Key_Enter) && qobject_cast<const QAbstractButton*>(target))
    return key.type() == QEvent::KeyPress ? KeyRoute::PressButton : KeyRoute::Swallowed;
  return KeyRoute::Control;
}

void MainWindow::OrderTabStops() {
  QList<QWidget*> order;
  // The column's panels as its layout stacks them; in each, its buttons in reading order: row by
  // row from the top, left to right in a row. A button added to a panel takes its place here.
  QLayout* column = commandColumn_->layout();
  for (int k = 0; k < column->count(); ++k) {
    QWidget* panel = column->itemAt(k)->widget();
    if (!panel) continue;
    if (auto* choice = qobject_cast<RadioGroup*>(panel)) {
      for (int item = 0; item < choice->Count(); ++item) order << choice->Item(item);
      continue;
    }
    QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    std::stable_sort(buttons.begin(), buttons.end(), [](const QPushButton* a, const QPushButton* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QPushButton* button : buttons)
      if (button->focusPolicy() & Qt::TabFocus) order << button;
  }
  order << boardPanel_->BoardImage() << boardPanel_->ZoomSlider();
  for (int k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
  // The slider takes the arrows for itself: Tab reaches it, a click on it does not.
  boardPanel_->ZoomSlider()->setFocusPolicy(Qt::TabFocus);
}

void MainWindow::RestTheKeyboardFocus() { setFocus(Qt::OtherFocusReason); }

void MainWindow::LetTheArrowsPanAfterAPress(QObject* watched) {
  const auto* pressed = qobject_cast<QWidget*>(watched);
  QWidget* focus = QApplication::focusWidget();
  if (!pressed || pressed->window() != this || !focus || focus->window() != this) return;
  if (cluePicker_->isAncestorOf(focus)) return;
  const QWidget* board = boardPanel_->BoardImage();
  // A press on the board puts its cursor away by itself and keeps the focus there.
  const bool cursorElsewhere = focus == board && pressed != board && engine_->Interface().cursor.Shown;
  if (qobject_cast<QRadioButton*>(focus) || qobject_cast<QAbstractSlider*>(focus) || cursorElsewhere)
    RestTheKeyboardFocus();
}

void MainWindow::TellTimeAndCount() {
  // The captions as their accessible names say them ("プレイ時間 1分 5秒", "未確定のマス 57").
  dialogs().ShowMessage(this, tr("%1，%2").arg(playTimeLabel_->accessibleName(), whiteCountLabel_->accessibleName()));
}

void MainWindow::SayWhyOff(CommandId id) {
  const Unavailability why = WhyUnavailable(id, FactsOf(*engine_));
  // A button off for a reason of the window's own, not the engine's, is passed by in silence.
  if (why == Unavailability::None) return;
  notices().Say(WindowResult::Unavailable, UnavailableText(CommandEntryOf(id).Caption.Translated(), why));
}

void MainWindow::GoToBoard() {
  PlotSurface* board = boardPanel_->BoardImage();
  if (!board || !board->isVisible()) return;
  if (cluePicker_->isVisible()) CloseCluePicker();
  // Already focused by a click, the board shows no cursor: it shows it now, as Tab would.
  if (board->hasFocus()) {
    if (!engine_->Interface().cursor.Shown) engine_->Input().HandleBoardFocus(true);
    return;
  }
  board->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace kabefuda
