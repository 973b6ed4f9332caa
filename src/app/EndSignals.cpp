// The ending signals, taken through a pipe into the event loop.
#include "app/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "app/MainWindow.h"

namespace kabefuda {

namespace {

// SIGINT (Ctrl+C in the terminal the program was started from) and SIGQUIT (Ctrl+Backslash) too: by
// default they end it with unsaved work lost and a lock file and a scratch folder left behind.
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
int pipeEnds[2] = {-1, -1};

void NoteSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);  // full: a signal is waiting already
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(MainWindow& window) : window_(window) {
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::End);
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : Signals) ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
  for (const int signal : Signals) std::signal(signal, SIG_DFL);
}

void EndSignals::End() {
  char bytes[16];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  Engine& engine = window_.engine();
  engine.Files().StopReplay();
  engine.Recovery().KeepRecoveryCopyForNextStart();
  // exit, not quit: quit would close the window, which asks about unsaved work and gives it up.
  // Every event loop ends, a dialog's too, and none opened later waits.
  QCoreApplication::exit(0);
}

}  // namespace kabefuda
