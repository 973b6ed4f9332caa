// Any bytes as a puzzle file opened for play: checked, loaded, its saved game replayed. A text that
// loads must write back to a text that loads to the same board and history, and every move of the
// history must undo cleanly back to an all-white board.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "engine/SilentEffects.h"

using namespace kabefuda;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool SameGame(const Engine& a, const Engine& b) {
  if (a.board.Rows != b.board.Rows || a.board.Cols != b.board.Cols) return false;
  for (int r = 0; r <= 2 * a.board.Rows; ++r)
    for (int c = 0; c <= 2 * a.board.Cols; ++c) {
      const GridEntry &x = a.board.Grid(r, c), &y = b.board.Grid(r, c);
      if (x.State != y.State || x.Clue != y.Clue || x.RoomNo != y.RoomNo) return false;
    }
  if (a.history.MoveCount != b.history.MoveCount) return false;
  for (int k = 1; k <= a.history.MoveCount; ++k) {
    const Move &x = a.history.Moves[k], &y = b.history.Moves[k];
    if (x.Kind != y.Kind || x.Row != y.Row || x.Col != y.Col) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentEffects fx;
  static auto engine = std::make_unique<Engine>(fx);
  static auto again = std::make_unique<Engine>(fx);

  engine->MemoMondai = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!engine->LoadPuzzleText(true)) return 0;

  const std::string text = GameTextOf(engine->board, engine->history.Played(), engine->clock.ElapsedSeconds);
  again->MemoMondai = SplitLines(text);
  Require(again->LoadPuzzleText(true));
  Require(SameGame(*engine, *again));

  while (engine->history.MoveCount > 0) {
    const uint16_t before = engine->history.MoveCount;
    engine->Undo();
    Require(engine->history.MoveCount == before - 1);
  }
  Require(engine->board.WhiteCount == engine->board.Rows * engine->board.Cols);
  return 0;
}
