// The move rules: one press steps one cell one colour along yellow <-> white <-> green, and every
// puzzle rule that a single step can break is tested at that moment.
//
// The rules a step can break:
//   white -> yellow   the room already holds all the yellow cells its clue leaves room for, or the
//                     straight yellow run through the cell would touch three rooms;
//   white -> green    the room already holds as many green cells as its clue, or a side neighbour
//                     is green.
// Steps back to white never break a rule. Connectivity of the yellow cells is left to the
// completion check and the chain warning.
//
//   rooms  A A B      X turning yellow with the yellow cells y of rooms B and C above it makes a
//          A X B      vertical run A-B-C: refused. Walls play no part in the walk; only the rooms
//                     of the yellow cells are compared.
#include "play/MoveRules.h"

#include "play/MoveHistory.h"

namespace kabefuda {

namespace {

int CountRoomChanges(const Board& board, int row, int col, int dRow, int dCol) {
  // The cell itself is still white here and counts as its own room. The walk ends on the first
  // cell that is not yellow, at the latest on the sentinel ring just beyond the board.
  uint16_t current = board.Cell(row, col).RoomNo;
  int count = 0;
  for (int h = row + dRow, l = col + dCol; board.Cell(h, l).State == csYellow; h += dRow, l += dCol) {
    const uint16_t room = board.Cell(h, l).RoomNo;
    if (room != current) {
      count += 1;
      current = room;
    }
  }
  return count;
}

bool WhiteToYellow(Board& board, int row, int col) {
  Room& room = board.RoomOfCell(row, col);
  // A room without a number has Clue -1, so its limit is Size + 1 and never reached.
  if (room.Size - room.Clue <= room.Yellows) return false;
  if (CountRoomChanges(board, row, col, -1, 0) + CountRoomChanges(board, row, col, +1, 0) > 1) return false;
  if (CountRoomChanges(board, row, col, 0, -1) + CountRoomChanges(board, row, col, 0, +1) > 1) return false;
  board.Cell(row, col).State = csYellow;
  room.Yellows += 1;
  board.YellowCount += 1;
  board.WhiteCount -= 1;
  return true;
}

bool WhiteToGreen(Board& board, int row, int col) {
  Room& room = board.RoomOfCell(row, col);
  // A room without a number (Clue -1) never matches: it has no green limit.
  if (room.Greens == room.Clue) return false;
  const auto [r, c] = GridPosOf({row, col});
  // Positions beyond the board hold esOutside and never refuse.
  if (board.Grid(r - 2, c).State == csGreen || board.Grid(r + 2, c).State == csGreen ||
      board.Grid(r, c - 2).State == csGreen || board.Grid(r, c + 2).State == csGreen)
    return false;
  board.Cell(row, col).State = csGreen;
  room.Greens += 1;
  board.GreenCount += 1;
  board.WhiteCount -= 1;
  return true;
}

void YellowToWhite(Board& board, int row, int col) {
  board.Cell(row, col).State = csWhite;
  board.RoomOfCell(row, col).Yellows -= 1;
  board.YellowCount -= 1;
  board.WhiteCount += 1;
}

void GreenToWhite(Board& board, int row, int col) {
  board.Cell(row, col).State = csWhite;
  board.RoomOfCell(row, col).Greens -= 1;
  board.GreenCount -= 1;
  board.WhiteCount += 1;
}

}  // namespace

bool ApplyMoveStep(Board& board, uint8_t kind, int row, int col) {
  // A damaged saved game can name any kind and any cell; such a move never reaches the grid.
  if (kind != mvTowardYellow && kind != mvTowardGreen) return false;
  if (!board.IsCellOnBoard(row, col)) return false;

  const int8_t state = board.Cell(row, col).State;
  if (kind == mvTowardYellow && state == csWhite) return WhiteToYellow(board, row, col);
  if (kind == mvTowardYellow && state == csGreen) {
    GreenToWhite(board, row, col);
    return true;
  }
  if (kind == mvTowardGreen && state == csYellow) {
    YellowToWhite(board, row, col);
    return true;
  }
  if (kind == mvTowardGreen && state == csWhite) return WhiteToGreen(board, row, col);
  return false;
}

}  // namespace kabefuda
