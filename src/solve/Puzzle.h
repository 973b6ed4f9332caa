// The one model of a problem that reasoning, the complete search, grading and the maker share:
// rectangular rooms on a Rows x Cols grid of cells, with an optional green count per room, and
// the views of it every part uses (side and corner neighbours, the board's edge, a room's cells).
// The search's theories keep some of these views in tables for speed; they are built from here.
// Each rule, with all its forms, is in a file of its own (GreensApartRule.h, RoomCountRule.h,
// YellowRunRule.h, ConnectivityRule.h); IsSolution below gathers their checks.
//
// Cells are numbered row by row from 0 (index = row * Cols + col, both 0-based), which keeps the
// solver's per-cell tables flat. The project's Board (doubled coordinates) converts both ways.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"

namespace kabefuda::solve {

constexpr int kNoClue = -1;
constexpr int kMaxClue = 61;  // the largest value one base-62 clue character holds

struct RoomRect {
  int Top = 0;  // 0-based cell row and column of the top-left cell
  int Left = 0;
  int Height = 1;
  int Width = 1;
  int Clue = kNoClue;  // green cells the room must hold, or kNoClue
  int Size() const { return Height * Width; }
};

struct Puzzle {
  int Rows = 0;
  int Cols = 0;
  std::vector<RoomRect> Rooms;  // numbered in the order of their top-left cells, row by row
  std::vector<int> RoomOf;      // cell index -> index into Rooms

  int CellCount() const { return Rows * Cols; }
  int Index(int row, int col) const { return row * Cols + col; }
  bool IsOnEdge(int v) const {
    const int r = v / Cols, c = v % Cols;
    return r == 0 || c == 0 || r == Rows - 1 || c == Cols - 1;
  }
};

// A colouring of every cell, csYellow or csGreen (csWhite while undecided).
using Colouring = std::vector<CellColour>;

// The side neighbours of cell v, above, below, left and right, -1 where the board ends; the
// order is fixed because the composer draws among them at random.
struct SideNeighbours {
  int Cell[4];
  SideNeighbours(const Puzzle& puzzle, int v) {
    const int cols = puzzle.Cols, r = v / cols, c = v % cols;
    Cell[0] = r > 0 ? v - cols : -1;
    Cell[1] = r + 1 < puzzle.Rows ? v + cols : -1;
    Cell[2] = c > 0 ? v - 1 : -1;
    Cell[3] = c + 1 < cols ? v + 1 : -1;
  }
  const int* begin() const { return Cell; }
  const int* end() const { return Cell + 4; }
};

// The corner neighbours of cell v, above left, above right, below left and below right, -1 where
// the board ends: greens that hang together touch corner to corner (ConnectivityRule.h).
struct CornerNeighbours {
  int Cell[4];
  CornerNeighbours(const Puzzle& puzzle, int v) {
    const int cols = puzzle.Cols, r = v / cols, c = v % cols;
    const bool up = r > 0, down = r + 1 < puzzle.Rows, left = c > 0, right = c + 1 < cols;
    Cell[0] = up && left ? v - cols - 1 : -1;
    Cell[1] = up && right ? v - cols + 1 : -1;
    Cell[2] = down && left ? v + cols - 1 : -1;
    Cell[3] = down && right ? v + cols + 1 : -1;
  }
  const int* begin() const { return Cell; }
  const int* end() const { return Cell + 4; }
};

// The cells of room k in reading order.
std::vector<int> CellsOfRoom(const Puzzle& puzzle, int k);

// Builds the room index from Rooms. Precondition: the rooms tile the Rows x Cols grid exactly.
void IndexRooms(Puzzle& puzzle);

// Builds the board's rooms with the program's room builder and reads them. Fails with the
// builder's refusal message when a room is not a rectangle or a clue is misplaced or unreadable.
bool PuzzleFromBoard(Board& board, Puzzle& puzzle, std::string& why);

// Writes size, walls and clue characters of the puzzle into an emptied board; cell states white.
// Precondition: 1 <= Rows, Cols <= MaxSide and every clue is at most kMaxClue.
void BoardFromPuzzle(const Puzzle& puzzle, Board& board);

// The whole rule set on a finished colouring: every cell decided, clues met, no two greens side
// by side, no yellow run across three rooms, all yellow cells connected, each rule's check taken
// from its file. Reports the first fault.
bool IsSolution(const Puzzle& puzzle, const Colouring& colours, std::string& why);

}  // namespace kabefuda::solve
