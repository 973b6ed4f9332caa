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

// Gives the description back after the focus has moved on, once the new focus has been told: a
// screen reader then takes the change for an object it has left, and says nothing of it.
void GiveBackWhenTheFocusMoves() {
  static const bool connected = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [] {
      if (BorrowedDescription().Control) QTimer::singleShot(0, qApp, [] { GiveDescriptionBack(); });
    });
    return true;
  }();
  (void)connected;
}

void SayOnControl(QWidget& control, const QString& text) {
  Borrowed& borrowed = BorrowedDescription();
  if (borrowed.Control != &control) {
    GiveDescriptionBack();
    borrowed = {&control, control.accessibleDescription()};
  }
  GiveBackWhenTheFocusMoves();
  // The same sentence again is a change too: a screen reader hears every repeat.
  if (control.accessibleDescription() == text) control.setAccessibleDescription(QString());
  control.setAccessibleDescription(text);
  ReportSpokenNotice({text, std::nullopt, &control, {QAccessible::DescriptionChanged}});
}

}  // namespace

void SayToScreenReader(BoardPanel* board, const QString& text) {
  if (text.isEmpty()) return;
  if (board && board->SayOnCursorCell(text)) return;
  QWidget* control = QApplication::focusWidget();
  if (!control) control = QApplication::activeWindow();
  if (!control) return;
  if (board && control == board->BoardImage()) return;
  SayOnControl(*control, text);
}

void ListenToSpokenNotices(SpokenNoticeListener listener) { spokenListener = listener; }

void ReportSpokenNotice(const SpokenNotice& notice) {
  if (spokenListener) spokenListener(notice);
}

}  // namespace kabefuda
