// The window's input, converted for the engine's input reader (engine/InputReader.cpp), which
// decides what it means: the board image's pointer events, their pixels turned into board points,
// and every key the form sees. The window keeps the pixel of the last pointer event, where a drag
// pan starts and the clue picker opens.
#include <QKeyEvent>

#include "app/MainWindow.h"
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
  switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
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
  engine_->HandlePointer({PointerAction::Press, PointerButtonOf(button), {false, ctrl}, BoardPointAt(x, y)});
}

void MainWindow::ImageMouseMove(int x, int y) {
  lastPointerPixel_ = QPoint(x, y);
  // A drag pan moves the view first, so that the point is read from the view as it now is.
  boardPanel_->DragPan(x, y);
  engine_->HandlePointer({PointerAction::Move, PointerButton::Left, {}, BoardPointAt(x, y)});
}

void MainWindow::ImageMouseUp(int button, int x, int y) {
  lastPointerPixel_ = QPoint(x, y);
  engine_->HandlePointer({PointerAction::Release, PointerButtonOf(button), {}, BoardPointAt(x, y)});
}

// The form sees every key first, and no control receives a key at all: the engine decides what
// each means (today the arrows pan the board). Keys meant for a dialog over the form are left
// alone.
bool MainWindow::HandleKey(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const KeyAction action = event->type() == QEvent::KeyPress ? KeyAction::Press : KeyAction::Release;
  engine_->HandleKey({action, KeyOf(key->key()), ModifiersOf(key->modifiers()), key->isAutoRepeat()});
  return true;
}

}  // namespace kabefuda
