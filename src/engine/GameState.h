// The game the engine holds at one moment, as plain data: the board, the history and the moves to
// redo, the trial under way, the clock, the records, the puzzle's text and name, the mode, the
// unsaved-work flag and the command state. What undo brings back is here; what the interface keeps
// between events (InterfaceState.h) and what the screen marks over the board (ScreenState.h) are
// not.
//
// The engine owns one and changes it only through its commands. Everyone else (the window, the
// painter, tools and tests) reads it through Engine::View(), which hands it out as const: the
// read-only view of the game. A test or a benchmark that needs a position no command reaches sets
// one up here and gives it to a new engine (StartPosition, Engine.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "edit/EditHistory.h"
#include "engine/Commands.h"
#include "files/Records.h"
#include "play/MoveHistory.h"
#include "play/PlayClock.h"
#include "play/RedoList.h"
#include "play/Trial.h"

namespace kabefuda {

struct GameState {
  Board board;
  MoveHistory history;
  RedoList redo;
  // The trial under way, if any (play/Trial.h): its moves are the history's last ones.
  Trial trial;
  // The editor's edits of the problem on show, for undo and redo (Editing::UndoEdit).
  EditHistory edits;
  ClockState clock;
  RecordBook records;
  // The puzzle text last loaded, one byte string per line.
  std::vector<std::string> ProblemText;
  std::string PuzzleName;
  // The file the problem on show was opened from or last saved to as a problem, which 上書き保存
  // writes; empty for any other board (a new one, a made one, a saved game's, the built-in one).
  std::string ProblemFile;
  ProgramMode Mode = ProgramMode::Idle;
  // Unsaved changes: set by accepted moves and edits, cleared by every load and file write.
  bool Modified = false;
  // Bits 0..8: the command buttons that are enabled (Command).
  uint16_t EnabledCommands = 0;

  bool IsCommandEnabled(Command c) const { return (EnabledCommands & CommandBit(c)) != 0; }
};

}  // namespace kabefuda
