// Any bytes as a puzzle file opened for play: checked, loaded, its saved game replayed. A text that
// loads must write back to a text that loads to the same board and history, and every move of the
// history must undo cleanly back to an all-white board.
#include <filesystem>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "engine/SilentDialogue.h"

using namespace kabefuda;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool SameGame(const Engine& a, const Engine& b) {
  if (a.View().board.Rows != b.View().board.Rows || a.View().board.Cols != b.View().board.Cols) return false;
  for (int r = 0; r <= 2 * a.View().board.Rows; ++r)
    for (int c = 0; c <= 2 * a.View().board.Cols; ++c) {
      const GridEntry &x = a.View().board.Grid(r, c), &y = b.View().board.Grid(r, c);
      if (x.State != y.State || x.Clue != y.Clue || x.RoomNo != y.RoomNo) return false;
    }
  if (a.View().history.MoveCount != b.View().history.MoveCount) return false;
  for (int k = 1; k <= a.View().history.MoveCount; ++k) {
    const Move &x = a.View().history.Moves[k], &y = b.View().history.Moves[k];
    if (x.Kind != y.Kind || x.Row != y.Row || x.Col != y.Col) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NoRepaints repaints;
  static SilentDialogue dialogue;
  // A program of its own: its engines' first folder is the temporary folder, never where it ran.
  static const std::string folder = std::filesystem::temp_directory_path().string();
  static auto engine = std::make_unique<Engine>(Surroundings{repaints, dialogue, dialogue}, folder);
  static auto again = std::make_unique<Engine>(Surroundings{repaints, dialogue, dialogue}, folder);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!engine->Files().LoadPuzzleText(SplitLines(bytes), true)) return 0;
  engine->Files().FinishLoad();

  const std::string text = GameTextOf(engine->View().board, engine->View().history.Played(), engine->View().clock.ElapsedSeconds);
  Require(again->Files().LoadPuzzleText(SplitLines(text), true));
  again->Files().FinishLoad();
  Require(SameGame(*engine, *again));

  while (engine->View().history.MoveCount > 0) {
    const uint16_t before = engine->View().history.MoveCount;
    engine->Play().Undo();
    Require(engine->View().history.MoveCount == before - 1);
  }
  Require(engine->View().board.WhiteCount == engine->View().board.Rows * engine->View().board.Cols);
  return 0;
}
