// The trial mark over the cells a trial under way has changed (board/CellMarks.h, play/Trial.h),
// on screen only (never on the canvas, so never in a picture, a print or a pixel read), painted
// with the live check's marks, the check's frames and the cursor:
//
//   +-------+
//   |  (o)  |   a small dark dot ringed in white, at the top of the cell between the corners,
//   |   3   |   clear of the colour-vision palette's corner dots, of the live check's sign in
//   |       |   the lower right and of the clue number in the middle
//   +-------+
//
// Dark on white reads on every cell colour of both palettes, the light cells by the dot and the
// dark ones by its ring, and in any picture of the screen, whatever the eyes.
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/Color.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

void BoardPanel::PaintTrialMarks(QPainter& painter) const {
  if (!marks_.HasTrialMarks()) return;
  const QRect view = boardImage_->rect();
  const int side = CellPixels({1, 1}).width();
  // A fifth of the cell, at least a few pixels: seen at the smallest zoom.
  const int size = std::max(4, side / 5);
  const int inset = std::max(2, side / 10);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::white, std::max(1.5, side / 24.0)));
  painter.setBrush(ToQColor(palette_->MarkOutline));
  for (int i = 1; i <= board_.Rows; ++i)
    for (int j = 1; j <= board_.Cols; ++j) {
      if (!marks_.IsTrialMarked(2 * i - 1, 2 * j - 1)) continue;
      const QRect cell = CellPixels({j, i});
      if (!cell.intersects(view)) continue;
      const QRectF dot(cell.center().x() - size / 2.0 + 0.5, cell.top() + inset, size, size);
      painter.drawEllipse(dot);
    }
  painter.restore();
}

}  // namespace kabefuda
