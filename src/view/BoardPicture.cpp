// Drawing the board as a picture.
#include "view/BoardPicture.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "board/RadixDigits.h"

namespace kabefuda {

namespace {

const QString DigitFontFamily = QStringLiteral("DejaVu Sans");
// Glyph outlines are made at this size and scaled to the cell, so any cell size gets the same shape.
constexpr int GlyphPixels = 100;
// The digits' height as a share of the cell's side.
constexpr double DigitHeightShare = 0.55;

bool IsRoomOpen(const Room& room) { return room.Clue > room.Greens && room.Size - room.Clue > room.Yellows; }

// Rectangles gathered by colour and painted one colour at a time, so that an SVG holds one group
// per colour rather than one per rectangle.
class RectsByColour {
 public:
  void Add(TColor color, const QRectF& rect) { rects_[color].push_back(rect); }
  void Paint(QPainter& painter) const {
    for (auto it = rects_.cbegin(); it != rects_.cend(); ++it) {
      painter.setBrush(ToQColor(it.key()));
      painter.drawRects(it.value());
    }
  }

 private:
  QMap<TColor, QList<QRectF>> rects_;
};

// The four corner dots of view/BoardPanelPalette.cpp, in the same proportions, clear of the walls.
void AddDots(RectsByColour& dots, const QRectF& cell, double wall, TColor color) {
  const double inset = std::max(wall, std::round(cell.width() / 8)), size = std::max(1.0, std::round(cell.width() / 8));
  for (const double x : {cell.left() + inset, cell.right() - inset - size})
    for (const double y : {cell.top() + inset, cell.bottom() - inset - size}) dots.Add(color, {x, y, size, size});
}

// The outline of a number's digits, centred in cell at the share of its height.
QPainterPath DigitsIn(const QRectF& cell, int value) {
  QFont font(DigitFontFamily);
  font.setPixelSize(GlyphPixels);
  font.setBold(true);
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, QString::number(value));
  const QRectF bounds = glyphs.boundingRect();
  const double scale = DigitHeightShare * cell.height() / GlyphPixels;
  QTransform place;
  place.translate(cell.center().x(), cell.center().y());
  place.scale(scale, scale);
  place.translate(-bounds.center().x(), -bounds.center().y());
  return place.map(glyphs);
}

}  // namespace

QRectF PictureLayout::CellRect(int i, int j) const {
  return {Margin + (j - 1) * Cell, Margin + (i - 1) * Cell, Cell, Cell};
}

PictureLayout PictureLayoutFor(const Board& board, double cellSize) {
  PictureLayout layout;
  layout.Cell = cellSize;
  layout.Margin = std::max(2.0, std::round(cellSize / 2));
  layout.Thin = std::max(1.0, std::round(cellSize / 24));
  layout.Wall = std::max(2.0, std::round(cellSize / 8));
  layout.Frame = std::round(layout.Wall * 1.5);
  layout.Size = QSizeF(2 * layout.Margin + board.Cols * cellSize, 2 * layout.Margin + board.Rows * cellSize);
  return layout;
}

void PaintBoardPicture(QPainter& painter, const Board& board, const PictureLayout& layout, const Palette& palette,
                       PictureContent content) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  const double s = layout.Cell, m = layout.Margin;
  const double width = board.Cols * s, height = board.Rows * s;
  const bool coloured = content == PictureContent::CurrentColours;
  painter.fillRect(QRectF(QPointF(0, 0), layout.Size), ToQColor(clWhite));

  if (coloured) {
    RectsByColour cells, dots;
    for (int i = 1; i <= board.Rows; ++i)
      for (int j = 1; j <= board.Cols; ++j) {
        const int state = board.Cell(i, j).State;
        const QRectF cell = layout.CellRect(i, j);
        if (palette.CellColor(state) != clWhite) cells.Add(palette.CellColor(state), cell);
        if (palette.HasDots(state)) AddDots(dots, cell, layout.Wall, palette.DotColor(state));
      }
    cells.Paint(painter);
    dots.Paint(painter);
  }

  // A line of width w along a cell edge covers w units centred on it, whole units to the left.
  const auto across = [](double at, double w) { return at - std::floor(w / 2); };
  const double thin = layout.Thin, wall = layout.Wall, frame = layout.Frame;
  QList<QRectF> lines;
  for (int i = 1; i < board.Rows; ++i) lines.push_back({m, across(m + i * s, thin), width, thin});
  for (int j = 1; j < board.Cols; ++j) lines.push_back({across(m + j * s, thin), m, thin, height});
  // Walls as runs along each grid line, each run one wall width longer at both ends, so that
  // walls meet in square corners.
  for (int c = 2; c < 2 * board.Cols; c += 2)
    for (int r = 1; r < 2 * board.Rows; r += 2) {
      if (board.Grid(r, c).State != esThick) continue;
      int last = r;
      while (last + 2 < 2 * board.Rows && board.Grid(last + 2, c).State == esThick) last += 2;
      const double x = m + (c / 2) * s, top = m + (r / 2) * s, bottom = m + (last / 2 + 1) * s;
      lines.push_back({across(x, wall), across(top, wall), wall, bottom - top + wall});
      r = last;
    }
  for (int r = 2; r < 2 * board.Rows; r += 2)
    for (int c = 1; c < 2 * board.Cols; c += 2) {
      if (board.Grid(r, c).State != esThick) continue;
      int last = c;
      while (last + 2 < 2 * board.Cols && board.Grid(r, last + 2).State == esThick) last += 2;
      const double y = m + (r / 2) * s, left = m + (c / 2) * s, right = m + (last / 2 + 1) * s;
      lines.push_back({across(left, wall), across(y, wall), right - left + wall, wall});
      c = last;
    }
  const double f0 = std::floor(frame / 2);
  lines.push_back({m - f0, m - f0, width + frame, frame});
  lines.push_back({m - f0, m + height - f0, width + frame, frame});
  lines.push_back({m - f0, m - f0, frame, height + frame});
  lines.push_back({m + width - f0, m - f0, frame, height + frame});
  painter.setBrush(ToQColor(clBlack));
  painter.drawRects(lines);

  // The numbers, one outline per colour.
  QMap<TColor, QPainterPath> numbers;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) {
      const GridEntry& entry = board.Cell(i, j);
      if (!IsClueChar(entry.Clue)) continue;
      const char digit = static_cast<char>(entry.Clue);
      const int value = RadixToInt62(std::string_view(&digit, 1));
      const TColor color = coloured ? palette.ClueColor(IsRoomOpen(board.Rooms[entry.RoomNo]), entry.State)
                                    : clBlack;
      numbers[color].addPath(DigitsIn(layout.CellRect(i, j), value));
    }
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) painter.fillPath(it.value(), ToQColor(it.key()));
  painter.restore();
}

}  // namespace kabefuda
