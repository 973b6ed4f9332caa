// The board for screen readers. Qt sees the board image (BoardImage) as a table through its
// accessibility interfaces: rows x columns of cells, each named with its row, column, colour
// (green, yellow or undecided), its clue if it holds one and the size of its room, in the
// window's language; its description adds the walls on its sides, its room's number wherever it
// is in the room, and the colour the live check settled it to. The cell under the keyboard's
// cursor is the table's focused cell. What changes is told as it happens (BoardAnnouncer): the
// cursor's cell as a focus event, a cell's new colour or clue as a change of its name, a new
// board as a reset of the table.
//
// While the cursor is on the board, the other cells of its row are not showing, and the row it
// enters is handed out as new cell objects: a screen reader that reads a row's showing cells when
// the focus enters another row hears the one cell the cursor reached.
//
// Cells are the table's children in reading order: child k is row k / Cols, column k % Cols
// (both from 0, as Qt counts; the names count from 1, as the program does).
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "board/Board.h"

class QAccessibleEvent;
class QWidget;

namespace kabefuda {

// Installs the factory that gives every board image of a BoardPanel the table. Once for the
// program; later calls do nothing.
void InstallBoardAccessibility();

// What a screen reader says for cell: "row, column, colour, clue, room's size" in the window's
// language. Precondition: cell is on board.
QString CellAccessibleName(const Board& board, Cell cell);

// What a screen reader adds for cell beside its name: the walls on its sides within the board
// ("上と左に壁"), its room's size and number wherever the cell is in the room, and settled, the
// colour the live check has settled it to (csWhite: none), removable, whether the live check
// rings its clue as one that is not needed, and last whether a trial under way has changed it (its
// trial mark, board/CellMarks.h), in the window's language.
// Precondition: cell is on board.
QString CellAccessibleDescription(const Board& board, Cell cell, CellColour settled, bool removable = false,
                                  bool inTrial = false);

// Also hands every event the announcers tell of the board's changes and the cursor's focus to
// listener (null: to nobody), as a screen reader would hear it: for tests, where no screen reader
// listens and Qt passes no event on. A sentence said on a cell (Say) goes to the spoken notices'
// listener (SpokenNotices.h).
using BoardAnnouncementListener = void (*)(const QAccessibleEvent& event);
void ListenToBoardAnnouncements(BoardAnnouncementListener listener);

class BoardAnnouncer {
 public:
  // image is the board image the table stands for; board is the board it shows.
  BoardAnnouncer(const Board& board, QWidget* image);
  ~BoardAnnouncer();
  BoardAnnouncer(const BoardAnnouncer&) = delete;
  BoardAnnouncer& operator=(const BoardAnnouncer&) = delete;

  // The cell at grid (r, c) was painted: its name changed when its colour or clue did.
  void CellPainted(int r, int c);
  // The whole board was painted: when it is another board, or any cell changed, the table is
  // read afresh.
  void BoardPainted();
  // The cursor now stands on cell (as QPoint(column, row), from 1), or none; told as the focus of
  // that cell while the image has the keyboard focus. Arriving with the focus (Tab, a shortcut, a
  // dialog closed), the cell's focus is told once more after the image's own focus has been told,
  // so that the cell, not the table, is what a screen reader takes for the focus.
  void CursorShown(const std::optional<QPoint>& cell);
  // Says text on the cursor's cell (SpokenNotices.h): the cell's description is text until the
  // cursor moves to another cell, its row is read afresh and its focus told again. While a dialog
  // holds the focus that comes back to the board with its cursor, text waits and is read on the
  // cell the cursor shows on when the focus is back (unless the focus goes to another control
  // first). False when the cursor is neither shown nor coming back.
  bool Say(const QString& text);
  // The sentence said on cell (column, row, from 1) that stands as its description, or null.
  const QString* SaidOn(const QPoint& cell) const { return saidOn_ && *saidOn_ == cell ? &said_ : nullptr; }

 private:
  // What a cell's name depends on, besides its room: its colour and its clue.
  uint16_t NameKeyOf(int i, int j) const;
  void TakeSnapshot();
  // Raises event and hands it to the board's listener; Raise only raises it (a sentence said).
  void Tell(QAccessibleEvent& event);
  void Raise(QAccessibleEvent& event);
  // The focus of the cursor's cell told (again), its row handed out afresh when asked.
  void TellCursorFocus(const QPoint& cell, bool renewRow);
  // The focus came back with the cursor: its cell is told again, after the image's own focus,
  // when nothing was told since toldBefore events.
  void RetellCursorFocus(int toldBefore);
  // Child index of cell (i, j), from 1.
  int ChildOf(int i, int j) const { return (i - 1) * board_.Cols + (j - 1); }

  const Board& board_;
  QPointer<QWidget> image_;
  int rows_ = 0, cols_ = 0;
  std::vector<uint16_t> named_;
  // The row (from 1) the focused cursor was last told in; 0 when it was not.
  int cursorRow_ = 0;
  // Where the cursor was last shown; kept while it is away.
  std::optional<QPoint> lastCursor_;
  // The cursor went with the keyboard's focus (a dialog, another window), not by Escape or a click:
  // it comes back when the focus does.
  bool awayWithFocus_ = false;
  // How many events were raised: a retold focus is not needed once anything else was told.
  int told_ = 0;
  // The sentence said on a cell, standing as its description until the cursor leaves the cell.
  std::optional<QPoint> saidOn_;
  QString said_;
  // said_ waits for the focus to come back, to stand on the cell the cursor then shows on.
  bool sayOnReturn_ = false;
  QMetaObject::Connection focusWatch_;
};

}  // namespace kabefuda
