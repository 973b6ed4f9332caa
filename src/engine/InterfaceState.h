// What the interface keeps between one event and the next: where the keyboard's cell cursor is,
// the wall drag under way and the cell whose clue the picker sets, the clue being typed, a drag
// pan under way, and the save dialog's filter. None of it is the game: undo brings none of it
// back, a saved game or a recovery copy keeps none of it but the filter, and it lives apart from
// the board and its history (GameState.h).
//
// The engine owns one and changes it through its commands; the window, tools and tests read it
// through Engine::Interface().
#pragma once

#include "board/Positions.h"
#include "edit/EdgeEditing.h"

namespace kabefuda {

// The cell cursor of the keyboard: a frame on one cell, shown while the board has the keyboard
// focus and no click or Escape has put it away. At stays where the cursor was last, row 1,
// column 1 at first; it may lie off a board loaded since, and is brought onto the board when the
// cursor is shown again.
struct BoardCursor {
  bool Shown = false;
  Cell At{1, 1};
};

// A clue digit typed on a cell, which a second digit within a second may extend to 10..35.
struct ClueTyping {
  int FirstDigit = -1;  // none
  Cell At;
  double Time = 0;  // Dialogue::Now, in days
};

struct InterfaceState {
  BoardCursor cursor;
  // The wall drag under way, and the cell whose clue the picker sets next.
  EditState edit;
  ClueTyping clueTyping;
  // A Ctrl press began a drag pan, which the next release ends.
  bool PointerPanning = false;
  // The save dialog's filter, 1 to 4 by board size.
  int SaveFilterIndex = 1;
};

}  // namespace kabefuda
