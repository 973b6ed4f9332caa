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
// told apart by eyes that confuse the standard green and yellow. A mark never covers a clue's
// digits: in a cell with a number it shrinks into the band right of or below the digits' glyphs,
// as measured in the font they are written in, and where neither band has room for one (small
// zooms) a bar of the colour across the band below the glyphs carries it instead, a pixel clear of
// them; at the smallest zooms, where not even a bar fits, a cell with a number shows no mark.
// Cells where a contradiction lies, whose room is faulty or where two solutions differ are framed
// as a check frames them; the room the next clue is proposed for is outlined whole, dashed in
// the marks' dark outline over a white halo, unlike any cell's frame. The clues that are not
// needed carry a ring of their own (RemovableClueMarks.cpp), beneath the other marks.
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <optional>

#include "platform/Color.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

// The smallest sign that still shows its shape: an outline around a fill.
constexpr int SmallestSign = 4;

// Where the sign of a cell goes: its lower right corner, size pixels square and inset from the
// cell's lines, or smaller when the clue's glyphs reach into that corner, so that a pixel lies
// between the two, beyond the half of the outline that lies outside the box (penWidth). None when
// no sign of SmallestSign fits beside the glyphs.
std::optional<QRect> SignBox(const QRect& cell, const QRect& ink, int size, int inset, int penWidth) {
  const auto cornerSign = [&](int side) {
    return QRect(cell.right() - inset - side + 1, cell.bottom() - inset - side + 1, side, side);
  };
  const int gap = 1 + (penWidth + 1) / 2;
  if (ink.isEmpty() || !cornerSign(size).adjusted(-gap, -gap, gap, gap).intersects(ink)) return cornerSign(size);
  // The bands beside the glyphs, the gap apart from them.
  const int right = cell.right() - inset - ink.right() - gap, below = cell.bottom() - inset - ink.bottom() - gap;
  const int side = std::min(size, std::max(right, below));
  if (side < SmallestSign) return std::nullopt;
  return cornerSign(side);
}

// A bar: outlined as a sign is when it is tall enough for a fill inside the outline, a plain
// bar of the colour when not (painted without smoothing, so that it stays in its pixels).
void PaintBar(QPainter& painter, const std::optional<QRect>& bar, const QPen& outline) {
  if (!bar) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (bar->height() >= 3) {
    painter.setPen(QPen(outline.color(), 1));
    painter.drawRect(bar->adjusted(0, 0, -1, -1));
  } else {
    painter.fillRect(*bar, painter.brush());
  }
  painter.restore();
}

// The bar below the glyphs, a pixel clear of them and of the cell's bottom line; none when the
// band has no pixel left.
std::optional<QRect> BarBelow(const QRect& cell, const QRect& ink, int inset) {
  const QRect bar(QPoint(cell.left() + inset + 1, ink.bottom() + 2), QPoint(cell.right() - inset - 1, cell.bottom() - 2));
  if (bar.height() < 1 || bar.width() < 1) return std::nullopt;
  return bar;
}

}  // namespace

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
        const QRect ink = ClueInkPixels({j, i});
        const std::optional<QRect> sign = SignBox(cell, ink, size, inset, outline.width());
        painter.setBrush(ToQColor(palette_->CellColor(colour)));
        if (!sign) {
          PaintBar(painter, BarBelow(cell, ink, inset), outline);
          continue;
        }
        const QRectF box = QRectF(*sign).adjusted(0.5, 0.5, -0.5, -0.5);
        if (colour == csGreen)
          painter.drawEllipse(box);
        else
          painter.drawRect(box);
      }
    painter.restore();
  }
  PaintProposedRoom(painter);
  if (marks.Framed.empty()) return;
  const auto frameOf = [&](const QPoint& cell) { return CellPixels(cell).adjusted(2, 2, -2, -2); };
  painter.setBrush(Qt::NoBrush);
  const int width = std::max(2, frameOf({1, 1}).width() / 6);
  painter.setPen(QPen(Qt::white, width + 2));
  for (const QPoint& cell : marks.Framed) painter.drawRect(frameOf(cell));
  painter.setPen(QPen(ToQColor(palette_->Highlight), width));
  for (const QPoint& cell : marks.Framed) painter.drawRect(frameOf(cell));
}

void BoardPanel::PaintProposedRoom(QPainter& painter) const {
  const QRect room = settledMarks_.ProposedRoom;
  if (room.isEmpty()) return;
  // From the room's top-left cell's corner to its bottom-right cell's, inside the walls.
  const QRect first = CellPixels(room.topLeft()), last = CellPixels(room.bottomRight());
  const int width = std::max(2, first.width() / 8);
  const QRect outline = QRect(first.topLeft(), last.bottomRight()).adjusted(width + 2, width + 2, -width - 2, -width - 2);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, width + 2));
  painter.drawRect(outline);
  QPen dashes(ToQColor(palette_->MarkOutline), width, Qt::DashLine);
  painter.setPen(dashes);
  painter.drawRect(outline);
  painter.restore();
}

}  // namespace kabefuda
