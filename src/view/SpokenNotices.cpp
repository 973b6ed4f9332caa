// A sentence said to a screen reader at once, on the board's cursor or on the focused control
// (SpokenNotices.h).
#include "view/SpokenNotices.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

SpokenNoticeListener spokenListener = nullptr;

// The control whose description carries a sentence now, and its own description, given back
// once the focus has moved on.
struct Borrowed {
  QPointer<QWidget> Control;
  QString Own;
};
Borrowed& BorrowedDescription() {
  static Borrowed borrowed;
  return borrowed;
}

void GiveDescriptionBack() {
  Borrowed& borrowed = BorrowedDescription();
  if (borrowed.Control) borrowed.Control->setAccessibleDescription(borrowed.Own);
  borrowed = {};
}

// Gives the description back after the focus has left the control, once the new focus has been
// told: a screen reader then takes the change for an object it has left, and says nothing of it.
// A sentence said meanwhile on another control keeps that one's.
void GiveBackWhenTheFocusMoves() {
  static const bool connected = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* left, QWidget*) {
      if (!left || BorrowedDescription().Control != left) return;
      QTimer::singleShot(0, qApp, [left = QPointer<QWidget>(left)] {
        if (left && BorrowedDescription().Control == left && !left->hasFocus()) GiveDescriptionBack();
      });
    });
    return true;
  }();
  (void)connected;
}

// The next query of widget's accessible interface makes a new one: a new object to Orca, which
// reads a new object's focus whole. Only for a widget without parts of its own.
void HandOutAnew(QWidget& widget) {
  if (QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(own));
}

void SayOnControl(QWidget& control, const QString& text) {
  Borrowed& borrowed = BorrowedDescription();
  if (borrowed.Control != &control) {
    GiveDescriptionBack();
    borrowed = {&control, control.accessibleDescription()};
  }
  GiveBackWhenTheFocusMoves();
  control.setAccessibleDescription(text);
  // Qt 6.4 tells a changed description without its text, which Orca cannot read out; a focus on
  // what is a new object to it is read whole, name and description. So the control is handed out
  // as a new object, and its focus told.
  HandOutAnew(control);
  QAccessibleEvent focus(&control, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  ReportSpokenNotice({text, std::nullopt, &control, {QAccessible::Focus}});
}

// The status line read as if it took the focus: Orca reads an object that tells of its focus
// whatever its states, and the window, the locus of its focus while no control has the focus,
// cannot be handed out anew (its controls would then lie in a window Orca no longer knows).
// What is heard is what the line says (a box's text, or the sentence without the framed cells'
// count that only the cursor's cell adds).
void SayOnLine(QWidget& line) {
  // Told again and again, the same object is no news to Orca: the line is handed out anew too.
  HandOutAnew(line);
  QAccessibleEvent focus(&line, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  ReportSpokenNotice({line.accessibleName(), std::nullopt, &line, {QAccessible::Focus}});
}

// Off the board: on the control that has the focus, or on the line.
void SayOffTheBoard(BoardPanel* board, QWidget* line, const QString& text) {
  QWidget* control = QApplication::focusWidget();
  if (board && control && control == board->BoardImage()) return;
  // Within the window only: a dialog or another window over it keeps the listener's attention.
  if (!line || !line->window()->isActiveWindow() || (control && control->window() != line->window())) return;
  // A control with parts of its own (a list and its items) is not handed out anew: its parts
  // would point to an object Orca no longer knows.
  QAccessibleInterface* own = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
  if (own && own->childCount() == 0) {
    SayOnControl(*control, text);
    return;
  }
  if (line->isVisible() && !line->accessibleName().isEmpty()) SayOnLine(*line);
}

}  // namespace

void SayToScreenReader(BoardPanel* board, QWidget* line, const QString& text) {
  if (text.isEmpty()) return;
  if (board && board->SayOnCursorCell(text)) return;
  // Once the events under way are done: a command may yet move the focus on (its button
  // disabled, say), and a focus told after the sentence would cut it short.
  QTimer::singleShot(0, qApp, [board = QPointer<BoardPanel>(board), line = QPointer<QWidget>(line), text] {
    SayOffTheBoard(board, line, text);
  });
}

void ListenToSpokenNotices(SpokenNoticeListener listener) { spokenListener = listener; }

void ReportSpokenNotice(const SpokenNotice& notice) {
  if (spokenListener) spokenListener(notice);
}

}  // namespace kabefuda
