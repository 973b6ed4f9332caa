// What just happened, said to a screen reader at once: the one way every notice of the window
// (app/Notices.h) reaches the ear, wherever the keyboard's focus is.
//
// Qt 6.4 has no announcement event, and Orca 43 (Debian 12's screen reader, default settings)
// passes over what Qt can raise for a live region, an alert label or a changed cell name. What it
// does read at once (heard with scripts/listen.sh):
// - on the board, with its cursor shown: the cursor's cell read afresh. The sentence becomes the
//   cell's description, the cursor's row is handed out as new cell objects, the table tells a
//   model reset and the cell's focus is told again; Orca reads the cell's name and then the
//   sentence. The sentence stays the cell's description until the cursor moves to another cell.
//   With a dialog over the window, the sentence waits and is read on the cursor's cell when the
//   focus comes back to the board (BoardAnnouncer).
// - on any other control (one without parts of its own): the sentence becomes that control's
//   accessible description and the control is handed out as a new object whose focus is told;
//   Orca reads it whole, the sentence last. (A changed description alone is told by Qt 6.4 without
//   its text, which Orca cannot read.) The control's own description comes back once the focus has
//   moved on.
// - when no control has the focus (the window has it) or the control has parts (a list): the
//   status line tells a focus of its own, and Orca reads what it says (the sentence, or a box's
//   text on one line, without the framed cells' count). The window's own focus is unchanged.
// Off the board, only while the window is the active one and the focus is in it: a dialog or
// another window over it keeps the listener's attention. A board focused by a click (no cursor
// shown) says nothing more here: a refused move's reason is already its description
// (BoardPanel::ShowRefusal).
#pragma once

#include <QAccessible>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace kabefuda {

class BoardPanel;

// A sentence said, as a test hears it where no screen reader listens.
struct SpokenNotice {
  QString Text;
  // The cell it was said on, as QPoint(column j, row i); none when said on a control.
  std::optional<QPoint> Cell;
  // The control whose description carried it; null when said on a cell.
  QObject* Control = nullptr;
  // What was raised for it, in order; empty when it waits on the cell for the focus to come back.
  std::vector<QAccessible::Event> Events;
};

// Says text to a screen reader at once (see above); board is the window's board panel and line its
// status line (or null). Nothing for an empty text.
void SayToScreenReader(BoardPanel* board, QWidget* line, const QString& text);

// Also hands every sentence said to listener (null: to nobody): for tests.
using SpokenNoticeListener = void (*)(const SpokenNotice& notice);
void ListenToSpokenNotices(SpokenNoticeListener listener);
// For the announcers: tells the listener, if any, of notice.
void ReportSpokenNotice(const SpokenNotice& notice);

}  // namespace kabefuda
