// Board copies and single-clue edits for the composer's advice.
#include "solve/ClueOnBoard.h"

#include "board/RadixDigits.h"

namespace kabefuda::solve {

std::unique_ptr<Board> CopyOfBoard(const Board& board) {
  auto copy = std::make_unique<Board>();
  copy->CopyInUseFrom(board);
  return copy;
}

bool ReadRoomsOf(const Board& board, Puzzle& puzzle, std::string& why) {
  const std::unique_ptr<Board> copy = CopyOfBoard(board);
  return PuzzleFromBoard(*copy, puzzle, why);
}

void SetClue(Board& board, Cell topLeft, int number) {
  // The cell holds a character, not a value: number 3 stores RadixDigits[3]. Nothing checks the
  // index here, so the caller must keep number in range.
  board.Cell(topLeft.Row, topLeft.Col).Clue = static_cast<unsigned char>(RadixDigits[number]);
}

// Differs from SetClue with 0, which leaves the room a digit to obey.
void ClearClue(Board& board, Cell topLeft) { board.Cell(topLeft.Row, topLeft.Col).Clue = NoClue; }

}  // namespace kabefuda::solve
