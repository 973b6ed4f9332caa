// The window by keyboard alone. Tab and Shift+Tab visit every control in reading order: the
// command column from top to bottom (the mode choice, the panel's buttons, the size choice, the
// judge or hint panel, the view panel, ヘルプ, 説明表示, 終了), then the board and the zoom slider;
// hidden and disabled controls are passed over. Each described command has a shortcut, named in
// its button's tooltip; a shortcut clicks its button only while that button is shown, so a key
// does just what the click would do there and then, and nothing while the button is off.
//
//   Ctrl+O  開く (the panel shown)    F5  開始           Ctrl+Z  一手戻る
//   Ctrl+S  保存 (the panel shown)    F6  中断           F1      ヘルプ (the help window)
//   Ctrl+N  新規                      F7  続行           Ctrl+Q  終了 (through its question)
#include "app/KeyboardAccess.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/CommandPanels.h"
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

void MainWindow::ConnectKeyboardCommands() {
  const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };
  AddShortcut(this, QStringLiteral("OpenShortcut"), {openProblemButton_, openGameButton_},
                         key(Qt::CTRL | Qt::Key_O),
                         {tr("問題のファイルを開きます"), tr("問題か，保存したパズルのファイルを開きます")});
  AddShortcut(this, QStringLiteral("SaveShortcut"), {saveProblemButton_, saveGameButton_},
                         key(Qt::CTRL | Qt::Key_S),
                         {tr("問題をファイルに保存します"), tr("途中までのパズルをファイルに保存します")});
  AddShortcut(this, QStringLiteral("ButtonNewShortcut"), {newProblemButton_}, key(Qt::CTRL | Qt::Key_N),
                         {tr("新しい盤を作ります（大きさを選びます）")});
  AddShortcut(this, QStringLiteral("ButtonStartShortcut"), {startButton_}, key(Qt::Key_F5),
                         {tr("時計を０から始めて，パズルを解き始めます")});
  AddShortcut(this, QStringLiteral("ButtonPauseShortcut"), {pauseButton_}, key(Qt::Key_F6),
                         {tr("パズルを中断し，時計を止めます")});
  AddShortcut(this, QStringLiteral("ButtonContinueShortcut"), {continueButton_}, key(Qt::Key_F7),
                         {tr("中断したパズルを続けます")});
  AddShortcut(this, QStringLiteral("ButtonCloseShortcut"), {quitButton_}, key(Qt::CTRL | Qt::Key_Q),
                         {tr("かべふだを終了します")});
  AddShortcut(this, QStringLiteral("ButtonHelpShortcut"), {helpWindowButton_}, key(Qt::Key_F1),
                         {tr("操作とキーの一覧を別の窓で開きます")});
  // Undo's key is set with the redo panel's (RedoAndViewPanels.cpp).
  helpButton_->setToolTip(tr("押している間，説明を表示します"));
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
