// The board as a picture to share or print: drawn with a QPainter as rectangles and outlines of
// glyphs, so that the same drawing makes a PNG image, an SVG file and a printed page, and stays
// crisp at any zoom. Unlike the board image on screen (BoardPainter.cpp) it has no view: the whole
// board is drawn on white with a margin of half a cell, at a chosen cell size.
//
// At a whole number of pixels per cell every line, wall and cell edge falls on whole pixels.
//
//   margin  +======+======+==     frame: the thick outline around the board
//           I  1   |      |       walls: thick edges between rooms
//           I      |      |       thin lines: the other cell edges
//           +------+======+
//           I  2   :      :
#pragma once

#include <QRectF>
#include <QSizeF>

#include "board/Board.h"
#include "view/Palette.h"

class QPainter;

namespace kabefuda {

// What the picture shows: the problem alone (white cells, black numbers), or the cells in their
// colours and the numbers in theirs, as the palette paints them on screen. The picture is drawn
// from the board alone, so the screen's temporary marks (the completion flood, the chain warning,
// board/CellMarks.h) are never in it: a marked cell shows its colour.
enum class PictureContent { Problem, CurrentColours };

struct PictureLayout {
  double Cell = 0;    // the side of a cell
  double Margin = 0;  // white around the board
  double Thin = 0;    // widths of the thin lines, the walls and the frame
  double Wall = 0;
  double Frame = 0;
  QSizeF Size;        // the whole picture
  // The rectangle of cell (i, j), 1-based, without its lines.
  QRectF CellRect(int i, int j) const;
};

// The layout of the board at cellSize units per cell. Precondition: cellSize > 0.
PictureLayout PictureLayoutFor(const Board& board, double cellSize);

// Draws the board with its top-left corner at the painter's origin. The painter's transform may
// scale it (printing does).
void PaintBoardPicture(QPainter& painter, const Board& board, const PictureLayout& layout, const Palette& palette,
                       PictureContent content);

}  // namespace kabefuda
