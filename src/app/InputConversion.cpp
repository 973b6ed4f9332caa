// The window's input, converted for the engine's input reader (engine/InputReader.cpp), which
// decides what it means: the board image's pointer events, their pixels turned into board points,
// and every key the form sees, and the board's keyboard focus, which shows the cell cursor. The
// window keeps the pixel of the last pointer event, where a drag pan starts and the clue picker
// opens.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

#include "app/CommandTable.h"
#include "app/KeyboardAccess.h"
#include "app/LiveCheck.h"
#include "app/MainWindow.h"
#include "app/NextClueProposal.h"
#include "app/Notices.h"
#include "app/StatusLine.h"
#include "platform/RadioGroup.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

// The board image's button numbers (PlotSurface): left 0, right 1, middle 2.
PointerButton PointerButtonOf(int button) {
  switch (button) {
    case 1: return PointerButton::Right;
    case 2: return PointerButton::Middle;
    default: return PointerButton::Left;
  }
}

Key KeyOf(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return DigitKey(qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_F2: return Key::F2;
    case Qt::Key_Menu: return Key::Menu;
    default: return Key::Other;
  }
}

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return {(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0};
}

}  // namespace

BoardPoint MainWindow::BoardPointAt(int x, int y) const {
  const QPointF p = boardPanel_->BoardImage()->PixelToWorld(x, y);
  return {p.x(), p.y()};
}

void MainWindow::ImageMouseDown(int button, bool ctrl, int x, int y) {
  lastPointerPixel_ = QPoint(x, y);
  engine_->Input().HandlePointer({PointerAction::Press, PointerButtonOf(button), {false, ctrl}, BoardPointAt(x, y)});
  if (!ctrl && PointerButtonOf(button) != PointerButton::Middle) SayWhyAClickColoursNothing();
}

void MainWindow::SayWhyAClickColoursNothing() {
  // Only when nothing runs: a click then changes no cell, and the line says what would let it.
  if (engine_->View().Mode != ProgramMode::Idle) return;
  const CommandFacts facts = FactsOf(*engine_);
  if (modeChoice_->ItemIndex() < 0)
    notices().Say(WindowResult::Unavailable, FirstStartText());
  else if (!puzzlePanel_->isHidden() && IsAvailable(CommandId::Continue, facts))
    notices().Say(WindowResult::Unavailable, tr("「続行」を押すと，続きからマスを塗れます．"));
  else if (!puzzlePanel_->isHidden() && IsAvailable(CommandId::Start, facts))
    notices().Say(WindowResult::Unavailable, tr("「開始」を押すと時計が動き，マスを塗れます．"));
}

void MainWindow::ImageMouseMove(int x, int y) {
  lastPointerPixel_ = QPoint(x, y);
  // A drag pan moves the view first, so that the point is read from the view as it now is.
  boardPanel_->DragPan(x, y);
  engine_->Input().HandlePointer({PointerAction::Move, PointerButton::Left, {}, BoardPointAt(x, y)});
}

void MainWindow::ImageMouseUp(int button, int x, int y) {
  lastPointerPixel_ = QPoint(x, y);
  engine_->Input().HandlePointer({PointerAction::Release, PointerButtonOf(button), {}, BoardPointAt(x, y)});
}

// The form sees every key first. The clue picker opened by a key takes its own keys
// (CluePickerKeys.cpp); the engine decides what the keys meant for the board mean (the arrows pan
// it, or move the cell cursor, and its keys act on its cell); the controls get the keys that work
// them: Tab moves the focus, Space and Enter press a button, arrows change a radio group or the
// zoom slider (KeyboardAccess.h). Keys meant for a dialog over the form, or another window, are
// left alone.
bool MainWindow::HandleKey(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) tabKeyPressed_ = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
  if (HandleCluePickerKey(widget, *key)) return true;
  // Space holds the help text up as a mouse button does.
  if (widget == ButtonOf(CommandId::HelpText) && key->key() == Qt::Key_Space && !key->isAutoRepeat()) {
    if (event->type() == QEvent::KeyPress)
      HelpButtonDown();
    else
      HelpButtonUp();
  }
  switch (RouteOfKey(widget, boardPanel_->BoardImage(), *key)) {
    case KeyRoute::Control: return false;
    case KeyRoute::Swallowed: return true;
    case KeyRoute::PressButton:
      qobject_cast<QAbstractButton*>(widget)->click();
      return true;
    case KeyRoute::Engine: break;
  }
  // Enter on the board sets the next clue on show, as its command does (NextClueProposal.h).
  if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && widget == boardPanel_->BoardImage() && liveCheck_->NextClue().OnShow()) {
    Dispatch([this] { CommandEntryOf(CommandId::NextClue).Run(*this); });
    return true;
  }
  const KeyAction action = event->type() == QEvent::KeyPress ? KeyAction::Press : KeyAction::Release;
  Dispatch([&] { engine_->Input().HandleKey({action, KeyOf(key->key()), ModifiersOf(key->modifiers()), key->isAutoRepeat()}); });
  return true;
}

// Which focus is the keyboard's and shows the cursor: Tab or Shift+Tab pressed, a shortcut, or the
// program handing the keys back (the clue picker closed). Not a click, which would put it away at
// once, nor Qt moving the focus on from a control a click hid (also a Tab reason, but with no Tab
// key pressed); the window's own activation (its start, a dialog closed) brings it back only
// where it was shown when the focus went.
void MainWindow::BoardFocusChanged(bool gained, Qt::FocusReason reason) {
  const bool tabPressed = tabKeyPressed_;
  tabKeyPressed_ = false;
  if (!gained) {
    cursorShownAtFocusLoss_ = engine_->Interface().cursor.Shown;
    engine_->Input().HandleBoardFocus(false);
    return;
  }
  switch (reason) {
    case Qt::MouseFocusReason: return;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      if (!tabPressed) return;
      break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      if (!cursorShownAtFocusLoss_) return;
      break;
    default: break;
  }
  engine_->Input().HandleBoardFocus(true);
}

}  // namespace kabefuda
