// SIGTERM and SIGHUP (a logout, a shutdown, a plain `kill`), SIGINT and SIGQUIT (Ctrl+C and
// Ctrl+Backslash in the terminal it was started from) end the program the way closing it does,
// but without its question: unsaved work is copied once more for the next start to offer
// (RecoveryCopies::KeepRecoveryCopyForNextStart), a replay under way stops, and the event loops end, so
// that main()'s objects end in order: the settings remember the window, the last copy reaches the
// disk and every lock file goes. The program then exits with 0.
//
// A signal handler may do next to nothing safely: it writes a byte to a pipe the window's event
// loop watches, and the work is done there.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace kabefuda {

class MainWindow;

class EndSignals : public QObject {
  Q_OBJECT

 public:
  // Handles the four signals from now on, for window. Precondition: one at a time, living on the
  // window's thread, and window outlives it.
  explicit EndSignals(MainWindow& window);
  // The signals end the program at once again, as by default.
  ~EndSignals() override;

 private:
  void End();

  MainWindow& window_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kabefuda
