// Boards for tests, drawn in the puzzle text format itself:
//
//   auto board = BoardFromPicture({"   2   2",
//                                  "+-+-+",
//                                  "|1| |",
//                                  "+ +-+",
//                                  "| | |",
//                                  "+-+-+"});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Engine.h"
#include "board/Board.h"
#include "files/PuzzleText.h"

namespace kabefuda::testing {

// The walls and clues of lines (header and picture), rooms not built.
inline std::unique_ptr<Board> BoardFromPicture(const std::vector<std::string>& lines) {
  auto board = std::make_unique<Board>();
  const HeaderSize size = ReadHeader(lines.at(0));
  board->Rows = static_cast<int16_t>(size.Rows);
  board->Cols = static_cast<int16_t>(size.Cols);
  board->ClearBoard();
  ReadPicture(lines, *board);
  return board;
}

// The lines joined as a file holds them.
inline std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Loads lines into the engine as the open command would, without a dialog.
inline bool LoadLines(Engine& engine, const std::vector<std::string>& lines, bool readMoves = true) {
  engine.MemoMondai = lines;
  return engine.LoadPuzzleText(readMoves);
}

// The 3 x 3 example: three rooms, clue 1 each, and a saved game of two moves after 75 seconds.
inline const std::vector<std::string>& Example3x3() {
  static const std::vector<std::string> lines = {
      "   3   3", "+---+-+", "|1  |1|", "|   | |", "|   | |", "+---+ |",
      "|1  | |",  "+---+-+", "   2     75", "1   1   2", "0   2   2",
  };
  return lines;
}

}  // namespace kabefuda::testing
