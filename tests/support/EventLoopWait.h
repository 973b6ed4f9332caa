// Waiting in a window test for what the window's event loop brings (a result off the window's
// thread, the end of long work): the loop runs until the condition holds, a minute at most, so a
// result that never comes fails the test instead of hanging it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace kabefuda::testing {

// Runs the event loop until done() holds, a minute at most; whether it holds.
template <typename Done>
bool WaitUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace kabefuda::testing
