// Cells pointed out by a check or a hint: a frame in the palette's highlight colour over a white
// halo, painted over the board on screen only, with the cell cursor's frame (BoardCursor.cpp) and
// the flash of a refused move (RefusalFlash.cpp). The frames follow zoom and pan because they are
// drawn from world coordinates at every paint.
#include <algorithm>

#include <QPainter>
#include <QPen>

#include "platform/Color.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

void BoardPanel::SetHighlight(std::vector<QPoint> cells) {
  highlight_ = std::move(cells);
  UpdateOverlay();
}

void BoardPanel::UpdateOverlay() {
  if (!boardImage_) return;
  trialMarksPainted_ = marks_.HasTrialMarks();
  if (highlight_.empty() && settledMarks_.Empty() && !cursor_ && !flashedCell_ && !trialMarksPainted_) {
    boardImage_->SetOverlay({});
    return;
  }
  boardImage_->SetOverlay([this](QPainter& painter) {
    PaintSettledMarks(painter);
    PaintTrialMarks(painter);
    PaintHighlight(painter);
    PaintFlash(painter);
    PaintCursor(painter);
  });
}

QRect BoardPanel::CellPixels(const QPoint& cell) const {
  const Board& b = board_;
  // A cell (i, j) spans the world square from (2j-2-Cols, 2i-2-Rows) to (2j-Cols, 2i-Rows).
  const QPoint a = boardImage_->WorldToPixel(2 * cell.x() - 2 - b.Cols, 2 * cell.y() - 2 - b.Rows);
  const QPoint z = boardImage_->WorldToPixel(2 * cell.x() - b.Cols, 2 * cell.y() - b.Rows);
  return QRect(a, z).normalized();
}

void BoardPanel::ClearHighlight() {
  if (highlight_.empty()) return;
  SetHighlight({});
}

void BoardPanel::PaintHighlight(QPainter& painter) const {
  if (highlight_.empty()) return;
  const auto frameOf = [&](const QPoint& cell) { return CellPixels(cell).adjusted(2, 2, -2, -2); };
  painter.setBrush(Qt::NoBrush);
  const int width = std::max(2, frameOf({1, 1}).width() / 6);
  painter.setPen(QPen(Qt::white, width + 2));
  for (const QPoint& cell : highlight_) painter.drawRect(frameOf(cell));
  painter.setPen(QPen(ToQColor(palette_->Highlight), width));
  for (const QPoint& cell : highlight_) painter.drawRect(frameOf(cell));
}

}  // namespace kabefuda
