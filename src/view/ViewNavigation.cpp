// The view of the board: the zoom (the slider, Ctrl+wheel), the view centre (the scroll bars, the
// wheel, the arrow keys and a Ctrl-drag), fitting a new board, and following the panel's size:
// keeping the centre, or fitting the board again while the first board has not been moved or
// zoomed. The wheel is the view's alone, as the bars are: it never reaches the game.
//
// The view centre is the world point under the pixel centre of BoardImage and never leaves the
// board's rectangle. Continuous pans repaint only the grid at each step and the whole board once
// at their end; zooms, scroll bar moves and resizes repaint the whole board.
#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "view/BoardAccessibility.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

void BoardPanel::SyncScrollBars() {
  if (!boardImage_) return;
  boardImage_->PixelToWorld(pixelCenterX_, pixelCenterY_, viewCenterX_, viewCenterY_);
  // The bars show the view; moving them here must not move the view again.
  const QSignalBlocker blockVertical(verticalScrollBar_), blockHorizontal(horizontalScrollBar_);
  verticalScrollBar_->setValue(RoundHalfEven(viewCenterY_));
  horizontalScrollBar_->setValue(RoundHalfEven(viewCenterX_));
}

void BoardPanel::PanTo(double x, double y) {
  if (!boardImage_) return;
  keepFitted_ = false;
  x = std::clamp(x, -static_cast<double>(board_.Cols), static_cast<double>(board_.Cols));
  y = std::clamp(y, -static_cast<double>(board_.Rows), static_cast<double>(board_.Rows));
  const int scale = boardImage_->Scale;
  boardImage_->SetOrigin(RoundHalfEven(pixelCenterX_ - scale * x), RoundHalfEven(pixelCenterY_ - scale * y));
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
    const QSignalBlocker blockVertical(verticalScrollBar_), blockHorizontal(horizontalScrollBar_);
    verticalScrollBar_->setRange(-rows, rows);
    verticalScrollBar_->setValue(0);
    horizontalScrollBar_->setRange(-cols, cols);
    horizontalScrollBar_->setValue(0);
  }
  viewCenterX_ = 0;
  viewCenterY_ = 0;
  const int before = zoomSlider_->value();
  fitting_ = true;
  zoomSlider_->setValue(std::min(zoomX, zoomY));  // clamped to 3..40 by the slider
  // The slider reports only a real change; an unchanged zoom still centres and repaints.
  if (zoomSlider_->value() == before) ZoomChange();
  fitting_ = false;
}

void BoardPanel::ZoomChange() {
  if (!boardImage_) return;
  if (!fitting_) keepFitted_ = false;
  boardImage_->SetScale(zoomSlider_->value());
  // The numbers' point size follows the zoom.
  boardImage_->SetFontSize(boardImage_->Scale);
  const QPoint centre = boardImage_->WorldToPixel(viewCenterX_, viewCenterY_);
  boardImage_->MoveOrigin(pixelCenterX_ - centre.x(), pixelCenterY_ - centre.y());
  SyncScrollBars();
  DrawBoard();
}

void BoardPanel::ScrollBarsScroll() {
  if (!boardImage_) return;
  keepFitted_ = false;
  // The bars' ranges hold their positions on the board, so no clamp is needed.
  const int scale = boardImage_->Scale;
  boardImage_->SetOrigin(pixelCenterX_ - scale * horizontalScrollBar_->value(),
                         pixelCenterY_ - scale * verticalScrollBar_->value());
  SyncScrollBars();
  DrawBoard();
}

void BoardPanel::PanByCells(int cols, int rows) {
  // A cell is two world units.
  PanTo(viewCenterX_ + 2 * cols, viewCenterY_ + 2 * rows);
  keyPanPending_ = true;
}

void BoardPanel::EndKeyPan() {
  if (keyPanPending_) DrawBoard();
  keyPanPending_ = false;
}

void BoardPanel::TurnWheel(int x, int y, QPoint angle, bool shift, bool ctrl) {
  constexpr int Notch = 120;
  if (!boardImage_) return;
  keepFitted_ = false;
  // Shift turns an upright wheel sideways, as in scrolled views; a wheel that tilts needs none.
  if (shift && angle.x() == 0) angle = QPoint(angle.y(), 0);
  wheelRemainder_ += angle;
  const int notchesX = wheelRemainder_.x() / Notch, notchesY = wheelRemainder_.y() / Notch;
  wheelRemainder_ -= QPoint(notchesX * Notch, notchesY * Notch);
  if (ctrl) {
    if (notchesY != 0) ZoomAbout(x, y, notchesY);
    return;
  }
  // A turn away from the user (positive) shows what lies above, or to the left.
  const int cells = QApplication::wheelScrollLines();
  ScrollByCells(-notchesX * cells, -notchesY * cells);
}

