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

int CellRow(int Row) { return 2 * Row - 1; }

int CountRoomChanges(const Board& board, int Row, int Col, int dRow, int dCol) {
  // The cell itself is still white here and counts as its own room. The walk ends on the first
  // cell that is not yellow, at the latest on the sentinel ring just beyond the board.
  uint16_t current = board.Cell(Row, Col).RoomNo;
  int count = 0;
  for (int h = Row + dRow, l = Col + dCol; board.Cell(h, l).State == csYellow; h += dRow, l += dCol) {
    const uint16_t room = board.Cell(h, l).RoomNo;
    if (room != current) {
      count += 1;
      current = room;
    }
  }
  return count;
}

bool WhiteToYellow(Board& board, int Row, int Col) {
  TRoom& room = board.RoomOf(CellRow(Row), CellRow(Col));
  // A room without a number has Clue -1, so its limit is Size + 1 and never reached.
  if (room.Size - room.Clue <= room.Yellows) return false;
  if (CountRoomChanges(board, Row, Col, -1, 0) + CountRoomChanges(board, Row, Col, +1, 0) > 1) return false;
  if (CountRoomChanges(board, Row, Col, 0, -1) + CountRoomChanges(board, Row, Col, 0, +1) > 1) return false;
  board.Cell(Row, Col).State = csYellow;
  room.Yellows += 1;
  board.YellowCount += 1;
  board.WhiteCount -= 1;
  return true;
}

bool WhiteToGreen(Board& board, int Row, int Col) {
  TRoom& room = board.RoomOf(CellRow(Row), CellRow(Col));
  // A room without a number (Clue -1) never matches: it has no green limit.
  if (room.Greens == room.Clue) return false;
  const int r = CellRow(Row), c = CellRow(Col);
  // Positions beyond the board hold esOutside and never refuse.
  if (board.Grid(r - 2, c).State == csGreen || board.Grid(r + 2, c).State == csGreen ||
      board.Grid(r, c - 2).State == csGreen || board.Grid(r, c + 2).State == csGreen)
    return false;
  board.Cell(Row, Col).State = csGreen;
  room.Greens += 1;
  board.GreenCount += 1;
  board.WhiteCount -= 1;
  return true;
}

void YellowToWhite(Board& board, int Row, int Col) {
  board.Cell(Row, Col).State = csWhite;
  board.RoomOf(CellRow(Row), CellRow(Col)).Yellows -= 1;
  board.YellowCount -= 1;
  board.WhiteCount += 1;
}

void GreenToWhite(Board& board, int Row, int Col) {
  board.Cell(Row, Col).State = csWhite;
  board.RoomOf(CellRow(Row), CellRow(Col)).Greens -= 1;
  board.GreenCount -= 1;
  board.WhiteCount += 1;
}

}  // namespace

bool ApplyMoveStep(Board& board, uint8_t Kind, int Row, int Col) {
  // A damaged saved game can name any kind and any cell; such a move never reaches the grid.
  if (Kind != mvTowardYellow && Kind != mvTowardGreen) return false;
  if (!board.IsCellOnBoard(Row, Col)) return false;

  const int8_t state = board.Cell(Row, Col).State;
  if (Kind == mvTowardYellow && state == csWhite) return WhiteToYellow(board, Row, Col);
  if (Kind == mvTowardYellow && state == csGreen) {
    GreenToWhite(board, Row, Col);
    return true;
  }
  if (Kind == mvTowardGreen && state == csYellow) {
    YellowToWhite(board, Row, Col);
    return true;
  }
  if (Kind == mvTowardGreen && state == csWhite) return WhiteToGreen(board, Row, Col);
  return false;
}

}  // namespace kabefuda
