// PlotSurface: the world-to-pixel transform and the plotting operations on the retained canvas, and
// the widget side: showing the canvas and reporting the pointer.
#include "view/PlotSurface.h"

#include <QFocusEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPaintEvent>
#include <QPen>
#include <QPainter>
#include <cctype>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kabefuda {

namespace {

// Pointer buttons as the program numbers them, or -1 for one it does not use.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 0;
    case Qt::RightButton:
      return 1;
    case Qt::MiddleButton:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

int RoundHalfEven(double value) {
  // Both follow the current rounding mode, which is round-to-nearest-even unless changed. The
  // conversion instruction is what rint then a cast amount to, without a call: every world point
  // painted goes through here twice.
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(value));
#else
  return static_cast<int>(std::rint(value));
#endif
}

PlotSurface::PlotSurface(QWidget* owner, const QRect& bounds) : QWidget(owner) {
  // Every pixel comes from the canvas, and a resize repaints the board anyway.
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Pointer moves without a button matter too (play traces the chain under the pointer).
  setMouseTracking(true);
  if (owner) setGeometry(bounds.isEmpty() ? owner->rect() : bounds);
  AdoptSize();
  SetOrigin(width() / 2, height() / 2);
  SetScale(60);
  SetFontSize(12);
  ResetAxes();
  if (owner) show();
}

void PlotSurface::AdoptSize() {
  const double ratio = devicePixelRatioF();
  if (canvas_.Width() != width() || canvas_.Height() != height() || canvas_.PixelRatio() != ratio)
    canvas_.Resize(width(), height(), ratio);
  ratioChangeReported_ = false;
  ShowChanges();
}

void PlotSurface::ShowChanges() {
  const QRect changed = canvas_.TakeChangedRect();
  if (changed.isEmpty()) return;
  pendingUpdate_ = pendingUpdate_.united(changed);
  // One update per turn of the event loop: a full repaint changes thousands of small areas, and
  // handing each to update() would make the widget merge thousands of rectangles.
  if (!updatePosted_) {
    updatePosted_ = true;
    QMetaObject::invokeMethod(this, &PlotSurface::FlushUpdate, Qt::QueuedConnection);
  }
}

void PlotSurface::FlushUpdate() {
  updatePosted_ = false;
  const QRect area = pendingUpdate_;
  pendingUpdate_ = QRect();
  update(area);
}

void PlotSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Device pixels one for one when the ratios agree.
  const QRect area = event->rect();
  painter.drawImage(QRectF(area), canvas_.Image(), QRectF(canvas_.DeviceRect(area)));
  if (overlay_) overlay_(painter);
  PaintFocusFrame(painter);
  // A paint is what follows a move to a screen of another ratio; the image shown until the board
  // is drawn again is the old one, scaled.
  if (devicePixelRatioF() != canvas_.PixelRatio() && !ratioChangeReported_) {
    ratioChangeReported_ = true;
    QMetaObject::invokeMethod(this, &PlotSurface::pixelRatioChanged, Qt::QueuedConnection);
  }
}

void PlotSurface::PaintFocusFrame(QPainter& painter) const {
  if (!hasFocus() || !keyboardFocus_) return;
  constexpr int Width = 3;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette().color(QPalette::Highlight), Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
}

void PlotSurface::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  // The window coming back keeps the frame as it was.
  if (reason != Qt::ActiveWindowFocusReason)
    keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
  update();
  emit keyboardFocusChanged(true, reason);
}

void PlotSurface::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason) keyboardFocus_ = false;
  update();
  emit keyboardFocusChanged(false, event->reason());
}

void PlotSurface::wheelEvent(QWheelEvent* event) {
  const QPoint at = event->position().toPoint();
  emit wheelTurned(at.x(), at.y(), event->angleDelta(), (event->modifiers() & Qt::ShiftModifier) != 0,
                   (event->modifiers() & Qt::ControlModifier) != 0);
  event->accept();
}

void PlotSurface::SetOverlay(std::function<void(QPainter&)> paint) {
  overlay_ = std::move(paint);
  update();
}

void PlotSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AdoptSize();
}

void PlotSurface::mousePressEvent(QMouseEvent* event) {
  if (keyboardFocus_) {
    keyboardFocus_ = false;
    update();
  }
  const int button = ButtonNumber(event->button());
  if (button < 0) return;
  const QPoint at = event->position().toPoint();
  emit mouseDown(button, (event->modifiers() & Qt::ControlModifier) != 0, at.x(), at.y());
}

void PlotSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseMove(at.x(), at.y());
}

void PlotSurface::mouseReleaseEvent(QMouseEvent* event) {
  const int button = ButtonNumber(event->button());
  if (button < 0) return;
  const QPoint at = event->position().toPoint();
  emit mouseUp(button, at.x(), at.y());
}

void PlotSurface::SetPenColor(TColor color) { canvas_.SetPenColor(color); }
void PlotSurface::SetPenWidth(int width) { canvas_.SetPenWidth(width); }
void PlotSurface::SetBrushColor(TColor color) { canvas_.SetBrushColor(color); }
void PlotSurface::SetFontStyle(TFontStyles style) { canvas_.SetFontStyle(style); }
void PlotSurface::SetFontSize(int size) { canvas_.SetFontSize(size); }
void PlotSurface::SetFontColor(TColor color) { canvas_.SetFontColor(color); }

void PlotSurface::ClearTo(TColor color) {
  const TColor brushColor = canvas_.BrushColor();
  const TBrushStyle brushStyle = canvas_.BrushStyle();
  canvas_.SetBrushColor(color);
  canvas_.SetBrushStyle(bsSolid);
  canvas_.FillRect(canvas_.ClipRect());
  canvas_.SetBrushColor(brushColor);
  canvas_.SetBrushStyle(brushStyle);
  ShowChanges();
}

