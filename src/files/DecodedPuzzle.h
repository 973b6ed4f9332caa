// A puzzle text decoded whole into a value, or the reason it cannot be a board. Nothing of the
// program's state is touched while a text is decoded: opening a file installs the result only
// when decoding succeeded, so a damaged file changes nothing on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "play/MoveHistory.h"

namespace kabefuda {

struct DecodedPuzzle {
  // Size, walls, clue characters and rooms; every cell white, all counters of an unplayed board.
  std::unique_ptr<Board> Grid;
  // The text, line by line, as it was read.
  std::vector<std::string> Lines;
  // A saved game was read: Moves and Seconds hold it (moves as written, unchecked against the
  // board; the seconds held to the clock's range).
  bool HasSavedGame = false;
  int32_t Seconds = 0;
  std::vector<Move> Moves;
};

struct PuzzleDecoding {
  std::unique_ptr<DecodedPuzzle> Puzzle;  // null when refused
  std::string Refusal;                     // the message that says why, empty when decoded
};

// Decodes the lines of a puzzle text: the size (1..126 each way), the picture, the rooms (every
// one a rectangle, a number only in its top-left cell, every number a digit), and, when readMoves
// and the text has one, the saved game (no more moves than a history holds, none cut off).
// grid, when given, is the board decoded into (a board is almost a megabyte: a caller that loads
// often hands back the last one); a new one otherwise.
PuzzleDecoding DecodePuzzleText(std::vector<std::string> lines, bool readMoves, std::unique_ptr<Board> grid = nullptr);

// DecodePuzzleText without building the rooms: the board's walls and clue characters as drawn,
// for a tool that judges a picture whose rooms may not all be rectangles (the judge names the
// cells of those that are not). The same refusals otherwise.
PuzzleDecoding DecodePuzzlePicture(std::vector<std::string> lines, bool readMoves, std::unique_ptr<Board> grid = nullptr);

// The size, walls and clue characters of a text's picture on a board of their own, every cell
// white, rooms not built; on grid when given. Precondition: CheckPuzzleText found nothing to
// refuse in lines.
std::unique_ptr<Board> BoardOfPicture(const std::vector<std::string>& lines, std::unique_ptr<Board> grid = nullptr);

}  // namespace kabefuda
