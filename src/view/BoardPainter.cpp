// The board painter: the empty grid, one edge, one cell with its colour (or the flood or chain
// mark over it, board/CellMarks.h; the trial mark is the overlay's, TrialMarks.cpp) and clue
// number, and the whole board, drawn on BoardImage in world units (a cell is 2 x 2, the board
// centred on the origin). Cell colours are border fills bounded by the black lines already on the surface, so a
// cell is repainted without touching its neighbours. Colours come from the panel's palette
// (view/Palette.h); a palette's corner dots go inside the cell, clear of its lines, and are
// painted over by the cell's next fill like the rest of it.
#include <QFontMetrics>
#include <QString>
#include <array>
#include <string_view>

#include "board/RadixDigits.h"
#include "view/BoardAccessibility.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

constexpr int ThinWidth = 1;
constexpr int WallWidth = 3;
constexpr int OutlineWidth = 5;

// The decimal text of every clue value, made once: a full repaint writes thousands of numbers.
const QString& ClueText(int value) {
  static const std::array<QString, MaxRadix> texts = [] {
    std::array<QString, MaxRadix> t;
    for (int v = 0; v < MaxRadix; ++v) t[static_cast<size_t>(v)] = QString::number(v);
    return t;
  }();
  return texts[static_cast<size_t>(value)];
}

// PanelWhite's caption for a count of white cells. A full repaint announces the same count once
// per cell, so the text is formatted only when the count changes.
const QString& WhiteCaption(int whiteCount) {
  static int shownCount = -1;
  static QString caption;
  if (whiteCount != shownCount) {
    caption = QString::asprintf("%5d", whiteCount);
    shownCount = whiteCount;
  }
  return caption;
}

// The number shows whether its room can still go either way: fewer green cells than the number
// and fewer yellow cells than the room can hold (red in the standard palette, blue once closed).
bool IsRoomOpen(const Room& room) { return room.Clue > room.Greens && room.Size - room.Clue > room.Yellows; }

}  // namespace

void BoardPanel::DrawGrid() {
  PlotSurface* image = boardImage_;
  if (!image) return;
  const int rows = board_.Rows, cols = board_.Cols;
  image->ClearTo(clMaroon);
  image->SetPenWidth(OutlineWidth);
  image->SetPenColor(clBlack);
  image->SetBrushColor(clWhite);
  image->PlotFillRect(-cols, cols, -rows, rows);
  image->SetPenColor(clBlack);
  image->SetPenWidth(ThinWidth);
  for (int i = 1; i <= rows - 1; ++i) image->PlotLine(-cols, 2 * i - rows, cols, 2 * i - rows);
  for (int j = 1; j <= cols - 1; ++j) image->PlotLine(2 * j - cols, -rows, 2 * j - cols, rows);
  image->SetPenWidth(WallWidth);
  image->SetPenColor(clBlack);
  image->PlotFrame(-cols, cols, -rows, rows);
  ++gridRepaintCount_;
}

void BoardPanel::DrawEdge(int r, int c) {
  PlotSurface* image = boardImage_;
  if (!image) return;
  const int rows = board_.Rows, cols = board_.Cols;
  auto drawSegment = [&] {
    if (r % 2 != 0)  // between two cells side by side: a vertical segment
      image->PlotLine(c - cols, r - 1 - rows, c - cols, r + 1 - rows);
    else
      image->PlotLine(c - 1 - cols, r - rows, c + 1 - cols, r - rows);
  };
  // The white pass wipes a previous wall, so a wall turned thin has white on both sides.
  image->SetPenColor(clWhite);
  image->SetPenWidth(WallWidth);
  drawSegment();
  image->SetPenWidth(board_.Grid(r, c).State == esThin ? ThinWidth : WallWidth);
  image->SetPenColor(clBlack);
  drawSegment();
}

void BoardPanel::DrawCell(int r, int c) {
  PlotSurface* image = boardImage_;
  if (!image) return;
  const GridEntry& entry = board_.Grid(r, c);
  const int state = ShownState(entry.State, marks_.At(r, c));
  const double x = c - board_.Cols, y = r - board_.Rows;
  const TColor cellColor = palette_->CellColor(state);
  image->SetBrushColor(cellColor);
  // Text is never black, so the fill also paints over the previous number.
  image->PlotFloodFill(clBlack, fsBorder, x, y);
  image->PlotLabel(x, y, 0, 0, QStringLiteral("   "));
  if (IsClueChar(entry.Clue)) {
    const char digit = static_cast<char>(entry.Clue);
    image->SetFontColor(palette_->ClueColor(IsRoomOpen(board_.Rooms[entry.RoomNo]), state));
    image->PlotLabel(x, y, 0, 0, ClueText(RadixToInt62(std::string_view(&digit, 1))));
  }
  // Last, so that no number's box hides them; they keep to the corners, clear of the digits.
  if (palette_->HasDots(state)) DrawCellDots(x, y, palette_->DotColor(state), cellColor);
  if (marks_.HasTrialMarks() != trialMarksPainted_) UpdateOverlay();
  emit whiteCountShown(WhiteCaption(board_.WhiteCount));
  if (announcer_ && !paintingBoard_) announcer_->CellPainted(r, c);
}

QRect BoardPanel::ClueInkPixels(const QPoint& cell) const {
  // Inside the box the number is written in (CluePixels, where PlotText puts it), the glyphs stand
  // on the baseline at the font's ascent from the box's top.
  const QRect box = CluePixels(cell);
  if (box.isEmpty()) return {};
  const char digit = static_cast<char>(board_.Cell(cell.y(), cell.x()).Clue);
  const QFontMetrics metrics(boardImage_->Surface().Font());
  return metrics.tightBoundingRect(ClueText(RadixToInt62(std::string_view(&digit, 1))))
      .translated(box.left(), box.top() + metrics.ascent());
}

void BoardPanel::DrawBoard() {
  if (!boardImage_) return;
  // The screen reader hears of the whole board once, not of each cell.
  paintingBoard_ = true;
  DrawGrid();
  for (int r = 0; r <= 2 * board_.Rows; ++r) {
    for (int c = 0; c <= 2 * board_.Cols; ++c) {
      if ((r + c) % 2 != 0) {
        if (board_.Grid(r, c).State != esThin) DrawEdge(r, c);
      } else if (r % 2 != 0) {
        DrawCell(r, c);
      }
    }
  }
  paintingBoard_ = false;
  if (announcer_) announcer_->BoardPainted();
  ++boardRepaintCount_;
}

}  // namespace kabefuda
