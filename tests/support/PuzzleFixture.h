// Boards for tests, drawn in the puzzle text format itself:
//
//   auto board = BoardFromPicture({"   2   2",
//                                  "+-+-+",
//                                  "|1| |",
//                                  "+ +-+",
//                                  "| | |",
//                                  "+-+-+"});
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "board/Board.h"
#include "files/DecodedPuzzle.h"
#include "files/PuzzleText.h"
#include "play/MoveHistory.h"
#include "support/FakeEffects.h"

namespace kabefuda::testing {

// The walls and clues of lines (header and picture), rooms not built.
inline std::unique_ptr<Board> BoardFromPicture(const std::vector<std::string>& lines) { return BoardOfPicture(lines); }

// Whether two boards hold the same size, grid, counters and room records (field by field: a
// room record has padding bytes).
inline bool SameBoard(const Board& a, const Board& b) {
  if (a.Rows != b.Rows || a.Cols != b.Cols || a.RoomCount != b.RoomCount || a.WhiteCount != b.WhiteCount ||
      a.YellowCount != b.YellowCount || a.GreenCount != b.GreenCount)
    return false;
  // Entries out to the sentinel ring: what lies beyond is left over from larger boards and never read.
  for (int r = -1; r <= 2 * a.Rows + 1; ++r)
    if (std::memcmp(&a.Grid(r, -1), &b.Grid(r, -1), (2 * a.Cols + 3) * sizeof(GridEntry)) != 0) return false;
  for (int k = 0; k <= a.RoomCount; ++k) {
    const Room &x = a.Rooms[k], &y = b.Rooms[k];
    if (x.Top != y.Top || x.Left != y.Left || x.Size != y.Size || x.Clue != y.Clue || x.Yellows != y.Yellows ||
        x.Greens != y.Greens)
      return false;
  }
  return true;
}

// Whether two lists of moves hold the same moves in the same order (field by field: a move has a
// padding byte).
inline bool SameMoves(const std::vector<Move>& a, const std::vector<Move>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k].Kind != b[k].Kind || a[k].Row != b[k].Row || a[k].Col != b[k].Col) return false;
  return true;
}

// The lines joined as a file holds them.
inline std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Runs the load under way to its end as the window does: before each step the engine asks for,
// the window handles its events (fx.HandleEvents).
inline void FinishLoading(Engine& engine, FakeEffects& fx) {
  while (fx.LoadStepsAsked > 0) {
    --fx.LoadStepsAsked;
    fx.HandleEvents();
    engine.Files().StepLoad();
  }
}

// Loads lines into the engine as the open command would, without a dialog, to the load's end.
inline bool LoadLines(Engine& engine, FakeEffects& fx, const std::vector<std::string>& lines, bool readMoves = true) {
  if (!engine.Files().LoadPuzzleText(lines, readMoves)) return false;
  FinishLoading(engine, fx);
  return true;
}

// What engine holds as a position for a new one: a copy of its game, marks and interface.
inline StartPosition PositionOf(const Engine& engine) {
  return {std::make_unique<GameState>(engine.View()), std::make_unique<ScreenState>(engine.Screen()), engine.Interface()};
}
// A position no command reaches (a clock set to a chosen time, a records book): engine is replaced
// by a new one on a copy of its position with change made to its game, and the folder of the file
// on show moved to folder when one is given. The new engine keeps the folder and nothing else of
// the old one (no recovery keeper, no load under way).
inline void Reseat(std::unique_ptr<Engine>& engine, Effects& effects, const std::function<void(GameState&)>& change,
                   const std::string& folder = {}) {
  StartPosition position = PositionOf(*engine);
  change(*position.Game);
  engine = std::make_unique<Engine>(effects, folder.empty() ? engine->Folder() : folder, std::move(position));
}
// The same for what the interface keeps (a save filter that does not follow the board's size).
inline void Reseat(std::unique_ptr<Engine>& engine, Effects& effects, const std::function<void(InterfaceState&)>& change) {
  StartPosition position = PositionOf(*engine);
  change(position.Interface);
  engine = std::make_unique<Engine>(effects, engine->Folder(), std::move(position));
}

// Leaves unsaved work, as the release that ends an edge drag does wherever it ends.
inline void MakeUnsaved(Engine& engine) { engine.Edit().EndEdgeDrag(); }

// The 3 x 3 example: three rooms, clue 1 each, and a saved game of two moves after 75 seconds.
inline const std::vector<std::string>& Example3x3() {
  static const std::vector<std::string> lines = {
      "   3   3", "+---+-+", "|1  |1|", "|   | |", "|   | |", "+---+ |",
      "|1  | |",  "+---+-+", "   2     75", "1   1   2", "0   2   2",
  };
  return lines;
}

// 1 x 4, rooms of 1, 2 and 1 cells numbered 1, 0, 0: one solution, green and then yellow
// throughout, for the clues that are not needed. Without the 1 the first cell is still green (four
// yellows would span three rooms), without the middle 0 the middle stays yellow: both may go; without
// the last 0 the last cell may be green.
inline const std::vector<std::string>& Thinnable1x4() {
  static const std::vector<std::string> lines = {"   1   4", "+-+---+-+", "|1|0  |0|", "+-+---+-+"};
  return lines;
}

}  // namespace kabefuda::testing
