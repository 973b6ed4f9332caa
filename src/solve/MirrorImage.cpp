// The seven maps of a board onto itself, and whether the rooms and clues follow.
#include "solve/MirrorImage.h"

namespace kabefuda::solve {

namespace {

// Where cell (r, c) goes under map k (0..6) of a rows x cols board; the last four only for a
// square board.
struct Map {
  int Kind, Rows, Cols;
  int operator()(int r, int c) const {
    const int n = Rows - 1, m = Cols - 1;
    switch (Kind) {
      case 0: return r * Cols + (m - c);        // left to right
      case 1: return (n - r) * Cols + c;        // top to bottom
      case 2: return (n - r) * Cols + (m - c);  // half a turn
      case 3: return c * Cols + r;              // across the main diagonal
      case 4: return (m - c) * Cols + (n - r);  // across the other diagonal
      case 5: return c * Cols + (n - r);        // a quarter turn
      default: return (m - c) * Cols + r;       // a quarter turn the other way
    }
  }
};

// Every room lands on a room of the same size and clue (each room's image is a rectangle, so
// its corners suffice).
bool MapsOntoItself(const Puzzle& puzzle, const Map& map) {
  for (const RoomRect& room : puzzle.Rooms) {
    const int a = map(room.Top, room.Left), b = map(room.Top + room.Height - 1, room.Left + room.Width - 1);
    const int target = puzzle.RoomOf[a];
    if (puzzle.RoomOf[b] != target) return false;
    const RoomRect& image = puzzle.Rooms[target];
    if (image.Size() != room.Size() || image.Clue != room.Clue) return false;
  }
  return true;
}

}  // namespace

bool DifferentMirrorImage(const Puzzle& puzzle, const Colouring& solution, Colouring& image) {
  const int kinds = puzzle.Rows == puzzle.Cols ? 7 : 3;
  for (int kind = 0; kind < kinds; ++kind) {
    const Map map{kind, puzzle.Rows, puzzle.Cols};
    if (!MapsOntoItself(puzzle, map)) continue;
    image.assign(solution.size(), csWhite);
    for (int r = 0; r < puzzle.Rows; ++r)
      for (int c = 0; c < puzzle.Cols; ++c) image[map(r, c)] = solution[puzzle.Index(r, c)];
    if (image != solution) return true;
  }
  return false;
}

}  // namespace kabefuda::solve
