// The view of the board: the zoom (TrackBarUnit), the view centre (the scroll bars, the arrow keys
// and a Ctrl-drag), fitting a new board, and following the panel's size.
//
// The view centre is the world point under the pixel centre of BoardImage and never leaves the
// board's rectangle. Continuous pans repaint only the grid at each step and the whole board once
// at their end; zooms, scroll bar moves and resizes repaint the whole board.
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

void BoardPanel::SyncScrollBars() {
  if (!boardImage_) return;
  boardImage_->PixelToWorld(PixelCenterX, PixelCenterY, ViewCenterX, ViewCenterY);
  // The bars show the view; moving them here must not move the view again.
  const QSignalBlocker blockTate(scrollBarTate_), blockYoko(scrollBarYoko_);
  scrollBarTate_->setValue(RoundHalfEven(ViewCenterY));
  scrollBarYoko_->setValue(RoundHalfEven(ViewCenterX));
}

void BoardPanel::PanTo(double x, double y) {
  if (!boardImage_) return;
  x = std::clamp(x, -static_cast<double>(board_.Cols), static_cast<double>(board_.Cols));
  y = std::clamp(y, -static_cast<double>(board_.Rows), static_cast<double>(board_.Rows));
  const int scale = boardImage_->Scale;
  boardImage_->SetOrigin(RoundHalfEven(PixelCenterX - scale * x), RoundHalfEven(PixelCenterY - scale * y));
  SyncScrollBars();
  DrawGrid();
}

void BoardPanel::FitView() {
  if (!boardImage_) return;
  const int rows = board_.Rows, cols = board_.Cols;
  // The board plus one cell of margin on every side.
  const int zoomY = boardImage_->height() / (2 * rows + 4);
  const int zoomX = boardImage_->width() / (2 * cols + 4);
  {
    const QSignalBlocker blockTate(scrollBarTate_), blockYoko(scrollBarYoko_);
    scrollBarTate_->setRange(-rows, rows);
    scrollBarTate_->setValue(0);
    scrollBarYoko_->setRange(-cols, cols);
    scrollBarYoko_->setValue(0);
  }
  ViewCenterX = 0;
  ViewCenterY = 0;
  const int before = trackBarUnit_->value();
  trackBarUnit_->setValue(std::min(zoomX, zoomY));  // clamped to 3..40 by the track bar
  // The track bar reports only a real change; an unchanged zoom still centres and repaints.
  if (trackBarUnit_->value() == before) TrackBarUnitChange();
}

void BoardPanel::TrackBarUnitChange() {
  if (!boardImage_) return;
  boardImage_->SetScale(trackBarUnit_->value());
  // The numbers' point size follows the zoom.
  boardImage_->SetFontSize(boardImage_->Scale);
  const QPoint centre = boardImage_->WorldToPixel(ViewCenterX, ViewCenterY);
  boardImage_->MoveOrigin(PixelCenterX - centre.x(), PixelCenterY - centre.y());
  SyncScrollBars();
  DrawBoard();
}

void BoardPanel::ScrollBarsScroll() {
  if (!boardImage_) return;
  // The bars' ranges hold their positions on the board, so no clamp is needed.
  const int scale = boardImage_->Scale;
  boardImage_->SetOrigin(PixelCenterX - scale * scrollBarYoko_->value(),
                         PixelCenterY - scale * scrollBarTate_->value());
  SyncScrollBars();
  DrawBoard();
}

void BoardPanel::FormKeyDown(int qtKey, bool shift) {
  int dx = 0, dy = 0;
  switch (qtKey) {
    case Qt::Key_Left:
      dx = 2;
      break;
    case Qt::Key_Up:
      dy = 2;
      break;
    case Qt::Key_Right:
      dx = -2;
      break;
    case Qt::Key_Down:
      dy = -2;
      break;
    default:
      return;
  }
  if (shift) {
    dx *= 10;
    dy *= 10;
  }
  PanTo(ViewCenterX - dx, ViewCenterY - dy);
  KeyPanPending = true;
}

void BoardPanel::FormKeyUp() {
  if (KeyPanPending) DrawBoard();
  KeyPanPending = false;
}

void BoardPanel::BeginPan(int x, int y) {
  Panning = true;
  PanLastX = x;
  PanLastY = y;
}

void BoardPanel::DragPan(int x, int y) {
  if (!Panning || !boardImage_) return;
  const double scale = boardImage_->Scale;
  PanTo(ViewCenterX - (x - PanLastX) / scale, ViewCenterY - (y - PanLastY) / scale);
  PanLastX = x;
  PanLastY = y;
}

bool BoardPanel::EndPan() {
  if (!Panning) return false;
  Panning = false;
  DrawBoard();
  return true;
}

void BoardPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutControls();
  if (!boardImage_) {
    CreateBoardImage();
    emit boardImageCreated();
    return;
  }
  FollowResize();
}

// The first resize: the board's surface, maroon until a board is drawn, at zoom 20 with world y
// growing downwards like the grid rows.
void BoardPanel::CreateBoardImage() {
  boardImage_ = new PlotSurface(this, ImageBounds());
  boardImage_->setObjectName(QStringLiteral("BoardImage"));
  boardImage_->ClearTo(clMaroon);
  boardImage_->SetScale(20);  // the font size stays 12 until a zoom is applied
  boardImage_->ScaleAxes(1, -1);
  connect(boardImage_, &PlotSurface::mouseDown, this, &BoardPanel::imageMouseDown);
  connect(boardImage_, &PlotSurface::mouseMove, this, &BoardPanel::imageMouseMove);
  connect(boardImage_, &PlotSurface::mouseUp, this, &BoardPanel::imageMouseUp);
  // Drawn again at the new screen's resolution, in the same place.
  connect(boardImage_, &PlotSurface::pixelRatioChanged, this, &BoardPanel::FollowResize);
  boardImage_->SetFontColor(clRed);
  boardImage_->SetFontStyle(fsBold);
  PixelCenterX = boardImage_->width() / 2;
  PixelCenterY = boardImage_->height() / 2;
}

// Every later resize keeps the world point at the centre of the view at the new centre.
void BoardPanel::FollowResize() {
  // A hidden image gets its own resize event only when shown; its canvas must fit now.
  boardImage_->AdoptSize();
  const QPoint centre = boardImage_->WorldToPixel(ViewCenterX, ViewCenterY);
  PixelCenterX = boardImage_->width() / 2;
  PixelCenterY = boardImage_->height() / 2;
  boardImage_->MoveOrigin(PixelCenterX - centre.x(), PixelCenterY - centre.y());
  SyncScrollBars();
  DrawBoard();
}

}  // namespace kabefuda
