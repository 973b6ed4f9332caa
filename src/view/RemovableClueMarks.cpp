// The live check's mark of a clue that is not needed (its removal alone keeps the one solution),
// on screen only, beneath the settled cells' signs (SettledMarks.cpp):
//
//   +-------+   a dashed ring in the palette's highlight colour just inside the cell's lines,
//   |:     :|   cut away wherever it would cross the box the number is written in, so that it
//   |: 12  :|   never covers a digit at any zoom and for numbers of any width: where the box
//   |:     :|   fills the cell's height, what shows is a dashed bar on either side of the number
//   +-------+
//
// Dashed, so that it is not taken for the solid frames of a check (which never show beside it: a
// check frames cells only when there is no one solution) nor for a wall.
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <algorithm>
#include <string_view>

#include "board/RadixDigits.h"
#include "platform/Color.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

QRect BoardPanel::CluePixels(const QPoint& cell) const {
  if (!boardImage_ || cell.x() < 1 || cell.y() < 1 || cell.x() > board_.Cols || cell.y() > board_.Rows) return {};
  const unsigned char clue = board_.Cell(cell.y(), cell.x()).Clue;
  if (!IsClueChar(clue)) return {};
  const char digit = static_cast<char>(clue);
  const QString text = QString::number(RadixToInt62(std::string_view(&digit, 1)));
  // As PlotLabel places it: centred on the cell's centre, TextExtent wide and high.
  const QPoint centre = boardImage_->WorldToPixel(2 * cell.x() - 1 - board_.Cols, 2 * cell.y() - 1 - board_.Rows);
  const QSize extent = boardImage_->Surface().TextExtent(text);
  return {centre.x() - extent.width() / 2, centre.y() - extent.height() / 2, extent.width(), extent.height()};
}

void BoardPanel::PaintRemovableClues(QPainter& painter) const {
  const std::vector<QPoint>& removable = settledMarks_.Removable;
  if (removable.empty()) return;
  const QRect view = boardImage_->rect();
  const int side = CellPixels({1, 1}).width();
  const int width = std::max(2, side / 10);
  QPen pen(ToQColor(palette_->Highlight), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setDashPattern({2, 1.5});
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  for (const QPoint& cell : removable) {
    const QRect pixels = CellPixels(cell);
    if (!pixels.intersects(view)) continue;
    // Inside the cell's lines, the pen's whole width within the cell.
    const int inset = 1 + width / 2;
    const QRect ring = pixels.adjusted(inset, inset, -inset, -inset);
    painter.setClipRegion(QRegion(pixels).subtracted(QRegion(CluePixels(cell))));
    painter.drawRect(ring);
  }
  painter.restore();
}

}  // namespace kabefuda