void PlotSurface::SetOrigin(int x, int y) {
  OriginX = x;
  OriginY = y;
}

void PlotSurface::MoveOrigin(int dx, int dy) {
  OriginX += dx;
  OriginY += dy;
}

void PlotSurface::SetScale(int value) { Scale = value; }

void PlotSurface::ResetAxes() {
  Axes[0][0] = 1, Axes[0][1] = 0, Axes[0][2] = 0;
  Axes[1][0] = 0, Axes[1][1] = 1, Axes[1][2] = 0;
}

void PlotSurface::ScaleAxes(double sx, double sy) {
  for (double& a : Axes[0]) a *= sx;
  for (double& a : Axes[1]) a *= sy;
}

void PlotSurface::WorldToPixel(double x, double y, int& px, int& py) const {
  const double u = Axes[0][0] * x + Axes[0][1] * y + Axes[0][2];
  const double v = Axes[1][0] * x + Axes[1][1] * y + Axes[1][2];
  px = RoundHalfEven(Scale * u + OriginX);
  py = RoundHalfEven(OriginY - Scale * v);
}

QPoint PlotSurface::WorldToPixel(double x, double y) const {
  int px = 0, py = 0;
  WorldToPixel(x, y, px, py);
  return {px, py};
}

void PlotSurface::PixelToWorld(int px, int py, double& x, double& y) const {
  const double det = Axes[0][0] * Axes[1][1] - Axes[0][1] * Axes[1][0];
  const double u = static_cast<double>(px - OriginX) / Scale - Axes[0][2];
  const double v = static_cast<double>(OriginY - py) / Scale - Axes[1][2];
  x = (Axes[1][1] * u - Axes[0][1] * v) / det;
  y = (Axes[0][0] * v - Axes[1][0] * u) / det;
}

QPointF PlotSurface::PixelToWorld(int px, int py) const {
  double x = 0, y = 0;
  PixelToWorld(px, py, x, y);
  return {x, y};
}

void PlotSurface::PlotMoveTo(double x, double y) {
  const QPoint p = WorldToPixel(x, y);
  canvas_.MoveTo(p.x(), p.y());
}

void PlotSurface::PlotLineTo(double x, double y) {
  const QPoint p = WorldToPixel(x, y);
  canvas_.LineTo(p.x(), p.y());
  ShowChanges();
}

void PlotSurface::PlotLine(double x1, double y1, double x2, double y2) {
  PlotMoveTo(x1, y1);
  PlotLineTo(x2, y2);
}

void PlotSurface::PlotFrame(double x1, double x2, double y1, double y2) {
  PlotMoveTo(x1, y1);
  PlotLineTo(x1, y2);
  PlotLineTo(x2, y2);
  PlotLineTo(x2, y1);
  PlotLineTo(x1, y1);
}

void PlotSurface::PlotFloodFill(TColor color, TFillStyle style, double x, double y) {
  const QPoint p = WorldToPixel(x, y);
  canvas_.FloodFill(p.x(), p.y(), color, style);
  ShowChanges();
}

void PlotSurface::PlotFill(TFillStyle style, double x, double y) {
  const QPoint p = WorldToPixel(x, y);
  const TColor color = style == fsBorder ? canvas_.PenColor() : canvas_.Pixel(p.x(), p.y());
  PlotFloodFill(color, style, x, y);
}

// The box's outline is first drawn in a colour one bit away from its final colour, so that the
// fill stops at this outline and not at other pixels that already have the outline's colour.
void PlotSurface::PlotBox(bool borderInBrush, double x1, double x2, double y1, double y2) {
  const TColor penColor = canvas_.PenColor();
  const TColor border = borderInBrush ? canvas_.BrushColor() : penColor;
  canvas_.SetPenColor(border ^ 3);
  PlotFrame(x1, x2, y1, y2);
  PlotFill(fsBorder, (x1 + x2) / 2, (y1 + y2) / 2);
  canvas_.SetPenColor(canvas_.PenColor() ^ 3);
  PlotFrame(x1, x2, y1, y2);
  canvas_.SetPenColor(penColor);
}

void PlotSurface::PlotFillRect(double x1, double x2, double y1, double y2) { PlotBox(false, x1, x2, y1, y2); }

void PlotSurface::PlotText(double x, double y, char hAlign, char vAlign, int dx, int dy, const QString& text) {
  const QPoint p = WorldToPixel(x, y);
  const QSize extent = canvas_.TextExtent(text);
  const int w = extent.width(), h = extent.height();
  int left = 0, top = 0;
  switch (std::toupper(static_cast<unsigned char>(hAlign))) {
    case 'L':
      left = p.x() + dx;
      break;
    case 'R':
      left = p.x() - w + dx;
      break;
    default:
      left = p.x() - w / 2 + dx;
  }
  switch (std::toupper(static_cast<unsigned char>(vAlign))) {
    case 'B':
      top = p.y() - h - dy;
      break;
    case 'T':
      top = p.y() - dy;
      break;
    default:
      top = p.y() - h / 2 - dy;
  }
  canvas_.TextOut(left, top, text);
  ShowChanges();
}

void PlotSurface::PlotLabel(double x, double y, int dx, int dy, const QString& text) {
  const char hAlign = dx == 0 ? 'C' : (dx > 0 ? 'L' : 'R');
  const char vAlign = dy == 0 ? 'C' : (dy > 0 ? 'B' : 'T');
  PlotText(x, y, hAlign, vAlign, dx, dy, text);
}

}  // namespace kabefuda
