// What the screen shows over the board besides its colours, walls and clues: the completion
// flood's reached cells and the chain warning's classes (the mark queue, play/CellQueue.h), the
// cells a check or a hint frames, and the live check's settled cells and removable clues. Marks come and go with the
// pointer and the commands; undo restores none of them, and no file keeps them.
//
// The engine owns one and changes it through its commands; the painter, the window, tools and
// tests read it through Engine::Screen().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Positions.h"
#include "play/CellQueue.h"
#include "solve/RedundantClues.h"
#include "solve/SettledCells.h"

namespace kabefuda {

struct ScreenState {
  // The cells the completion flood reached or the chain warning classed, listed for ClearMarks.
  CellQueue queue;
  // The cells a check or a hint frames on the board now; empty when none.
  std::vector<Cell> Framed;
  // The live check's analysis on show: the settlement of the problem whose text is SettledText,
  // null when none. Shared, so that the painter may hold it while the next one replaces it.
  std::shared_ptr<const solve::Settlement> Settled;
  std::string SettledText;
  // Once that analysis found the problem unique: the clues whose removal alone keeps it so, of the
  // same problem; null until they are known, and gone with the analysis.
  std::shared_ptr<const solve::RedundantClues> Removable;
};

}  // namespace kabefuda
