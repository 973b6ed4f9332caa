// Screen frames: while a burst of changes is under way (a saved game replayed move by move), the
// repaints of a whole window are merged and flushed once a frame of its screen instead of once a
// turn of the event loop.
//
// Qt paints a window and sends its picture to the display once for every turn of the event loop
// in which something in it changed. A replay changes the board, the white-cell count and the
// buttons at every move, one move a turn, so each move cost a whole flush to the display (on X a
// round trip to the server as well), several times the move itself. While held, the window's
// update requests wait here and one goes on at every frame tick; everything changed since is
// painted and flushed together. Letting go passes a request held back on at once, so the last
// picture never waits for a tick. The window keeps handling its events in between, so input is
// answered as before; only its painting is put together.
#pragma once

#include <QObject>

class QTimer;
class QWidget;

namespace kabefuda {

class ScreenFrames : public QObject {
  Q_OBJECT

 public:
  // Watches window (a top-level widget), which owns this object.
  explicit ScreenFrames(QWidget& window);

  // Holds the window's repaints back until the next frame from now on (true), or lets them go at
  // once (false). Holding twice is holding once.
  void Hold(bool on);
  bool Holding() const { return holding_; }
  // Off: Hold does nothing, every change is flushed as Qt does by itself (one flush a turn).
  void SetCoalescing(bool on);
  bool Coalescing() const { return coalescing_; }

  // A frame has come: a repaint held back goes on now. Run by the frame timer.
  void FlushFrame();
  // Frames flushed while holding, and update requests held back since the last frame.
  int FramesFlushed() const { return framesFlushed_; }
  bool RepaintWaiting() const { return repaintWaiting_; }
  // The frame timer's interval in milliseconds: the window's screen's refresh period (60 Hz when
  // the screen does not say), or the one set.
  int FrameMilliseconds() const;
  // Another interval from the next hold on (0: the screen's again); tests tick the frames by hand.
  void SetFrameMilliseconds(int milliseconds) { frameMilliseconds_ = milliseconds; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Passes the held request on to the window, which paints and flushes what changed.
  void PassRepaintOn();

  QWidget& window_;
  QTimer* frameTimer_ = nullptr;
  bool coalescing_ = true;
  bool holding_ = false;
  bool repaintWaiting_ = false;
  // The request being passed on is ours: the filter lets it through.
  bool passing_ = false;
  int framesFlushed_ = 0;
  int frameMilliseconds_ = 0;
};

}  // namespace kabefuda
