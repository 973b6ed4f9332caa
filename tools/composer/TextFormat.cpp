// Puzzle texts through the program's own reader (files/DecodedPuzzle.h) and writer.
#include "TextFormat.h"

#include "files/DecodedPuzzle.h"
#include "files/PuzzleText.h"

namespace kabefuda::composer {

bool ParsePuzzleText(std::string_view text, PuzzleTextContent& content, std::string& why) {
  PuzzleDecoding decoded = DecodePuzzlePicture(SplitLines(text), true);
  if (!decoded.Puzzle) {
    why = decoded.Refusal;
    return false;
  }
  DecodedPuzzle& puzzle = *decoded.Puzzle;
  content.Grid = std::move(puzzle.Grid);
  content.HasGame = puzzle.HasSavedGame;
  content.Seconds = puzzle.Seconds;
  content.Moves = std::move(puzzle.Moves);
  return true;
}

std::vector<std::string> PuzzleLines(const Board& board) { return SplitLines(PuzzleText(board)); }

std::string PuzzleText(const Board& board, const std::vector<Move>* moves, int seconds) {
  return moves ? GameTextOf(board, *moves, seconds) : ProblemTextOf(board);
}

}  // namespace kabefuda::composer
