// Everything the engine knows at one moment, as plain data: the board, the game and its history,
// the moves to redo, the mark queue, the clock, the records, the edit drag, the cell cursor, the puzzle's text and
// name, the mode and the command state.
//
// The engine owns one and changes it only through its commands. Everyone else (the window, the
// painter, tools and tests) reads it through Engine::View(), which hands it out as const: the
// read-only view of the game. A test or a benchmark that needs a position no command reaches sets
// one up here and gives it to a new engine (Engine's second constructor).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "edit/EdgeEditing.h"
#include "engine/Commands.h"
#include "files/Records.h"
#include "play/CellQueue.h"
#include "play/MoveHistory.h"
#include "play/PlayClock.h"
#include "play/RedoList.h"

namespace kabefuda {

// The cell cursor of the keyboard: a frame on one cell, shown while the board has the keyboard
// focus and no click or Escape has put it away. At stays where the cursor was last, row 1,
// column 1 at first; it may lie off a board loaded since, and is brought onto the board when the
// cursor is shown again.
struct BoardCursor {
  bool Shown = false;
  Cell At{1, 1};
};

struct GameState {
  Board board;
  MoveHistory history;
  RedoList redo;
  CellQueue queue;
  ClockState clock;
  RecordBook records;
  EditState edit;
  BoardCursor cursor;
  // The puzzle text last loaded, one byte string per line.
  std::vector<std::string> ProblemText;
  std::string PuzzleName;
  ProgramMode Mode = ProgramMode::Idle;
  // Unsaved changes: set by accepted moves and edits, cleared by every load and file write.
  bool Modified = false;
  // Bits 0..8: the command buttons that are enabled (Command).
  uint16_t EnabledCommands = 0;
  // The save dialog's filter, 1 to 4 by board size.
  int SaveFilterIndex = 1;

  bool IsCommandEnabled(Command c) const { return (EnabledCommands & CommandBit(c)) != 0; }
};

}  // namespace kabefuda
