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

// Also hands every event the announcers tell to listener (null: to nobody), as a screen reader
// would hear it: for tests, where no screen reader listens and Qt passes no event on.
using BoardAnnouncementListener = void (*)(const QAccessibleEvent& event);
void ListenToBoardAnnouncements(BoardAnnouncementListener listener);

class BoardAnnouncer {
 public:
  // image is the board image the table stands for; board is the board it shows.
  BoardAnnouncer(const Board& board, QWidget* image);

  // The cell at grid (r, c) was painted: its name changed when its colour or clue did.
  void CellPainted(int r, int c);
  // The whole board was painted: when it is another board, or any cell changed, the table is
  // read afresh.
  void BoardPainted();
  // The cursor now stands on cell (as QPoint(column, row), from 1), or none; told as the focus of
  // that cell while the image has the keyboard focus.
  void CursorShown(const std::optional<QPoint>& cell);

 private:
  // What a cell's name depends on, besides its room: its colour and its clue.
  uint16_t NameKeyOf(int i, int j) const;
  void TakeSnapshot();
  void Tell(QAccessibleEvent& event);
  // Child index of cell (i, j), from 1.
  int ChildOf(int i, int j) const { return (i - 1) * board_.Cols + (j - 1); }

  const Board& board_;
  QPointer<QWidget> image_;
  int rows_ = 0, cols_ = 0;
  std::vector<uint16_t> named_;
  // The row (from 1) the focused cursor was last told in; 0 when it was not.
  int cursorRow_ = 0;
};

}  // namespace kabefuda
