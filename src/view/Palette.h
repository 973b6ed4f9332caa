// The colours the board is painted in. The standard palette is the program's own: green (lime)
// and yellow cells, the marks of the completion flood and of the green chain warning, red and blue
// numbers. The colour-vision palette is made for players who tell red from green poorly (the
// common deuteranopia and protanopia): green and yellow cells differ strongly in lightness, and
// every green cell (chain marks included) carries a pattern of four corner dots as well, so that
// the two are told apart by lightness and by shape, whatever the eyes. Its numbers switch to light
// shades on dark cells. tests/view/PaletteTest.cpp checks every pair against a simulation of both
// deficiencies.
//
// A palette changes colours only: lines, places and texts are those of the standard board. No
// colour of a cell, number or pattern is black, since the painter's fills stop at black lines.
#pragma once

#include <array>

#include "platform/Color.h"

namespace kabefuda {

enum class PaletteKind : int { Standard = 0, ColourVision = 1 };

struct Palette {
  // Indexed by what a cell shows (ShownState, board/CellMarks.h): its colour csYellow 0 .. csGreen
  // 2, or its mark csYellowReached 3 .. csChainTouch 6, and 7 for csChainSplit and above (and for
  // any value nothing has).
  static constexpr int StateCount = 8;
  static int Slot(int state) { return state < 0 || state >= StateCount ? StateCount - 1 : state; }

  PaletteKind Kind = PaletteKind::Standard;
  std::array<TColor, StateCount> Cells{};
  // The number's colour while its room is still open (either way possible) and once it is closed,
  // on a cell of each state.
  std::array<TColor, StateCount> ClueOpen{};
  std::array<TColor, StateCount> ClueClosed{};
  // Whether a cell of each state carries the corner dots, and in which colour.
  std::array<bool, StateCount> Dotted{};
  std::array<TColor, StateCount> Dots{};
  // The frame around cells a check or a hint points at, drawn over a white halo so that it shows
  // on every cell colour and on the background.
  TColor Highlight = 0x00FF00FF;  // magenta
  // The outline of the live check's marks (a disc of the green cells' colour for a cell that must
  // be green, a square of the yellow cells' colour for one that must be yellow): dark, so that a
  // mark shows on the white cells of the editor and its fill shows inside it, whatever the eyes.
  TColor MarkOutline = 0x00303030;

  TColor CellColor(int state) const { return Cells[static_cast<size_t>(Slot(state))]; }
  TColor ClueColor(bool open, int state) const {
    return (open ? ClueOpen : ClueClosed)[static_cast<size_t>(Slot(state))];
  }
  bool HasDots(int state) const { return Dotted[static_cast<size_t>(Slot(state))]; }
  TColor DotColor(int state) const { return Dots[static_cast<size_t>(Slot(state))]; }
};

// The program's own colours, pixel for pixel those it has always painted.
const Palette& StandardPalette();
// Colours and corner dots that keep every state apart under deuteranopia and protanopia.
const Palette& ColourVisionPalette();
const Palette& PaletteOf(PaletteKind kind);

}  // namespace kabefuda
