// Turning walls and clue characters into rooms, and checking that the board is a valid problem:
// every room a rectangle, and a number only in a room's top-left cell.
#pragma once

#include <string>

#include "board/Board.h"
#include "board/UserText.h"

namespace kabefuda {

inline constexpr const char* MsgRoomNotRectangular = KABEFUDA_TRANSLATE_NOOP("Core", "長方形でない部屋があります");
inline constexpr const char* MsgClueNotTopLeft = KABEFUDA_TRANSLATE_NOOP("Core", "左上でないマスに数があります");
inline constexpr const char* MsgClueNotDigit = KABEFUDA_TRANSLATE_NOOP("Core", "数として読めない文字があります");

struct RoomBuildResult {
  bool Ok;
  std::string Message;  // the refusal, empty when Ok
};

// Numbers every cell with its room, fills Rooms[1..RoomCount] and sets RoomCount. Rooms are
// numbered in the order of their top-left cells, row by row.
//
// On a refusal the build stops at once: walls and clues are unchanged, the cells numbered so far
// keep their RoomNo (for a misplaced number, up to and including the offending cell), every other
// cell has RoomNo 0, the records written so far stay, and RoomCount keeps its value from before.
RoomBuildResult BuildRoomsOf(Board& board);

// Whether the rectangle of grid rows top..bottom and columns left..right (all odd: cell rows and
// columns) is closed by thick edges and has no thick edge inside. Reads the grid only; corners are
// not looked at.
bool IsRectangularRoom(const Board& board, int top, int bottom, int left, int right);

// The number of cells reached from cell without crossing a thick edge: the size of its room as
// the walls draw it now, rectangle or not, whatever the cells' room numbers say (an edited
// problem's are stale). Precondition: cell is on the board.
int CountAreaCells(const Board& board, Cell cell);

}  // namespace kabefuda
