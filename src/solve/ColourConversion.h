// Between the solver's flat colourings (kGreen, kYellow, kUnknown by cell index) and the
// public colours and 1-based cell positions of Judge.h.
#pragma once

#include <vector>

#include "solve/Judge.h"
#include "solve/Puzzle.h"

namespace kabefuda::solve {

// Whatever is neither kGreen nor kYellow comes out as Unknown, so an unexpected value is not
// reported.
inline Colour ColourOf(int8_t colour) {
  return colour == kGreen ? Colour::Green : colour == kYellow ? Colour::Yellow : Colour::Unknown;
}

inline int8_t CellColourOf(Colour colour) {
  return colour == Colour::Green ? kGreen : colour == Colour::Yellow ? kYellow : kUnknown;
}

// Keeps the index order, so entry v still describes cell v; an empty colouring gives an empty
// vector.
inline std::vector<Colour> ColoursOf(const Colouring& colouring) {
  std::vector<Colour> colours(colouring.size());
  for (size_t v = 0; v < colouring.size(); ++v) colours[v] = ColourOf(colouring[v]);
  return colours;
}

inline Colouring ColouringOf(const std::vector<Colour>& colours) {
  Colouring colouring(colours.size());
  for (size_t v = 0; v < colours.size(); ++v) colouring[v] = CellColourOf(colours[v]);
  return colouring;
}

// Row first, then column, each moved up by one: with Cols = 5, v = 7 gives {2, 3}. Cols must not
// be zero, and v is not checked against the board.
inline CellPos PositionOf(const Puzzle& puzzle, int v) { return {v / puzzle.Cols + 1, v % puzzle.Cols + 1}; }

// Order and repeats in cells are kept.
inline std::vector<CellPos> PositionsOf(const Puzzle& puzzle, const std::vector<int>& cells) {
  std::vector<CellPos> positions;
  positions.reserve(cells.size());
  for (int v : cells) positions.push_back(PositionOf(puzzle, v));
  return positions;
}

}  // namespace kabefuda::solve
