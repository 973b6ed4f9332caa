// Puzzle texts through the program's own reader and writer.
#include "TextFormat.h"

#include "files/PuzzleText.h"

namespace kabefuda::composer {

bool ParsePuzzleText(std::string_view text, PuzzleTextContent& content, std::string& why) {
  const std::vector<std::string> lines = SplitLines(text);
  if (const auto refusal = CheckPuzzleText(lines, true)) {
    why = *refusal;
    return false;
  }
  const HeaderSize size = ReadHeader(lines[0]);
  Board& board = *content.Grid;
  board.Rows = static_cast<int16_t>(size.Rows);
  board.Cols = static_cast<int16_t>(size.Cols);
  board.ClearBoard();
  ReadPicture(lines, board);
  content.HasGame = HasSavedGameSection(lines, size.Rows);
  content.Moves.clear();
  content.Seconds = 0;
  if (content.HasGame) {
    SavedGame game = ReadSavedGame(lines, size.Rows);
    content.Seconds = game.Seconds;
    content.Moves = std::move(game.Moves);
  }
  return true;
}

std::vector<std::string> PuzzleLines(const Board& board) { return SplitLines(PuzzleText(board)); }

std::string PuzzleText(const Board& board, const std::vector<Move>* moves, int seconds) {
  return moves ? GameTextOf(board, *moves, seconds) : ProblemTextOf(board);
}

}  // namespace kabefuda::composer
