// The keyboard's cell cursor on screen: a frame on the cell's outline in the system's focus colour
// over a white halo, painted over the board on screen only (never on the canvas, so never in a
// picture, a print or a pixel read), and the pan that keeps its cell in sight. Where the cursor
// goes and what its keys mean is the engine's (engine/InputReader.cpp).
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "view/BoardAccessibility.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

// A band thickness pixels wide just inside outer, made of whole logical pixels, so that on a
// screen of any ratio it covers whole blocks of device pixels with no blended edge.
void FillBand(QPainter& painter, const QRect& outer, int thickness, const QColor& colour) {
  const int side = outer.height() - 2 * thickness;
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), thickness), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom() - thickness + 1, outer.width(), thickness), colour);
  painter.fillRect(QRect(outer.left(), outer.top() + thickness, thickness, side), colour);
  painter.fillRect(QRect(outer.right() - thickness + 1, outer.top() + thickness, thickness, side), colour);
}

}  // namespace

void BoardPanel::ShowCursorFrame(std::optional<QPoint> cell) {
  cursor_ = cell;
  if (cursor_ && boardImage_) KeepCellInSight(*cursor_);
  UpdateOverlay();
  if (announcer_) announcer_->CursorShown(cursor_);
}

bool BoardPanel::SayOnCursorCell(const QString& text) { return announcer_ && announcer_->Say(text); }

void BoardPanel::PaintCursor(QPainter& painter) const {
  if (!cursor_) return;
  const QRect cell = CellPixels(*cursor_);
  // Thick enough to be seen at any zoom, thin enough to leave the cell's number readable; on the
  // cell's outline, half inside and half outside.
  const int width = std::max(2, cell.width() / 8);
  const QRect outer = cell.adjusted(-width / 2, -width / 2, width / 2, width / 2);
  FillBand(painter, outer.adjusted(-1, -1, 1, 1), width + 2, Qt::white);
  FillBand(painter, outer, width, palette().color(QPalette::Highlight));
}

void BoardPanel::KeepCellInSight(const QPoint& cell) {
  const QRect frame = CellPixels(cell);
  const QRect view = boardImage_->rect();
  // The pixels the view must move by on each axis: none while the cell is inside.
  const auto shiftOf = [](int low, int high, int viewLow, int viewHigh) {
    if (low < viewLow) return low - viewLow;
    if (high > viewHigh) return high - viewHigh;
    return 0;
  };
  const int dx = shiftOf(frame.left(), frame.right(), view.left(), view.right());
  const int dy = shiftOf(frame.top(), frame.bottom(), view.top(), view.bottom());
  if (dx == 0 && dy == 0) return;
  const double scale = boardImage_->Scale;
  PanTo(viewCenterX_ + dx / scale, viewCenterY_ + dy / scale);
  DrawBoard();
}

}  // namespace kabefuda
