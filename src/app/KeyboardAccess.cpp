// The window by keyboard alone. Tab and Shift+Tab visit every control in reading order: the
// command column from top to bottom (the mode choice, the panel's buttons, the size choice, the
// judge or hint panel, the view panel, ヘルプ, 説明表示, 終了), then the board and the zoom slider;
// hidden and disabled controls are passed over. The commands' shortcuts are made from the table
// of commands (CommandTable.h).
#include "app/KeyboardAccess.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/LiveCheck.h"
#include "app/MainWindow.h"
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
  for (int k = 0; k < modeChoice_->Count(); ++k) order << modeChoice_->Item(k);
  order << openProblemButton_ << newProblemButton_ << saveProblemButton_;
  for (int k = 0; k < sizeChoice_->Count(); ++k) order << sizeChoice_->Item(k);
  order << checkButton_ << makeButton_ << liveCheck_->Toggle();
  order << openGameButton_ << startButton_ << continueButton_ << undoButton_ << pauseButton_ << saveGameButton_;
  order << redoButton_ << hintButton_ << newPuzzleButton_ << showSolutionButton_;
  order << paletteButton_ << pictureButton_ << printButton_ << helpWindowButton_;
  order << helpButton_ << quitButton_;
  order << boardPanel_->BoardImage() << boardPanel_->ZoomSlider();
  for (int k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

}  // namespace kabefuda
