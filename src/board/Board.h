// The board model: one puzzle board in doubled coordinates.
//
// Every cell, edge and corner is one entry of Grid, addressed (r, c):
//
//     c: 0 1 2 3 4              cell (i, j)            -> (2i-1, 2j-1)   both odd
//   r 0  + - + - +              vertical edge right of  -> (2i-1, 2j)     row odd
//     1  | . | . |              horizontal edge below   -> (2i, 2j-1)     row even
//     2  + - + - +              corner                  -> (2i, 2j)       both even
//
// Around the frame (rows/columns 0 and 2*Rows / 2*Cols, always thick) lies a ring of esOutside
// entries, so that every look-up one or two steps from a cell stays inside the array and stops
// there without testing the board's size. All storage is fixed: nothing is allocated per move.
#pragma once

#include <cstdint>

#include "board/Positions.h"

namespace kabefuda {

// The colour of a cell, one type for play and solve: what the player gives a cell, and what the
// solver decides for it. White is undecided. A cell's State holds its colour and nothing else; the
// marks the flood and the chain warning show over cells live in a layer of their own
// (board/CellMarks.h).
enum CellColour : int8_t {
  csYellow = 0,
  csWhite = 1,
  csGreen = 2,
};

// Edge states, and the value of every sentinel ring entry.
enum EdgeState : int8_t {
  esThin = 1,
  esThick = 2,
  esOutside = 99,
};

constexpr int GridIndexMin = -2;
constexpr int GridIndexMax = 253;
constexpr int GridExtent = GridIndexMax - GridIndexMin + 1;  // 256
constexpr int MaxSide = 126;                                // 2*126 + 1 = 253, the ring's last index
constexpr unsigned char NoClue = ' ';

struct GridEntry {
  uint16_t RoomNo;
  int8_t State;        // a cell's CellColour, an edge's or a corner's EdgeState, esOutside on the ring
  unsigned char Clue;  // a digit of RadixDigits, or any code <= 32 for no clue
};

struct Room {
  int16_t Top;
  int16_t Left;
  uint16_t Size;
  int8_t Clue;  // 0..61, -1 for a room without a number
  // 16-bit so that a room larger than 127 cells counts every cell of one colour.
  int16_t Yellows;
  int16_t Greens;
};

struct BoardSize {
  int16_t Rows;
  int16_t Cols;
};

inline constexpr int BoardSizeCount = 4;
inline constexpr BoardSize BoardSizes[BoardSizeCount] = {{10, 10}, {17, 17}, {31, 45}, {50, 64}};
inline constexpr const char* SizeSuffixes[BoardSizeCount] = {"", "G", "H", "S"};

inline bool IsClueChar(unsigned char ch) { return ch > ' '; }

struct Board {
  int16_t Rows = 10;
  int16_t Cols = 10;
  uint16_t RoomCount = 0;
  uint16_t WhiteCount = 0;
  uint16_t YellowCount = 0;
  uint16_t GreenCount = 0;
  Room Rooms[65536] = {};  // record 0 stays all zero: the room of a cell not yet in a room
  GridEntry Entries[GridExtent][GridExtent] = {};

  // Precondition: GridIndexMin <= r, c <= GridIndexMax.
  GridEntry& Grid(int r, int c) { return Entries[r - GridIndexMin][c - GridIndexMin]; }
  const GridEntry& Grid(int r, int c) const { return Entries[r - GridIndexMin][c - GridIndexMin]; }

  // The cell (i, j), 1-based (a kabefuda::Cell), and the room that holds it.
  GridEntry& Cell(int i, int j) { return Grid(2 * i - 1, 2 * j - 1); }
  const GridEntry& Cell(int i, int j) const { return Grid(2 * i - 1, 2 * j - 1); }
  Room& RoomOfCell(int i, int j) { return Rooms[Cell(i, j).RoomNo]; }
  // The room that holds grid position (r, c).
  Room& RoomOf(int r, int c) { return Rooms[Grid(r, c).RoomNo]; }
  const Room& RoomOf(int r, int c) const { return Rooms[Grid(r, c).RoomNo]; }

  bool IsCellOnBoard(int i, int j) const { return i >= 1 && i <= Rows && j >= 1 && j <= Cols; }
  bool IsInterior(int r, int c) const { return r >= 1 && r <= 2 * Rows - 1 && c >= 1 && c <= 2 * Cols - 1; }
  int CellCount() const { return Rows * Cols; }

  // An empty board of the current Rows x Cols: frame and ring in place, interior edges thin,
  // cells white without clue or room, no rooms. Precondition: 1 <= Rows, Cols <= MaxSide.
  void ClearBoard();
  // A new game on the current board: every cell white and every count back to zero,
  // keeping walls, clues and rooms.
  void ResetPlay();
  // Becomes a copy of other as far as a board of other's size reaches: size, counters, room
  // records 0..RoomCount and every entry out to the sentinel ring. Entries and rooms beyond are
  // left as they are, as ClearBoard leaves them; the whole arrays are almost a megabyte.
  void CopyInUseFrom(const Board& other);
};

}  // namespace kabefuda
