// Work too long for the window's thread that the user waits for (judging a board, making a
// problem, a new puzzle at a level, the solution found): one job of the window's runner
// (WorkRunner.h) with a window-modal progress dialog that shows how far it has got. The window is
// blocked for input meanwhile, so the board the work was given cannot change under it. A cancel
// hands the window back at once; the work is told to stop, which it does within a tenth of a
// second as a rule, and what it finds is never delivered.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "app/WorkRunner.h"
#include "solve/Judge.h"

class QProgressDialog;
class QWidget;

namespace kabefuda {

class LongWork : public QObject {
  Q_OBJECT

 public:
  // Hands work(limits) to runner at once. done(cancelled) runs once on the window's thread: when
  // work has returned, or at once when cancelled. When cancelled is true, done must not read what
  // work writes: the work may still be running. The object deletes itself once it has handed the
  // window back. Precondition: runner outlives this object.
  LongWork(QWidget* window, WorkRunner& runner, const QString& label, std::function<void(const solve::Limits&)> work,
           std::function<void(bool cancelled)> done);
  // Destroyed before it has handed back (the window closing mid-work): the work is cancelled and
  // done is not called.
  ~LongWork() override;

  // What the cancel button does.
  void Cancel();
  QProgressDialog* Progress() const { return progress_; }

 private:
  void ShowProgress(int percent);
  void HandBack(bool cancelled);

  WorkRunner& runner_;
  WorkRunner::Ticket ticket_ = 0;
  bool handedBack_ = false;
  std::function<void(bool)> done_;
  QProgressDialog* progress_;
};

}  // namespace kabefuda
