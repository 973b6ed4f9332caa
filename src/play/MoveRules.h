// The move rules on a plain board: one step of one cell along yellow <-> white <-> green, with
// every puzzle rule that a single step can break tested at that moment.
#pragma once

#include <cstdint>

#include "board/Board.h"

namespace kabefuda {

// Why a step is refused, the first rule it breaks in the order the rules are tested; None for a
// step the rules accept.
enum class MoveRefusal : uint8_t {
  None,
  NotAMove,                   // a kind other than the two move kinds, a cell off the board, a
                              // button that makes no move
  AlreadyYellow,              // toward yellow on a yellow cell
  AlreadyGreen,               // toward green on a green cell
  RoomYellowsFull,            // the room holds all the yellow cells its clue leaves room for
  YellowRunAcrossThreeRooms,  // the straight yellow run through the cell would touch three rooms
  RoomGreensFull,             // the room holds as many green cells as its clue
  GreenBesideGreen,           // a side neighbour is green
  HistoryFull,                // the history holds no more moves (the engine's, not the board's)
};

// The rule the step of cell (row, col) toward kind would break, without taking it; None when
// ApplyMoveStep would accept it. Precondition: as for ApplyMoveStep.
MoveRefusal CheckMoveStep(const Board& board, uint8_t kind, int row, int col);

// Steps cell (row, col) one colour in the direction of kind (a MoveKind) and keeps the room and
// board counters. True when the step was accepted; a refused step leaves the board as it was.
// A kind other than the two move kinds, or a cell off the board, is refused.
// Precondition: the rooms are built.
bool ApplyMoveStep(Board& board, uint8_t kind, int row, int col);

}  // namespace kabefuda
