// Work too long for the window's thread (judging a board, making a problem), run on a thread of
// its own while the window stays responsive: a window-modal progress dialog shows how far it has
// got. The window is blocked for input meanwhile, so the board the work was given cannot change
// under it. A cancel hands the window back at once; the work is told to stop, which it does
// within a tenth of a second as a rule, and it ends on its own thread unwatched, its result unread.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

#include "solve/Judge.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace kabefuda {

class LongWork : public QObject {
  Q_OBJECT

 public:
  // Starts work(limits) on its own thread at once. done(cancelled) runs once on the window's
  // thread: when work has returned, or at once when cancelled. When cancelled is true, done must
  // not read what work writes: the work may still be running. The object deletes itself once its
  // thread has ended; its parent's destruction waits for the thread.
  LongWork(QWidget* window, const QString& label, std::function<void(const solve::Limits&)> work,
           std::function<void(bool cancelled)> done);
  ~LongWork() override;

  // What the cancel button does.
  void Cancel();
  QProgressDialog* Progress() const { return progress_; }

 private:
  void Poll();
  void HandBack(bool cancelled);

  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int> percent_{0};
  bool handedBack_ = false;
  std::function<void(bool)> done_;
  QProgressDialog* progress_;
  QTimer* poll_;
  std::thread thread_;
};

}  // namespace kabefuda