void BoardPanel::ScrollByCells(int cols, int rows) {
  // A cell is two world units; the bars clamp to the board and move the view as when dragged.
  if (cols != 0) horizontalScrollBar_->setValue(horizontalScrollBar_->value() + 2 * cols);
  if (rows != 0) verticalScrollBar_->setValue(verticalScrollBar_->value() + 2 * rows);
}

void BoardPanel::ZoomAbout(int x, int y, int steps) {
  const QPointF held = boardImage_->PixelToWorld(x, y);
  const int before = zoomSlider_->value();
  {
    // The slider shows the new zoom; its own handler would zoom about the view centre.
    const QSignalBlocker block(zoomSlider_);
    zoomSlider_->setValue(before + steps * zoomSlider_->singleStep());
  }
  if (zoomSlider_->value() == before) return;
  boardImage_->SetScale(zoomSlider_->value());
  boardImage_->SetFontSize(boardImage_->Scale);
  const QPoint moved = boardImage_->WorldToPixel(held.x(), held.y());
  boardImage_->MoveOrigin(x - moved.x(), y - moved.y());
  // The view centre stays on the board, as every pan keeps it.
  const QPointF centre = boardImage_->PixelToWorld(pixelCenterX_, pixelCenterY_);
  const double cx = std::clamp(centre.x(), -static_cast<double>(board_.Cols), static_cast<double>(board_.Cols));
  const double cy = std::clamp(centre.y(), -static_cast<double>(board_.Rows), static_cast<double>(board_.Rows));
  if (cx != centre.x() || cy != centre.y()) {
    const int scale = boardImage_->Scale;
    boardImage_->SetOrigin(RoundHalfEven(pixelCenterX_ - scale * cx), RoundHalfEven(pixelCenterY_ - scale * cy));
  }
  SyncScrollBars();
  DrawBoard();
}

void BoardPanel::BeginPan(int x, int y) {
  keepFitted_ = false;
  panning_ = true;
  panLastX_ = x;
  panLastY_ = y;
}

void BoardPanel::DragPan(int x, int y) {
  if (!panning_ || !boardImage_) return;
  const double scale = boardImage_->Scale;
  PanTo(viewCenterX_ - (x - panLastX_) / scale, viewCenterY_ - (y - panLastY_) / scale);
  panLastX_ = x;
  panLastY_ = y;
}

bool BoardPanel::EndPan() {
  if (!panning_) return false;
  panning_ = false;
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
  connect(boardImage_, &PlotSurface::wheelTurned, this, &BoardPanel::TurnWheel);
  // Drawn again at the new screen's resolution, in the same place.
  connect(boardImage_, &PlotSurface::pixelRatioChanged, this, &BoardPanel::FollowResize);
  boardImage_->SetFontColor(clRed);
  boardImage_->SetFontStyle(fsBold);
  // The board takes the keyboard focus by Tab and by a click, for its cell cursor and the keys
  // meant for it, and is a table for screen readers.
  boardImage_->setFocusPolicy(Qt::StrongFocus);
  boardImage_->setAccessibleName(tr("盤面"));
  boardImage_->setAccessibleDescription(tr("パズルの盤面．マウスで色や線を変え，ホイールで動かします．矢印キーでマスを選びます"));
  announcer_ = std::make_unique<BoardAnnouncer>(board_, boardImage_);
  connect(boardImage_, &PlotSurface::keyboardFocusChanged, this, &BoardPanel::boardFocusChanged);
  pixelCenterX_ = boardImage_->width() / 2;
  pixelCenterY_ = boardImage_->height() / 2;
}

// Every later resize keeps the world point at the centre of the view at the new centre, or fits the
// board again while it is kept fitted.
void BoardPanel::FollowResize() {
  // A hidden image gets its own resize event only when shown; its canvas must fit now.
  boardImage_->AdoptSize();
  const QPoint centre = boardImage_->WorldToPixel(viewCenterX_, viewCenterY_);
  pixelCenterX_ = boardImage_->width() / 2;
  pixelCenterY_ = boardImage_->height() / 2;
  if (keepFitted_) {
    FitView();
    return;
  }
  boardImage_->MoveOrigin(pixelCenterX_ - centre.x(), pixelCenterY_ - centre.y());
  SyncScrollBars();
  DrawBoard();
}

}  // namespace kabefuda
