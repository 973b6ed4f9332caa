// The screen's marks over the board: what the completion flood and the green chain warning show
// on cells for a while. They are screen state, kept apart from the board's cells, which hold only
// the three colours; the mark queue (play/CellQueue.h) owns the layer and fills it, the painter
// reads it beside the board.
//
// One mark per grid entry, in the board's doubled coordinates:
//
//   NoMark            0         nothing over the cell
//   csYellowReached   3         a yellow cell the completion flood reached
//   csWhiteReached    4         a white cell reached (no flood or trace reaches one)
//   csChainFree       5 .. 127  a green cell of the traced chain, with the chain's class:
//   csChainTouch      6           free, touching the border once, cutting the yellow area
//   csChainSplit      7 and up    (play/ChainTrace.cpp)
//
// A cell shows its mark as the palette's slot of the same number (view/Palette.h), the colours
// taking slots 0..2, so a mark is its colour + 3 when first made.
//
// Beside them, a layer of its own for the trial mark (play/Trial.h): the cells a trial under way
// has changed. It is independent of the flood's and the chain's marks (a flood may mark a cell
// the trial changed), and the painter shows it over the cell as a small dot, on screen only.
#pragma once

#include <cstdint>

#include "board/Board.h"

namespace kabefuda {

enum CellMark : int8_t {
  NoMark = 0,
  csYellowReached = 3,
  csWhiteReached = 4,
  csChainFree = 5,
  csChainTouch = 6,
  csChainSplit = 7,
};

// The mark a flood or a trace first gives a cell of colour (csYellowReached over yellow,
// csChainFree over green).
constexpr int8_t FirstMarkOver(int8_t colour) { return static_cast<int8_t>(colour + 3); }

// The colour a mark is made over: yellow for csYellowReached, white for csWhiteReached, green for
// every chain class.
constexpr int8_t ColourUnderMark(int8_t mark) {
  return mark >= csChainFree ? static_cast<int8_t>(csGreen) : static_cast<int8_t>(mark - 3);
}

// What a cell shows, as a slot of the palette: its mark, or its colour when it has none. A mark
// shows only over the colour it was made on: a new start makes every cell white while the marks
// are still listed, and those cells show white until the marks are cleared.
constexpr int ShownState(int8_t colour, int8_t mark) {
  return mark != NoMark && ColourUnderMark(mark) == colour ? mark : colour;
}

struct CellMarks {
  int8_t Entries[GridExtent][GridExtent] = {};

  // Whether (r, c) lies on the layer, which spans the board's whole grid with its ring.
  static bool Covers(int r, int c) {
    return r >= GridIndexMin && r <= GridIndexMax && c >= GridIndexMin && c <= GridIndexMax;
  }
  // Precondition: Covers(r, c).
  int8_t& At(int r, int c) { return Entries[r - GridIndexMin][c - GridIndexMin]; }
  int8_t At(int r, int c) const { return Entries[r - GridIndexMin][c - GridIndexMin]; }

  // The trial mark of (r, c). Precondition: Covers(r, c).
  bool IsTrialMarked(int r, int c) const { return TrialEntries[r - GridIndexMin][c - GridIndexMin]; }
  // Sets or takes away the trial mark of (r, c), keeping the count. Precondition: Covers(r, c).
  void SetTrialMark(int r, int c, bool on) {
    bool& entry = TrialEntries[r - GridIndexMin][c - GridIndexMin];
    if (entry == on) return;
    entry = on;
    TrialMarkCount += on ? 1 : -1;
  }
  // Whether any cell carries the trial mark: the painter looks for them only then.
  bool HasTrialMarks() const { return TrialMarkCount > 0; }
  // Every trial mark taken away, without a repaint: for a board of another size, painted whole
  // after.
  void ClearTrialMarks() {
    if (TrialMarkCount == 0) return;
    for (auto& row : TrialEntries)
      for (bool& entry : row) entry = false;
    TrialMarkCount = 0;
  }

  bool TrialEntries[GridExtent][GridExtent] = {};
  int TrialMarkCount = 0;
};

// What grid position (r, c) of board shows under marks (ShownState).
inline int ShownStateAt(const Board& board, const CellMarks& marks, int r, int c) {
  return ShownState(board.Grid(r, c).State, marks.At(r, c));
}

}  // namespace kabefuda
