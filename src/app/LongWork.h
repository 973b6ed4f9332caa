// Work too long for the window's thread (judging a board, making a problem), run on a thread of
// its own while the window stays responsive: a window-modal progress dialog shows how far it has
// got and its cancel button stops the work within a tenth of a second. The window is blocked for
// input meanwhile, so the board the work was given cannot change under it.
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
  // Starts work(limits) on its own thread at once. done(cancelled) runs on the window's thread
  // once work has returned (delete the object later than that, with deleteLater).
  LongWork(QWidget* window, const QString& label, std::function<void(const solve::Limits&)> work,
           std::function<void(bool cancelled)> done);
  ~LongWork() override;

  bool IsRunning() const { return !finishedHandled_; }
  // What the cancel button does.
  void Cancel();
  QProgressDialog* Progress() const { return progress_; }

 private:
  void Poll();

  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int> percent_{0};
  bool finishedHandled_ = false;
  std::function<void(bool)> done_;
  QProgressDialog* progress_;
  QTimer* poll_;
  std::thread thread_;
};

}  // namespace kabefuda
