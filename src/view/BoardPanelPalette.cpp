// The board panel's palette: switching it, and the corner dots that mark green cells in a palette
// made for colour-blind players.
//
//   +--------------+    four square dots, one in each corner of the cell, kept three pixels
//   |  ##      ##  |    from the cell's lines: a wall reaches one pixel into the cell and the
//   |              |    frame two, so a dot never touches a black pixel. Every dot is a colour
//   |      12      |    other than black, so the cell's next border fill from its centre reaches
//   |              |    and repaints it with the rest of the cell. Cells too small to hold dots
//   |  ##      ##  |    apart from their lines (zoom 3 or 4) show lightness only.
//   +--------------+
#include <QRect>
#include <algorithm>

#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {
// Pixels between a cell's line and its dots: more than any line reaches into the cell.
constexpr int ClearOfLines = 3;
}  // namespace

void BoardPanel::SetPalette(const Palette& palette) {
  if (palette_ == &palette) return;
  palette_ = &palette;
  DrawBoard();
}

void BoardPanel::DrawCellDots(double x, double y, TColor dotColor, TColor cellColor) {
  PlotSurface* image = boardImage_;
  // The cell's lines in pixels; world y grows downwards on the image, so the corners are sorted.
  const QPoint a = image->WorldToPixel(x - 1, y - 1), b = image->WorldToPixel(x + 1, y + 1);
  const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
  const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
  const int span = right - left;
  const int inset = std::max(ClearOfLines, span / 8);
  // An eighth of the cell, and two pixels where a small cell still has room for them.
  const int size = std::max(span / 8, std::min(2, (span - 2 * inset - 1) / 2));
  if (span - 2 * inset < 2 * size + 1) return;
  Canvas& canvas = image->Surface();
  canvas.SetBrushColor(dotColor);
  for (const int dotLeft : {left + inset, right - inset - size + 1})
    for (const int dotTop : {top + inset, bottom - inset - size + 1}) canvas.FillRect(QRect(dotLeft, dotTop, size, size));
  canvas.SetBrushColor(cellColor);
  image->ShowChanges();
}

}  // namespace kabefuda
