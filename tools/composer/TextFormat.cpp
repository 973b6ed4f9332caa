// Puzzle files and texts through the program's own bounded reader (files/FileBytes.h), text
// reader (files/DecodedPuzzle.h) and writer.
#include "TextFormat.h"

#include <iostream>
#include <optional>
#include <utility>

#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"

namespace kabefuda::composer {

bool ReadFile(const std::string& name, std::string& text, std::string& why) {
  std::optional<std::string> bytes = ReadFileBytes(name, why);
  if (!bytes) {
    // ReadFileBytes leaves its refusal in why, and the same string is then replaced by its English
    // wording; text is not touched on this path.
    why = ReadRefusalInEnglish(why);
    return false;
  }
  text = std::move(*bytes);
  return true;
}

bool ParsePuzzleText(std::string_view text, PuzzleTextContent& content, std::string& why) {
  PuzzleDecoding decoded = DecodePuzzlePicture(SplitLines(text), true);
  if (!decoded.Puzzle) {
    why = decoded.Refusal;
    return false;
  }
  // A reference into the local decoding, whose grid and moves are moved out rather than copied.
  // content is written only from here on, so a refused text leaves it as it was.
  DecodedPuzzle& puzzle = *decoded.Puzzle;
  content.Grid = std::move(puzzle.Grid);
  content.HasGame = puzzle.HasSavedGame;
  content.Seconds = puzzle.Seconds;
  content.Moves = std::move(puzzle.Moves);
  return true;
}

bool ReadPuzzleFileOrSayWhy(const std::string& name, PuzzleTextContent& content) {
  std::string text, why;
  if (!ReadFile(name, text, why)) {
    std::cout << name << ": undecided (cannot read the file: " << why << ")\n";
    return false;
  }
  if (!ParsePuzzleText(text, content, why)) {
    std::cout << name << ": undecided (not a puzzle text)\n";
    // The reason goes to the error stream to keep standard output at one line for this file.
    std::cerr << name << ": " << why << "\n";
    return false;
  }
  return true;
}

// Without moves the text is header and picture only, which is why no saved-game lines can turn up
// here.
std::vector<std::string> PuzzleLines(const Board& board) { return SplitLines(PuzzleText(board)); }

// The pointer decides, not the number of moves: an empty list still goes through GameTextOf, while
// null gives the bare problem and leaves seconds unused.
std::string PuzzleText(const Board& board, const std::vector<Move>* moves, int seconds) {
  return moves ? GameTextOf(board, *moves, seconds) : ProblemTextOf(board);
}

}  // namespace kabefuda::composer
