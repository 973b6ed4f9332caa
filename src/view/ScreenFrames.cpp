// Screen frames: a window's repaints merged to one flush a frame while held (ScreenFrames.h).
#include "view/ScreenFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kabefuda {

namespace {
constexpr double kDefaultRefreshRate = 60;
}  // namespace

ScreenFrames::ScreenFrames(QWidget& window) : QObject(&window), window_(window) {
  frameTimer_ = new QTimer(this);
  frameTimer_->setTimerType(Qt::PreciseTimer);
  connect(frameTimer_, &QTimer::timeout, this, &ScreenFrames::FlushFrame);
  window_.installEventFilter(this);
}

int ScreenFrames::FrameMilliseconds() const {
  if (frameMilliseconds_ > 0) return frameMilliseconds_;
  const QScreen* screen = window_.screen();
  const double rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kDefaultRefreshRate;
  return std::max(1, static_cast<int>(std::lround(1000 / rate)));
}

void ScreenFrames::Hold(bool on) {
  if (!coalescing_ || on == holding_) return;
  holding_ = on;
  if (on) {
    framesFlushed_ = 0;
    frameTimer_->start(FrameMilliseconds());
    return;
  }
  frameTimer_->stop();
  // Posted, not sent: what changes in the rest of this turn is flushed with it.
  if (repaintWaiting_) {
    repaintWaiting_ = false;
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
}

void ScreenFrames::SetCoalescing(bool on) {
  if (!on) Hold(false);
  coalescing_ = on;
}

void ScreenFrames::FlushFrame() {
  if (!holding_ || !repaintWaiting_) return;
  PassRepaintOn();
  ++framesFlushed_;
}

void ScreenFrames::PassRepaintOn() {
  repaintWaiting_ = false;
  passing_ = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window_, &request);
  passing_ = false;
}

bool ScreenFrames::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::UpdateRequest && holding_ && !passing_) {
    // Qt posts one request and then waits for it before posting another: this one stands for
    // every change until the frame.
    repaintWaiting_ = true;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kabefuda
