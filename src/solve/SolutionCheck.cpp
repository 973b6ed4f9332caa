// Replays a colouring through the program's move rules on a copy of the problem.
#include "solve/SolutionCheck.h"

#include <memory>

#include "board/RoomBuilder.h"
#include "play/CompletionCheck.h"
#include "play/MoveHistory.h"
#include "play/MoveRules.h"

namespace kabefuda::solve {

bool PassesCompletionRules(const Board& board, const std::vector<CellColour>& colours) {
  if (static_cast<int>(colours.size()) != board.CellCount()) return false;
  auto copy = std::make_unique<Board>();
  copy->CopyInUseFrom(board);
  if (!BuildRoomsOf(*copy).Ok) return false;
  copy->ResetPlay();
  // Greens first: a yellow step is refused only by its own count or run rules, while the green
  // steps are the ones that the side-by-side rule can refuse; either order must pass.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 1; i <= board.Rows; ++i)
      for (int j = 1; j <= board.Cols; ++j) {
        const CellColour colour = colours[(i - 1) * board.Cols + (j - 1)];
        if (colour == csWhite) return false;
        if ((pass == 0) != (colour == csGreen)) continue;
        const uint8_t kind = colour == csGreen ? mvTowardGreen : mvTowardYellow;
        if (!ApplyMoveStep(*copy, kind, i, j)) return false;
      }
  if (copy->WhiteCount != 0) return false;
  auto queue = std::make_unique<CellQueue>();
  NoRepaints repaints;
  return FloodShowsYellowConnected(*queue, *copy, repaints);
}

}  // namespace kabefuda::solve
