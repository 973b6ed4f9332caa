// A clue named by its room, and the few board edits the composer's advice makes on a copy of the
// problem: reading the rooms, and setting or taking away one room's number. Shared by the next
// clue (NextClue.h) and the clues that are not needed (RedundantClues.h).
#pragma once

#include <memory>
#include <string>

#include "board/Board.h"
#include "board/Positions.h"
#include "solve/Puzzle.h"

namespace kabefuda::solve {

// A room's number: the room by its top-left cell (1-based, where the editor keeps the digit).
struct ClueOnBoard {
  Cell Room;
  int Number = 0;
  bool operator==(const ClueOnBoard&) const = default;
};

// A copy of board to edit (the board is almost a megabyte, so it lives on the heap).
std::unique_ptr<Board> CopyOfBoard(const Board& board);

// The rooms and clues of board as the room builder reads them, built on a copy so that board is
// left as it is. False, with the builder's message, when board is no problem.
bool ReadRoomsOf(const Board& board, Puzzle& puzzle, std::string& why);

// The room's top-left cell, 1-based.
inline Cell TopLeftOf(const RoomRect& room) { return {room.Top + 1, room.Left + 1}; }

// Writes the digit of number into the room's top-left cell. Precondition: 0 <= number <= kMaxClue.
void SetClue(Board& board, Cell topLeft, int number);

// Takes the digit out of the room's top-left cell.
void ClearClue(Board& board, Cell topLeft);

}  // namespace kabefuda::solve
