// The composer's access to puzzle texts: the program's own reader and writer (files/PuzzleText)
// wrapped for a tool that works on whole files and owns its boards on the heap.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "play/MoveHistory.h"

namespace kabefuda::composer {

struct PuzzleTextContent {
  std::unique_ptr<Board> Grid = std::make_unique<Board>();  // walls and clue characters; cells white
  bool HasGame = false;                                      // a saved-game section follows the picture
  int Seconds = 0;
  std::vector<Move> Moves;
};

// Reads a whole file through the program's bounded reader: regular files only, never waiting on a
// pipe, at most MaxPuzzleFileBytes. False with the reason, in English, in why.
bool ReadFile(const std::string& name, std::string& text, std::string& why);

// Reads the puzzle file name for a command that prints one line per file. When it cannot, prints
// that line itself, "NAME: undecided (cannot read the file: WHY)" or "NAME: undecided (not a
// puzzle text)" (the reason then on standard error), and returns false.
bool ReadPuzzleFileOrSayWhy(const std::string& name, PuzzleTextContent& content);

// Reads a puzzle text by the program's reading rules (files' DecodePuzzlePicture: rooms not
// built, so that a judge can name the ones that are not rectangles). Fails with the program's
// refusal message when the size is outside 1..126, the picture is short, or the announced moves
// are missing. A saved time beyond the clock's ceiling is read as the ceiling.
bool ParsePuzzleText(std::string_view text, PuzzleTextContent& content, std::string& why);

// The header and picture lines of a board, without line ends.
std::vector<std::string> PuzzleLines(const Board& board);

// The whole file: header, picture and, when moves is given, the saved-game section; CR LF ends.
// Precondition: at most MoveHistory::Capacity moves.
std::string PuzzleText(const Board& board, const std::vector<Move>* moves = nullptr, int seconds = 0);

}  // namespace kabefuda::composer
