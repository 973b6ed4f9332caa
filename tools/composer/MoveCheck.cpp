// Single-move rules for replay checks.
#include "MoveCheck.h"

namespace kabefuda::composer {

MoveCheck::MoveCheck(const Puzzle& puzzle)
    : puzzle_(puzzle),
      colours_(puzzle.CellCount(), kUnknown),
      yellows_(puzzle.Rooms.size(), 0),
      greens_(puzzle.Rooms.size(), 0) {}

bool MoveCheck::Apply(const TMove& move) {
  if (move.Row < 1 || move.Row > puzzle_.Rows || move.Col < 1 || move.Col > puzzle_.Cols) return false;
  const int v = puzzle_.Index(move.Row - 1, move.Col - 1);
  const int room = puzzle_.RoomOf[v];
  if (move.Kind == mvTowardYellow && colours_[v] == kUnknown) return WhiteToYellow(v);
  if (move.Kind == mvTowardGreen && colours_[v] == kUnknown) return WhiteToGreen(v);
  if (move.Kind == mvTowardYellow && colours_[v] == kGreen) {
    colours_[v] = kUnknown;
    --greens_[room];
    return true;
  }
  if (move.Kind == mvTowardGreen && colours_[v] == kYellow) {
    colours_[v] = kUnknown;
    --yellows_[room];
    return true;
  }
  return false;
}

// Rooms that the yellow run leading away from cell v in one direction passes into.
int MoveCheck::CountRoomChanges(int v, int dRow, int dCol) const {
  int current = puzzle_.RoomOf[v], count = 0;
  int r = v / puzzle_.Cols + dRow, c = v % puzzle_.Cols + dCol;
  while (r >= 0 && r < puzzle_.Rows && c >= 0 && c < puzzle_.Cols && colours_[puzzle_.Index(r, c)] == kYellow) {
    const int room = puzzle_.RoomOf[puzzle_.Index(r, c)];
    if (room != current) {
      ++count;
      current = room;
    }
    r += dRow;
    c += dCol;
  }
  return count;
}

bool MoveCheck::WhiteToYellow(int v) {
  const int room = puzzle_.RoomOf[v];
  const RoomRect& rect = puzzle_.Rooms[room];
  if (rect.Size() - rect.Clue <= yellows_[room]) return false;  // kNoClue (-1) never limits
  if (CountRoomChanges(v, -1, 0) + CountRoomChanges(v, 1, 0) > 1) return false;
  if (CountRoomChanges(v, 0, -1) + CountRoomChanges(v, 0, 1) > 1) return false;
  colours_[v] = kYellow;
  ++yellows_[room];
  return true;
}

bool MoveCheck::WhiteToGreen(int v) {
  const int room = puzzle_.RoomOf[v];
  if (greens_[room] == puzzle_.Rooms[room].Clue) return false;
  const int r = v / puzzle_.Cols, c = v % puzzle_.Cols;
  if ((r > 0 && colours_[v - puzzle_.Cols] == kGreen) || (r + 1 < puzzle_.Rows && colours_[v + puzzle_.Cols] == kGreen) ||
      (c > 0 && colours_[v - 1] == kGreen) || (c + 1 < puzzle_.Cols && colours_[v + 1] == kGreen))
    return false;
  colours_[v] = kGreen;
  ++greens_[room];
  return true;
}

bool ReplayMoves(const Puzzle& puzzle, const std::vector<TMove>& moves, Colouring& colours, int* refused) {
  MoveCheck play(puzzle);
  for (size_t k = 0; k < moves.size(); ++k) {
    if (!play.Apply(moves[k])) {
      if (refused) *refused = static_cast<int>(k);
      colours = play.Colours();
      return false;
    }
  }
  colours = play.Colours();
  return true;
}

std::vector<TMove> MovesForCells(const Puzzle& puzzle, const Colouring& solution, const std::vector<int>& cells) {
  std::vector<TMove> moves;
  for (int v : cells)
    moves.push_back(TMove{static_cast<uint8_t>(solution[v] == kGreen ? mvTowardGreen : mvTowardYellow),
                          static_cast<int16_t>(v / puzzle.Cols + 1), static_cast<int16_t>(v % puzzle.Cols + 1)});
  return moves;
}

std::vector<TMove> MovesInReadingOrder(const Puzzle& puzzle, const Colouring& solution) {
  std::vector<int> cells(puzzle.CellCount());
  for (int v = 0; v < puzzle.CellCount(); ++v) cells[v] = v;
  return MovesForCells(puzzle, solution, cells);
}

}  // namespace kabefuda::composer
