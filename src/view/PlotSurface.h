// The plot surface (TMyImage2): an image control that draws in world coordinates. It keeps an
// integer pixel origin, an integer scale in pixels per world unit and a 2 x 3 axis matrix,
// converts world points to pixels and back, and draws lines, outlines, filled boxes, flood fills
// and aligned text at world points on its retained canvas. The board is drawn on one.
//
// The transform, with A the axis matrix (v is measured upwards):
//   u = A11 x + A12 y + A13,  v = A21 x + A22 y + A23
//   PX = round(Scale u + OriginX),  PY = round(OriginY - Scale v)     (halves to the even integer)
//
// The control takes the focus by Tab and by a click; while the keyboard put the focus on it, a frame
// inside its edge shows where the keys go. The frame, like the overlay, is painted on screen only.
//
// Pixels here are the control's logical pixels. The canvas holds device pixels at the control's
// device pixel ratio (two each way on a doubled screen), so the board is as sharp as the rest of
// the window; its geometry in logical pixels is the same at any ratio.
#pragma once

#include <functional>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/Canvas.h"
#include "platform/Color.h"

namespace kabefuda {

// The nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double value);

class PlotSurface : public QWidget {
  Q_OBJECT

 public:
  // Creates the control as a child of owner, aligned to bounds of the owner's client area (the
  // whole of it when bounds is empty), and shows it. The canvas gets the control's size; then
  // origin at the centre (width div 2, height div 2), scale 60, font size 12, identity axes.
  explicit PlotSurface(QWidget* owner, const QRect& bounds = QRect());

  int OriginX = 0;
  int OriginY = 0;
  int Scale = 60;
  // Axes[0] is row 1 (A11, A12, A13), Axes[1] is row 2 (A21, A22, A23).
  double Axes[2][3] = {{1, 0, 0}, {0, 1, 0}};

  // The retained canvas. Whoever draws on it directly calls ShowChanges afterwards.
  Canvas& Surface() { return canvas_; }
  const Canvas& Surface() const { return canvas_; }
  // Schedules a repaint of the canvas area changed since the last call.
  void ShowChanges();
  // Gives the canvas the control's current size and device pixel ratio when either differs; a
  // new canvas keeps nothing.
  void AdoptSize();

  void SetPenColor(TColor color);
  void SetPenWidth(int width);
  void SetBrushColor(TColor color);
  void SetFontStyle(TFontStyles style);
  void SetFontSize(int size);
  void SetFontColor(TColor color);
  // Fills the whole canvas with color; the brush keeps its colour and style.
  void ClearTo(TColor color);

  // Painted over the image on screen after every paint, never into the image itself: what is
  // pointed out stays off the canvas, its pixel reads and its pictures. Empty for none.
  void SetOverlay(std::function<void(QPainter&)> paint);

  void SetOrigin(int x, int y);
  void MoveOrigin(int dx, int dy);
  // Precondition: value != 0. The font size is not touched.
  void SetScale(int value);
  void ResetAxes();
  // Row 1 of Axes (A13 included) times sx, row 2 (A23 included) times sy.
  void ScaleAxes(double sx, double sy);

  void WorldToPixel(double x, double y, int& px, int& py) const;
  QPoint WorldToPixel(double x, double y) const;
  // Precondition: Scale != 0 and the axis matrix is not singular.
  void PixelToWorld(int px, int py, double& x, double& y) const;
  QPointF PixelToWorld(int px, int py) const;

  void PlotMoveTo(double x, double y);
  void PlotLineTo(double x, double y);
  void PlotLine(double x1, double y1, double x2, double y2);
  // Outline: (x1, y1) -> (x1, y2) -> (x2, y2) -> (x2, y1) -> (x1, y1).
  void PlotFrame(double x1, double x2, double y1, double y2);
  void PlotFloodFill(TColor color, TFillStyle style, double x, double y);
  // PlotFloodFill with the pen colour (fsBorder) or the colour now under the point (fsSurface).
  void PlotFill(TFillStyle style, double x, double y);
  // A brush-filled box outlined in the brush colour (borderInBrush) or in the pen colour.
  void PlotBox(bool borderInBrush, double x1, double x2, double y1, double y2);
  void PlotFillRect(double x1, double x2, double y1, double y2);
  // hAlign: 'L' left edge, 'R' right edge, anything else centred; vAlign: 'B' bottom, 'T' top,
  // anything else centred; letter case does not matter. dx moves right, dy moves up (pixels).
  void PlotText(double x, double y, char hAlign, char vAlign, int dx, int dy, const QString& text);
  // PlotText aligned by the signs of dx and dy: beside the point on the side they point to,
  // centred on an axis whose offset is 0.
  void PlotLabel(double x, double y, int dx, int dy, const QString& text);

 signals:
  // Pointer events in the control's pixels. Buttons: left 0, right 1, middle 2; other buttons are
  // not reported.
  void mouseDown(int button, bool ctrl, int x, int y);
  void mouseMove(int x, int y);
  void mouseUp(int button, int x, int y);
  // The wheel turned over the control at pixel (x, y): angle in eighths of a degree (a notch is
  // usually 120), x sideways, y upwards; with the Shift and Ctrl keys held or not.
  void wheelTurned(int x, int y, QPoint angle, bool shift, bool ctrl);
  // The control now shows on a screen of another device pixel ratio (it was moved to another
  // screen, or the screen's scale changed): whoever draws on it adopts the new ratio and draws
  // again. Reported once, after the paint that found it.
  void pixelRatioChanged();
  // The control got (gained) or lost the keyboard focus, for reason.
  void keyboardFocusChanged(bool gained, Qt::FocusReason reason);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FlushUpdate();
  // A frame inside the control's edge while it has the focus and the focus came by the keyboard
  // (as Qt's own controls show theirs), so that a mouse user's screen never changes.
  void PaintFocusFrame(QPainter& painter) const;

  Canvas canvas_;
  std::function<void(QPainter&)> overlay_;
  QRect pendingUpdate_;
  bool updatePosted_ = false;
  bool ratioChangeReported_ = false;
  // The focus came by the keyboard (Tab, Shift+Tab, a shortcut) and no click has come since.
  bool keyboardFocus_ = false;
};

}  // namespace kabefuda
