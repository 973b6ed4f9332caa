// The live check's marks over the board, on screen only (never on the canvas, so never in a
// picture, a print or a pixel read), painted with the cell cursor's frame (BoardCursor.cpp) and
// the check's frames (BoardHighlight.cpp):
//
//   +-------+   a cell that must be green: a small disc of the green cells' colour
//   |       |   a cell that must be yellow: a small square of the yellow cells' colour
//   |    () |   both outlined in the palette's MarkOutline, in the cell's lower right corner
//   +-------+   (the clue number keeps the middle)
//
// The marks are small and outlined, and the cell around them stays as it is: a played colour fills
// the whole cell, a mark never does. The shapes differ as well as the colours, so that the two are
// told apart by eyes that confuse the standard green and yellow. Cells where a contradiction lies
// or whose room is faulty are framed as a check frames them. The clues that are not needed carry a
// ring of their own (RemovableClueMarks.cpp), beneath the other marks.
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/Color.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

void BoardPanel::ShowSettledMarks(SettledMarks marks) {
  if (marks.Empty() && settledMarks_.Empty()) return;
  settledMarks_ = std::move(marks);
  UpdateOverlay();
}

void BoardPanel::PaintSettledMarks(QPainter& painter) const {
  const SettledMarks& marks = settledMarks_;
  if (marks.Empty() || marks.Rows != board_.Rows || marks.Cols != board_.Cols) return;
  PaintRemovableClues(painter);
  const QRect view = boardImage_->rect();
  if (marks.Colours.size() == static_cast<size_t>(marks.Rows) * static_cast<size_t>(marks.Cols)) {
    const int side = CellPixels({1, 1}).width();
    // A third of the cell, at least a few pixels: seen at the smallest zoom, never a fill.
    const int size = std::max(4, side / 3);
    const int inset = std::max(1, side / 10);
    const QPen outline(ToQColor(palette_->MarkOutline), std::max(1, side / 16));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(outline);
    for (int i = 1; i <= marks.Rows; ++i)
      for (int j = 1; j <= marks.Cols; ++j) {
        const CellColour colour = marks.Colours[static_cast<size_t>((i - 1) * marks.Cols + (j - 1))];
        if (colour != csGreen && colour != csYellow) continue;
        const QRect cell = CellPixels({j, i});
        if (!cell.intersects(view)) continue;
        const QRect sign(cell.right() - inset - size + 1, cell.bottom() - inset - size + 1, size, size);
        painter.setBrush(ToQColor(palette_->CellColor(colour)));
        const QRectF box = QRectF(sign).adjusted(0.5, 0.5, -0.5, -0.5);
        if (colour == csGreen)
          painter.drawEllipse(box);
        else
          painter.drawRect(box);
      }
    painter.restore();
  }
  if (marks.Framed.empty()) return;
  const auto frameOf = [&](const QPoint& cell) { return CellPixels(cell).adjusted(2, 2, -2, -2); };
  painter.setBrush(Qt::NoBrush);
  const int width = std::max(2, frameOf({1, 1}).width() / 6);
  painter.setPen(QPen(Qt::white, width + 2));
  for (const QPoint& cell : marks.Framed) painter.drawRect(frameOf(cell));
  painter.setPen(QPen(ToQColor(palette_->Highlight), width));
  for (const QPoint& cell : marks.Framed) painter.drawRect(frameOf(cell));
}

}  // namespace kabefuda
